"""What hangs in the sky or drifts through the air."""

import math

from pictures.colour import WHITE, mix
from pictures.landscapes.scene import FULL_WIDTH, WIDTH, Scene, Span


def sun(s: Scene, x: float, y: float, radius: float) -> None:
    """Also tells the scene which side the light comes from."""
    s.light_x = x
    s.glow(x, y, 900, 560, mix(s.light, s.haze, 0.5), 0.5)
    for ring in (2.3, 1.55):
        s.circle(x, y, radius * ring, s.light, fill_opacity=0.09)
    s.glow(x, y, radius * 2.8, radius * 2.8, s.light, 0.7)
    s.circle(x, y, radius, s.linear(mix(s.light, WHITE, 0.6), s.light))


def moon(s: Scene, x: float, y: float, radius: float, crescent: bool = False) -> None:
    s.light_x = x
    s.glow(x, y, radius * 5, radius * 5, mix(s.light, s.haze, 0.5), 0.3 if crescent else 0.65)
    with s.placed(x, y, radius / 100, turn=25):
        if crescent:
            s.path("M0 -100A100 100 0 0 1 0 100A112 112 0 0 0 0 -100Z", s.light, transform="scale(1.15)")
            return
        s.circle(0, 0, 100, s.linear(mix(s.light, WHITE, 0.5), s.light))
        for crater in ((-38, -30, 22), (30, 26, 27), (-24, 48, 12), (34, -48, 11), (-66, 18, 8), (4, -14, 7)):
            s.circle(*crater, s.sky[2], fill_opacity=0.11)


def stars(s: Scene, count: int, bottom: float = 1300) -> None:
    for index in range(count):
        x, y = s.between(0, WIDTH), s.between(0, bottom)
        opacity = s.between(0.45, 1) * (1 - (y / bottom) ** 2)
        s.circle(x, y, s.between(1.2, 3.2), WHITE, fill_opacity=opacity)
        if index % 18 == 0:
            with s.placed(x, y, s.between(0.9, 1.7)):
                s.path("M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10Z", WHITE, fill_opacity=opacity)


def shooting_star(s: Scene, x: float, y: float) -> None:
    with s.placed(x, y, turn=-28):
        s.path("M0 -4L260 0L0 4a4 4 0 0 1 0 -8Z", s.linear((0, WHITE, 0.9), (1, WHITE, 0), end=(1, 0)))


def milky_way(s: Scene) -> None:
    with s.placed(760, 800, turn=-58):
        for x, colour in ((-560, "#FF9CC8"), (-200, "#C08CFF"), (200, "#7C9CFF"), (600, "#5C6CE0")):
            s.glow(x, s.between(-30, 30), 800, 460, colour, 0.45)
        for _ in range(22):
            s.glow(s.between(-800, 500), s.random.gauss(0, 45), 260, 80, "#FFE4F0", 0.13)
        for _ in range(1300):
            x, y = s.between(-950, 950), s.random.gauss(0, 105)
            s.circle(x, y, s.between(0.8, 2.2), WHITE, fill_opacity=s.between(0.2, 0.8))


def aurora(s: Scene, y: float, slope: float, hem: str, crown: str) -> None:
    """A curtain of thin upright rays whose bright hem winds across the sky."""
    sway, reach, flicker = s.noise(1100, 2), s.noise(420, 4), s.noise(150, 3)
    ray = s.linear((0, crown, 0), (0.45, crown, 0.3), (0.8, hem, 0.65), (0.93, hem, 1), (1, hem, 0))
    for x in range(-12, WIDTH, 4):
        height = 520 + 110 * reach(x)
        foot = y + slope * (x - WIDTH / 2) + 110 * sway(x)
        s.rect(x, foot - height, 12, height, ray, fill_opacity=0.27 + 0.06 * flicker(x))


def wisps(s: Scene, count: int, heights: Span, opacity: float = 0.45) -> None:
    """Long thin clouds, which catch more light the lower they hang."""
    for index in range(count):
        y = heights[0] + (heights[1] - heights[0]) * (index + s.random.random()) / count
        x, length = (index * 0.618 + s.between(0, 0.2)) % 1 * WIDTH, s.between(220, 400)
        colour = mix(s.sky_at(y + 350), s.light, 0.6)
        fill = s.linear((0, colour, 1), (1, colour, 0.25))
        for strand in range(3):
            half, rise = length * s.between(0.5, 1), s.between(16, 36)
            with s.placed(x + s.between(-150, 150), y + strand * 22, flip=strand == 1):
                top = f"C{-half / 2:.0f} -4 {-half / 2:.0f} {-rise:.0f} {-half / 6:.0f} {-rise:.0f}"
                data = f"M{-half:.0f} 0{top}S{half / 3:.0f} -6 {half:.0f} 0Q0 16 {-half:.0f} 0Z"
                s.path(data, fill, fill_opacity=opacity)


