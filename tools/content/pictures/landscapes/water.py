"""Lakes, seas, shores and falls."""

from pictures.colour import WHITE, mix
from pictures.landscapes.scene import HEIGHT, WIDTH, Scene, Span
from pictures.landscapes.terrain import ground


def lake(s: Scene, y: float, deep: str) -> None:
    """Still water from `y` down, which reflects all that has been painted."""
    s.mirror(y)
    s.rect(
        0,
        y,
        WIDTH,
        HEIGHT - y,
        s.linear((0, mix(deep, s.haze, 0.5), 0.28), (0.45, deep, 0.4), (1, deep, 0.92)),
    )
    s.glow(WIDTH / 2, y + 2, WIDTH, 7, s.light, 0.7)
    ripples(s, 70, (y + 10, HEIGHT), s.light, 0.2)


def sea(s: Scene, y: float, *colours: str) -> None:
    s.rect(0, y, WIDTH, HEIGHT - y, s.linear(*colours))
    s.glow(s.light_x, y, 1100, 40, s.haze, 0.6)
    ripples(s, 110, (y + 8, HEIGHT), colours[-1], 0.28)
    ripples(s, 130, (y + 8, HEIGHT), s.light, 0.2)


def _sliver(s: Scene, x: float, y: float, half: float, thickness: float, colour: str, opacity: float) -> None:
    bow = f"q{half:.0f} {-thickness:.1f} {2 * half:.0f} 0q{-half:.0f} {thickness:.1f} {-2 * half:.0f} 0"
    s.path(f"M{x - half:.0f} {y:.0f}{bow}Z", colour, fill_opacity=opacity)


def ripples(s: Scene, count: int, heights: Span, colour: str, opacity: float) -> None:
    for x, y, nearness in s.scatter(count, heights):
        _sliver(s, x, y, s.between(30, 90) * (1 + 2 * nearness), 3 + 9 * nearness, colour, opacity)


def glitter(s: Scene, heights: Span) -> None:
    """The path of light that the sun or moon lays on the water."""
    s.glow(s.light_x, heights[0] + 170, 260, 200, s.light, 0.3)
    for x, y, nearness in s.scatter(110, heights, (-1, 1)):
        half = s.between(20, 75) * (1 + nearness)
        _sliver(
            s,
            s.light_x + x * (60 + 150 * nearness),
            y,
            half,
            4 + 6 * nearness,
            s.light,
            0.8 - 0.65 * nearness,
        )


def foam(s: Scene, x: float, y: float, half: float) -> None:
    """Where the water breaks on a rock or a hull."""
    for _ in range(7):
        _sliver(s, x + s.between(-half, half) * 0.7, y + s.between(-2, 16), half * 0.6, 8, s.light, 0.55)


def beach(s: Scene, y: float, tilt: float, shallows: str, sand: tuple[str, str]) -> None:
    """Two lines of surf and the sand, whose colours run from the water's edge to the viewer."""
    bay = s.noise(1500, 2)
    surf = mix(shallows, s.light, 0.8)

    def band(offset: float, fill: str) -> None:
        lace = s.noise(330, 3)
        ground(s, lambda x: y + offset + 40 * bay(x) + tilt * (2 * x / WIDTH - 1) + 9 * lace(x), fill)

    band(-150, s.linear((0, surf, 0.4), (0.3, surf, 0.3)))
    band(-132, s.linear((0, shallows, 0.75), (0.3, shallows, 1)))
    band(-28, surf)
    band(0, mix(sand[0], shallows, 0.35))
    band(45, s.linear(*sand))


def waterfall(s: Scene, x: float, top: float, base: float, half: float) -> None:
    sheet = [(x - half, top), (x + half, top), (x + half * 1.3, base), (x - half * 1.3, base)]
    s.polygon(sheet, s.linear("#8FDCEB", "#D5F6FA", WHITE))
    for out, y, _ in s.scatter(46, (top, base - 200), (-half * 0.95, half * 0.95)):
        colour = s.random.choice((WHITE, WHITE, "#6CC3DE"))
        s.line(
            f"M{x + out:.0f} {y + 5:.0f}l{out * 0.07:.0f} {s.between(70, 200):.0f}",
            colour,
            5,
            stroke_opacity=0.6,
        )
    for out in (-1.3, 0, 1.3):
        s.glow(x + half * out, base - 20, half * 2.6, 130, WHITE, 0.8)
