"""Trees and smaller plants. Each stands on (x, y) and is drawn 100 units tall, then scaled to `height`."""

import itertools
import math
from collections.abc import Callable, Sequence

from pictures.colour import darken, luminance, mix
from pictures.landscapes.scene import FULL_WIDTH, HEIGHT, WIDTH, Scene, Skyline, Span
from pictures.svg import Point, curve

Plant = Callable[[Scene, float, float, float, str], None]
GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))
LEAF = "M0 0Q40 -22 100 0Q40 18 0 0Z"
TULIP = "M-8 -12L-4 -7L0 -13L4 -7L8 -12C12 9 -12 9 -8 -12Z"


def row(
    s: Scene, plant: Plant, land: Skyline, count: int, height: float, *colours: str, across: Span = FULL_WIDTH
) -> None:
    """Plants a stand along a skyline, in clumps of taller and shorter ones."""
    clumps = s.noise(520, 2)
    places = [across[0] + (across[1] - across[0]) * (i + s.random.random()) / count for i in range(count)]
    s.random.shuffle(places)
    for x in places:
        size = height * (s.between(0.65, 1) + 0.22 * clumps(x))
        plant(s, x, land(x) + size * 0.14, size, s.random.choice(colours))


def frame(s: Scene, plant: Plant, y: float, height: float, colour: str) -> None:
    """Tall plants at both edges, which lead the eye to the middle."""
    for x, share in ((330, 0.5), (190, 0.76), (40, 1), (1130, 0.45), (1260, 0.8), (1410, 0.95)):
        plant(s, x + s.between(-25, 25), y, height * share * s.between(0.9, 1.1), colour)