def cloud(s: Scene, x: float, y: float, width: float, opacity: float = 0.85) -> None:
    """A heaped cloud that stands on `y`: sunlit billows behind, shaded ones in front."""
    lit = mix(s.light, WHITE, 0.5)
    with s.placed(x, y, width / 400), s.group(opacity=opacity):
        for height, shade in ((1, 0), (0.55, 0.22)):
            colour = mix(lit, s.sky_at(y - 350), shade)
            fill = s.vertical(-150 * height, 10, colour, mix(colour, s.sky_at(y - 100), 0.55))
            s.path(_billows(s, height), fill)


def _billows(s: Scene, height: float) -> str:
    data, x, y = "M-230 0Q-200 -4 -185 -12", -185.0, -12.0
    while x < 160:
        next_x = min(x + s.between(32, 70), 190)
        next_y = -10 - 125 * height * math.exp(-((next_x / 105) ** 2)) * s.between(0.75, 1)
        radius = math.hypot(next_x - x, next_y - y) * 0.56
        data += f"A{radius:.0f} {radius:.0f} 0 0 1 {next_x:.0f} {next_y:.0f}"
        x, y = next_x, next_y
    return data + "Q205 -4 240 0Q0 14 -230 0Z"


def mist(s: Scene, y: float, opacity: float = 0.5) -> None:
    for x in range(0, WIDTH + 1, 360):
        s.glow(x + s.between(-120, 120), y + s.between(-35, 35), 520, s.between(60, 120), s.haze, opacity)


def sunbeams(s: Scene, x: float, y: float, angles: Span, opacity: float = 0.2) -> None:
    beam = s.linear((0, s.light, 0), (0.35, s.light, 1), (1, s.light, 0))
    for index in range(7):
        with s.placed(x, y, turn=angles[0] + (angles[1] - angles[0]) * (index + s.between(0, 0.6)) / 7):
            spread = s.between(30, 100)
            s.polygon([(0, 0), (spread, 1900), (-spread, 1900)], beam, fill_opacity=opacity)


def rainbow(s: Scene, x: float, y: float, radius: float) -> None:
    colours = ("#9B6BFF", "#4FA8FF", "#5FE08A", "#FFF06B", "#FFA94F", "#FF5F7A")
    bands = [(0.85 + 0.025 * index, colour, 0.62) for index, colour in enumerate(colours)]
    s.circle(x, y, radius, s.radial((0.5, WHITE, 0), (0.82, WHITE, 0.14), *bands, (1, colours[-1], 0)))


def birds(s: Scene, x: float, y: float, count: int, colour: str) -> None:
    for index in range(count):
        place = (x + index * 58 + s.between(-20, 20), y - index * 16 + s.between(-45, 45))
        with s.placed(*place, s.between(0.6, 1.15), turn=s.between(-18, 12)):
            s.path("M-30 -6Q-12 -20 0 -2Q12 -22 31 -10Q12 -12 0 6Q-12 -10 -30 -6Z", colour)


def flakes(s: Scene, count: int, colour: str = WHITE, heights: Span = (300, 2400)) -> None:
    """Falling snow, petals or leaves."""
    for _ in range(count):
        size = 2.5 + 6 * s.random.random() ** 3
        with s.placed(s.between(*FULL_WIDTH), s.between(*heights), turn=s.between(0, 180)):
            s.ellipse(
                0, 0, size * (1 if colour == WHITE else 2), size, colour, fill_opacity=s.between(0.4, 0.9)
            )


def fireflies(s: Scene, count: int, heights: Span, colour: str = "#EFFF8A") -> None:
    for x, y, nearness in s.scatter(count, heights):
        size = s.between(2.5, 4.5) + 2 * nearness
        s.glow(x, y, size * 8, size * 8, colour, 0.5)
        s.circle(x, y, size, mix(colour, WHITE, 0.6))