def pine(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    tiers = 6 if height < 130 else 11

    def side(sign: int) -> list[Point]:
        points = []
        for tier in range(1, tiers + 1):
            reach, level = sign * 23 * tier / tiers * s.between(0.82, 1.15), -100 + 90 * tier / tiers
            points += [(reach, level + s.between(-1, 2)), (reach * 0.5, level - 1)]
        return [*points, (sign * 1.6, -10), (sign * 2, 4)]

    with s.placed(x, y, height / 100):
        s.polygon([*reversed(side(-1)), (0, -102), *side(1)], colour)


def snowy_fir(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    snow = s.linear(mix(s.light, s.tone(0.2), 0.35), s.tone(0.55), end=(1, 0.4))
    with s.placed(x, y, height / 100, flip=s.light_x > x):
        s.ellipse(8, 0, 30, 3.5, colour, fill_opacity=0.16)
        s.rect(-2.5, -14, 5, 14, darken(colour, 0.3))
        for tier in range(5):
            with s.placed(0, -48 - tier * 13.5, 1 - tier * 0.17, turn=s.between(-3, 3)):
                s.path(
                    "M0 0Q-12 24 -30 37L-18 36L-14 41L-5 38L1 42L8 38L16 41L20 36L30 37Q12 24 0 0Z", colour
                )
                s.path(
                    "M0 -1Q-11 20 -25 31Q-18 35 -12 29Q-6 37 2 30Q9 35 13 28Q19 34 24 30Q11 20 0 -1Z", snow
                )


def foliage(s: Scene, x: float, y: float, radius: float, colour: str) -> None:
    """A mass of leaves: clumps that brighten towards the light, with more detail the nearer it is."""
    towards = -1 if s.light_x < x else 1
    sheen = 0.05 + 0.4 * luminance(colour)
    clumps = int(min(14 + radius * 1.5, 260))
    s.ellipse(x, y, radius * 0.85, radius * 0.68, darken(colour, 0.1))
    spots = []
    for clump in range(clumps):
        angle, out = clump * GOLDEN_ANGLE, math.sqrt((clump + 0.5) / clumps) * s.between(0.8, 0.95)
        across, down = math.cos(angle) * out, math.sin(angle) * out
        spots.append((0.5 * towards * across - down + s.between(-0.25, 0.25), across, down))
    for lit, across, down in sorted(spots):
        shade = colour if abs(lit) < 0.3 else mix(colour, s.light, sheen) if lit > 0 else darken(colour, 0.1)
        size = radius * s.between(1.1, 1.7) / math.sqrt(clumps)
        s.ellipse(x + across * radius, y + down * radius * 0.8, size * 1.15, size * 0.9, shade)


def tree(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    wood = darken(mix(colour, "#5A3420", 0.5), 0.35)
    with s.placed(x, y, height / 100):
        s.ellipse(0, 2, 26, 3, wood, fill_opacity=0.16)
        s.path("M-5 2Q-2 -14 -3 -26L-15 -44L-12 -46L0 -33L11 -48L14 -46L3 -25Q2 -12 5 2Z", wood)
    for out, up, radius in ((0, 0.7, 0.3), (-0.2, 0.47, 0.23), (0.2, 0.49, 0.23)):
        foliage(s, x + out * height, y - up * height, radius * height, colour)


def bush(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    """Its underside is cut off in a shallow curve, so that it sits on the ground rather than rolls on it."""
    above_ground = f"M{x - height:.0f} 0V{y:.0f}q{height:.0f} {height / 3:.0f} {2 * height:.0f} 0V0Z"
    with s.group(clip_path=s.clip(above_ground)):
        foliage(s, x, y - height * 0.12, height * 0.85, colour)


def cypress(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    with s.placed(x, y, height / 100, flip=s.light_x > x):
        s.ellipse(20, 0, 28, 2.5, colour, fill_opacity=0.25)
        s.path("M0 -100C9 -78 17 -18 4 0H-4C-17 -18 -9 -78 0 -100Z", colour)
        s.path("M0 -100C-2 -70 2 -30 -4 0C-17 -18 -9 -78 0 -100Z", mix(colour, s.light, 0.16))


def palm(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    """Leans towards the middle of the picture."""
    with s.placed(x, y, height / 100, turn=s.between(-5, 5), flip=x > WIDTH / 2):
        s.path("M-3.5 2Q-2 -50 19 -86L21.5 -85Q3 -48 3.5 2Z", darken(mix(colour, s.tone(0.9), 0.75), 0.1))
        for flip in (False, True):
            for turn in (48, 16, -14, -46):
                with s.placed(
                    20, -86, s.between(0.36, 0.44), (turn + s.between(-7, 7)) * (-1 if flip else 1), flip
                ):
                    _frond(s, mix(colour, s.light, s.between(0, 0.07)))
        for out in (18, 22):
            s.circle(out, -83, 2.3, darken(colour, 0.4))


def _frond(s: Scene, colour: str) -> None:
    data = ""
    for step in range(1, 20):
        along = step / 20
        x, y = 100 * along, -70 * along * (1 - along) + 14 * along**2
        length = 5 + 17 * math.sin(math.pi * along**0.8)
        data += f"M{x - 5:.1f} {y - 1:.1f}l9 -1l{length * 0.25:.1f} {length:.1f}Z"
    s.path(data, colour)
    s.path("M0 0Q50 -43 101 15Q50 -30 0 3Z", colour)


def cactus(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    limbs = "M0 0V-92M0 -34H-12Q-22 -34 -22 -46V-66M0 -48H11Q21 -48 21 -60V-78"
    with s.placed(x, y, height / 100, flip=s.random.random() < 0.5):
        s.line(limbs, colour, 12)
        s.line("M-2 0V-92M-24 -46V-66M19 -60V-78", mix(colour, s.light, 0.16), 1.8)


def acacia(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    with s.placed(x, y, height / 100, flip=x > WIDTH / 2):
        s.path("M-5 2Q0 -22 -4 -38L-1 -44L4 -38Q3 -18 6 2Z", colour)
        s.line("M-2 -36Q-14 -56 -42 -70M1 -36Q16 -56 46 -66M-1 -40Q4 -62 -4 -86M16 -52L24 -84", colour, 2.8)
        for out, up, half in ((-42, 73, 28), (46, 69, 28), (-6, 88, 38), (26, 84, 30)):
            for _ in range(26):
                offset = s.between(-1, 1)
                s.ellipse(out + offset * half, -up - s.between(0, 7) * (1 - offset**2), 9, 2.6, colour)


def trunk(s: Scene, x: float, y: float, width: float, colour: str) -> None:
    """A tree so tall that its crown is out of the picture."""
    with s.placed(x, y, width / 100, turn=s.between(-1.5, 1.5), flip=s.light_x > x):
        top = -(y + 60) * 100 / width
        s.path(f"M-120 20Q-52 -10 -50 -200L-30 {top:.0f}H30L50 -200Q52 -10 120 20Z", colour)
        s.path(
            f"M-120 20Q-52 -10 -50 -200L-30 {top:.0f}H-20L-32 -200Q-36 -10 -90 20Z", s.light, fill_opacity=0.1
        )
        for side in (-1, 1):
            fork = top * s.between(0.6, 0.85)
            s.path(
                f"M0 {fork:.0f}q{side * 210} -170 {side * 290} -580q{side * -120} 370 {side * -290} 500Z",
                colour,
            )


def birch(s: Scene, x: float, y: float, width: float, colour: str) -> None:
    with s.placed(x, y, turn=s.between(-3, 3)):
        bark = s.vertical(-y, -y * 0.35, mix(colour, s.sky[0], 0.8), colour)
        s.polygon([(-width / 2, 0), (-width / 3, -y - 40), (width / 3, -y - 40), (width / 2, 0)], bark)
        s.polygon(
            [(width / 6, 0), (width / 8, -y), (width / 3, -y), (width / 2, 0)], s.tone(0.8), opacity=0.2
        )
        for level in range(40, int(y), 85):
            side = s.random.choice((-1, 1))
            edge = side * width * (1 / 2 - level / y / 6)
            with s.placed(edge, -level + s.between(-30, 30), width * s.between(0.003, 0.007), flip=side > 0):
                s.path(LEAF, darken(colour, 0.7), fill_opacity=0.75)


def bamboo(s: Scene, x: float, y: float, width: float, colour: str) -> None:
    joint = width * 4 + 90
    cane = s.linear(mix(colour, s.light, 0.22), colour, darken(colour, 0.12), end=(1, 0))
    with s.placed(x, y, turn=s.between(-4, 4)):
        for level in range(0, int(y) + 200, int(joint)):
            s.rect(-width / 2, -level - joint, width, joint, cane)
            s.rect(-width * 0.58, -level, width * 1.16, width * 0.17, darken(colour, 0.15), rx=width * 0.08)
            if level > 300 and s.random.random() < 0.45:
                with s.placed(0, -level, 0.6 + width / 55, flip=s.random.random() < 0.5):
                    _sprig(s, colour)


def _sprig(s: Scene, colour: str) -> None:
    s.line("M0 0Q30 -34 76 -38", colour, 2.5)
    for x, y, turn in ((76, -38, -14), (76, -38, 22), (58, -35, 54), (40, -28, -48)):
        with s.placed(x, y, s.between(0.6, 0.85), turn):
            s.path(LEAF, colour)


def canopy(s: Scene, y: float, *colours: str) -> None:
    """Leaves that hang into the picture from above, lowest at the sides; colours run from back to front."""
    for layer, colour in enumerate(colours):
        for x in range(-40, WIDTH + 150, 150):
            level = y - layer * 170 + 260 * (2 * x / WIDTH - 1) ** 2 + s.between(-50, 50)
            s.rect(x - 80, 0, 160, max(level, 1), darken(colour, 0.14))
            s.circle(x, level - 20, 125, darken(colour, 0.14))
            for _ in range(46):
                angle, out = s.between(-10, 190), s.between(30, 125)
                with s.placed(x, level - 20, turn=angle), s.placed(
                    out, 0, s.between(0.4, 0.7), s.between(-45, 45)
                ):
                    s.path("M0 0Q40 -44 100 0Q40 44 0 0Z", darken(colour, s.between(0, 0.14)))


def blossom_bough(s: Scene, x: float, y: float, turn: float, size: float) -> None:
    """Reaches in from the nearer edge of the picture."""
    twigs = ([(0, 0), (170, 10), (300, -50), (470, -40)], [(140, 4), (210, -110), (320, -170)])
    with s.placed(x, y, size, turn, flip=x > WIDTH / 2):
        for twig, width in zip(twigs, (15, 9)):
            s.line(curve(twig), "#4A2A45", width)
        for twig in twigs:
            for spot_x, spot_y in s.roughen(twig, 0.2)[3:]:
                petals = s.random.choice(("#FFD3E2", "#FFB3CF", "#FF94BB", "#FFE9F0"))
                _bloom(s, spot_x + s.between(-24, 24), spot_y + s.between(-38, 38), s.between(15, 25), petals)


def _bloom(s: Scene, x: float, y: float, radius: float, colour: str) -> None:
    start = s.between(0, math.tau)
    for petal in range(5):
        angle = start + math.tau * petal / 5
        s.circle(
            x + math.cos(angle) * radius * 0.58, y + math.sin(angle) * radius * 0.58, radius * 0.44, colour
        )
    s.circle(x, y, radius * 0.27, "#F9B233")


def flowers(s: Scene, count: int, heights: Span, *colours: str) -> None:
    for x, y, nearness in s.scatter(count, heights):
        radius = (4 + 18 * nearness) * s.between(0.7, 1.1)
        s.line(f"M{x:.0f} {y:.0f}q4 {radius * 2:.0f} -2 {radius * 3.5:.0f}", s.tone(0.9), radius / 5)
        _bloom(s, x, y, radius, s.random.choice(colours))


def grass(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    blades = ""
    for blade in range(-3, 4):
        lean, up = blade * 13 + s.between(-9, 9), s.between(55, 100)
        blades += f"M{blade * 2 - 3} 0Q{blade * 5} {-up * 0.6:.0f} {lean:.0f} {-up:.0f}"
        blades += f"Q{blade * 5 + 4} {-up * 0.5:.0f} {blade * 2 + 3} 0Z"
    with s.placed(x, y, height / 100):
        s.path(blades, colour)


def reed(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    grass(s, x, y, height * 0.6, colour)
    for turn in (-8, 5):
        with s.placed(x, y, height / 100 * s.between(0.8, 1), turn + s.between(-4, 4)):
            s.line("M0 0V-100", colour, 0.9)
            s.line("M0 -78V-92", mix(colour, "#6B3A1E", 0.5), 3.8)


def lavender(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    with s.placed(x, y, height / 100, turn=s.between(-12, 12)):
        s.line("M0 0V-90", darken(colour, 0.45), 1.6)
        for bud in range(8):
            for side in (-1, 1):
                s.ellipse(side * (4 - bud * 0.42), -54 - bud * 6 + side, 3.8 - bud * 0.2, 2.8, colour)


def tulip_rows(s: Scene, y: float, colours: Sequence[str]) -> None:
    """Beds of one colour each, which run from the viewer towards a point beyond the horizon `y`."""
    s.rect(0, y, WIDTH, HEIGHT - y, s.linear(s.tone(0.45), s.tone(1)))
    for bed in range(-13, 14):
        colour = colours[bed % len(colours)]
        corners = [
            _in_field(y, bed + side, near) for side, near in ((-0.38, 0), (0.38, 0), (0.38, 1), (-0.38, 1))
        ]
        s.polygon(corners, s.linear((0, mix(colour, s.haze, 0.3), 1), (0.8, darken(colour, 0.3), 0.2)))
        for step, place in itertools.product(range(8, 40), range(-3, 4)):
            near = ((step + s.between(-0.4, 0.4)) / 38) ** 2
            x, level = _in_field(y, bed + place * 0.11 + s.between(-0.03, 0.03), near)
            if -30 < x < WIDTH + 30:
                with s.placed(x, level, 0.35 + 2.3 * near, s.between(-12, 12)):
                    s.path(TULIP, darken(mix(colour, s.haze, s.between(0, 0.3)), 0.2 * near))


def _in_field(horizon: float, bed: float, nearness: float) -> Point:
    return WIDTH / 2 + bed * (60 + 400 * nearness), horizon + (HEIGHT - horizon) * nearness


def water_lily(s: Scene, x: float, y: float, size: float, in_bloom: bool) -> None:
    with s.placed(x, y, size / 100, flip=s.random.random() < 0.5):
        pad = "M0 0L78 20A100 32 0 1 1 98 6Z"
        s.path(pad, s.tone(1), transform="translate(0 7)", fill_opacity=0.4)
        s.path(pad, s.linear("#6CC47A", "#2E8F62"))
        for turn in (-170, -10, -145, -35, -118, -62, -90) if in_bloom else ():
            with s.placed(-8, -2, 0.7, turn):
                s.path("M0 0Q50 -46 100 0Q50 46 0 0Z", s.linear("#F2679A", "#FFE9F2", end=(1, 0)))


def mushroom(s: Scene, x: float, y: float, height: float, colour: str) -> None:
    """The kind that glows in the dark."""
    with s.placed(x, y, height / 100, turn=s.between(-12, 12)):
        s.glow(0, -66, 150, 130, colour, 0.45)
        s.path("M-12 0L-7 -62H7L13 0Q0 6 -12 0Z", s.linear(mix(colour, s.light, 0.6), s.tone(0.6)))
        s.path("M-52 -58C-46 -114 46 -114 52 -58Q0 -46 -52 -58Z", s.linear(mix(colour, s.light, 0.5), colour))
        for spot in ((-22, -76, 6), (6, -86, 7), (28, -70, 5)):
            s.circle(*spot, s.light)
