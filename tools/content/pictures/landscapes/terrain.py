"""Land forms. `depth` picks their colour from the scene's palette: 0 is far and 1 is near."""

import math

from pictures.colour import WHITE, darken, mix
from pictures.landscapes.scene import HEIGHT, WIDTH, Scene, Skyline, Span
from pictures.svg import Point, curve, polyline


def ground(s: Scene, skyline: Skyline, fill: str) -> None:
    edge = [(x, skyline(x)) for x in range(-8, WIDTH + 9, 8)]
    s.polygon([*edge, (WIDTH + 8, HEIGHT), (-8, HEIGHT)], fill)


def _contour(y: float, wave: Skyline, rise: float, tilt: float, dip: float) -> Skyline:
    def skyline(x: float) -> float:
        side = 2 * x / WIDTH - 1
        return y + rise * wave(x) + tilt * side - dip * side**2

    return skyline


def ridge(s: Scene, y: float, rise: float, depth: float, tilt: float = 0, dip: float = 0) -> Skyline:
    """A rugged ridge with mist at its foot. `tilt` lowers its right end; `dip` lifts both ends."""
    crests, crags = s.noise(1500, 3), s.noise(260, 4)
    skyline = _contour(y, lambda x: 2 * abs(crests(x)) - 1 + 0.13 * crags(x), rise, tilt, dip)
    ground(s, skyline, s.vertical(y - rise - dip, y + rise + 200, s.tone(depth), s.tone(depth - 0.16)))
    return skyline


def hill(s: Scene, y: float, rise: float, depth: float, tilt: float = 0, dip: float = 0) -> Skyline:
    """A smooth hill, lit along its crest."""
    skyline = _contour(y, s.noise(1400, 2), rise, tilt, dip)
    colour = s.tone(depth)
    ground(s, skyline, mix(colour, s.light, 0.3 * (1 - depth) + 0.03))
    shade = s.vertical(y - rise - abs(tilt), y + 330, colour, s.tone(depth + 0.16))
    ground(s, lambda x: skyline(x) + 7 + 5 * math.sin(x / 190 + y), shade)
    return skyline


def mountain(s: Scene, x: float, top: float, base: float, half: float, depth: float, snow: float = 0) -> None:
    """A peak with a lit and a shaded face; `snow` is the share of its height that is white."""
    height = base - top
    away = 1 if s.light_x < x else -1

    def flank(side: int) -> list[Point]:
        shoulder = s.between(0.3, 0.45)
        steps = ((0, 0), (shoulder * 0.75, shoulder), (shoulder * 0.75 + 0.13, shoulder + 0.03), (1, 1))
        return s.roughen([(x + side * half * out, top + height * down) for out, down in steps], 0.1)

    near, far = flank(-away), flank(away)
    outline = polyline([(near[-1][0], HEIGHT), *reversed(near), *far, (far[-1][0], HEIGHT)]) + "Z"
    zigzag = ((0, 0), (-0.04, 0.2), (0.09, 0.4), (-0.03, 0.62), (0.2, 1))
    spine = s.roughen([(x + away * half * out, top + height * down) for out, down in zigzag], 0.16, 2)
    colour, foot = s.tone(depth), s.tone(depth - 0.2)
    s.path(outline, s.vertical(top, base, mix(colour, s.light, 0.24), foot))
    with s.group(clip_path=s.clip(outline)):
        if snow:
            _snow_cap(s, x, top, half, height * snow)
        shadow = darken(mix(s.tone(depth + 0.15), s.sky[1], 0.4), 0.2)
        shade = s.vertical(top, base, (0, shadow, 0.5), (0.6, shadow, 0.38), (1, shadow, 0))
        s.polygon([*spine, (x + away * half, base), (x + away * half, top)], shade)
        for start in (near[4], near[8], near[16]):
            _gully(s, start, height * s.between(0.25, 0.4), away, shade)


def _snow_cap(s: Scene, x: float, top: float, half: float, reach: float) -> None:
    teeth = [(x + half * i / 12, top + reach * (s.between(0.95, 1.25) - i % 2 * 0.3)) for i in range(-12, 13)]
    cap = s.vertical(top, top + reach * 1.3, mix(s.light, WHITE, 0.4), mix(s.light, s.haze, 0.4))
    s.polygon([(x - half, top - 40), *s.roughen(teeth, 0.18, 2), (x + half, top - 40)], cap)


def _gully(s: Scene, start: Point, length: float, away: int, shade: str) -> None:
    x, y = start
    corners = [
        start,
        (x - away * length * 0.1, y + length),
        (x + away * length * 0.2, y + length * 0.4),
        start,
    ]
    s.polygon(s.roughen(corners, 0.16, 2), shade, fill_opacity=0.6)


def mountains(s: Scene, tops: Span, base: float, depth: float, snow: float = 0, count: int = 5) -> None:
    """A chain of peaks right across the picture, the tallest at the back."""
    peaks = [(s.between(*tops), WIDTH * (i + s.between(0.2, 0.8)) / count) for i in range(count)]
    for top, x in sorted(peaks):
        mountain(s, x, top, base, (base - top) * 1.45, depth, snow)


def volcano(s: Scene, x: float, top: float, base: float, depth: float) -> None:
    with s.placed(x, top, (base - top) / 600):
        cone = "M-950 600Q-330 430 -80 8L-40 0L0 12L44 2L80 10Q330 430 950 600V800H-950Z"
        s.path(cone, s.linear(s.tone(depth), s.tone(depth - 0.3)))
        with s.group(clip_path=s.clip(cone)):
            _snow_cap(s, 0, 0, 400, 215)
            s.path("M20 0Q70 330 330 800H950V0Z", s.linear((0, s.sky[1], 0.4), (1, s.sky[1], 0.05)))


def dune(s: Scene, x: float, y: float, depth: float, size: float = 1) -> None:
    """A dune whose crest winds down from its summit at (x, y), between sunlit and shaded sand."""
    lit, shade = s.tone(depth), darken(s.tone(depth + 0.36), 0.06)
    with s.placed(x, y, size, flip=s.light_x > WIDTH / 2):
        lee = "C200 30 420 250 1900 330V1400"
        body = f"M-1900 330C-600 300 -300 10 0 0{lee}H-1900Z"
        s.path(body, s.vertical(0, 420, mix(lit, s.light, 0.2), s.tone(depth + 0.12)))
        face = f"M0 0{lee}H-200V620C520 330 -190 250 -40 120C20 70 50 30 0 0Z"
        s.path(face, s.vertical(0, 560, (0, shade, 1), (0.5, shade, 0.7), (1, shade, 0)))
        for row in range(7):
            ripple = f"M{-170 - row * 52} {85 + row * 34}q-70 34 -150 36t-{100 + row * 12} 30"
            s.line(ripple, shade, 3, stroke_opacity=0.2)


def crag(s: Scene, outline: list[Point], depth: float, strata: bool = False) -> None:
    """A rock face of any shape, cut into upright facets and, for sandstone, level beds."""
    data = polyline(s.roughen(outline, 0.07)) + "Z"
    (left, right), (top, base) = ((min(values), max(values)) for values in zip(*outline))
    colour, shadow = s.tone(depth), darken(s.tone(depth + 0.2), 0.15)
    s.path(data, s.vertical(top, base, mix(colour, s.light, 0.1), s.tone(depth - 0.1)))
    shade = s.vertical(top, base, (0, shadow, 0.45), (1, shadow, 0.1))
    with s.group(clip_path=s.clip(data)):
        far_side = right + 60 if s.light_x < (left + right) / 2 else left - 60
        middle = (left + right) / 2 * 0.85 + far_side * 0.15
        seam = s.roughen([(middle, top - 30), (middle, base + 30)], 0.1, 4)
        s.polygon([*seam, (far_side, base + 30), (far_side, top - 30)], shade)
        for x, y, _ in s.scatter(int((right - left) / 36), (top, (top + base) / 2), (left, right)):
            _gully(s, (x, y), s.between(90, 220), 1, shade)
        for y in range(int(top) + 30, int(base), 46) if strata else ():
            bed = curve(s.roughen([(left, y), (right, y + 12)], 0.025))
            s.line(bed, s.light if y // 46 % 2 else shadow, s.between(4, 16), stroke_opacity=0.12)


def mesa(s: Scene, x: float, top: float, base: float, half: float, depth: float) -> None:
    height = base - top
    right = [(half * 0.8, 0), (half, 0.1), (half * 1.1, 0.55), (half * 1.1 + height * 0.75, 1)]
    left = [(-half * 1.15 - height * 0.7, 1), (-half * 1.15, 0.58), (-half * 1.05, 0.2), (-half * 0.85, 0)]
    crag(s, [(x + out, top + height * down) for out, down in left + right], depth, strata=True)


def pillar(s: Scene, x: float, top: float, base: float, half: float, depth: float) -> None:
    """A tower of rock, as a sea stack or a limestone spire."""
    shape = ((-1.3, 1), (-0.9, 0.6), (-0.95, 0.3), (-0.6, 0.03), (0.1, 0), (0.65, 0.06), (0.8, 0.4), (1.3, 1))
    crag(s, [(x + half * out * s.between(0.9, 1.1), top + (base - top) * down) for out, down in shape], depth)


def boulder(s: Scene, x: float, y: float, size: float, colour: str) -> None:
    with s.placed(x, y, size / 100, flip=s.light_x > x):
        s.path("M-100 0L-78 -48L-24 -76L44 -64L88 -26L102 0Q0 14 -100 0Z", colour)
        s.path("M-78 -48L-24 -76L44 -64L4 -40L-52 -28L-100 0Z", mix(colour, s.light, 0.17))


def pyramid(s: Scene, x: float, top: float, base: float, depth: float) -> None:
    with s.placed(x, top, (base - top) / 100, flip=s.light_x > x):
        s.path("M0 0L125 100H-125Z", s.linear(mix(s.tone(depth), s.light, 0.4), s.tone(depth)))
        s.path("M0 0L125 100H-25Z", s.tone(depth + 0.35))
        courses = "".join(f"M{-1.24 * y:.1f} {y}H{1.24 * y:.1f}" for y in range(8, 100, 7))
        s.line(courses, s.tone(1), 0.5, stroke_opacity=0.16)


def iceberg(s: Scene, x: float, y: float, width: float) -> None:
    """Stands on the waterline `y`."""
    tops = [
        (out + s.between(-7, 7), -up * s.between(0.8, 1.2)) for out, up in ((-70, 42), (-22, 96), (22, 66))
    ]
    crest = [(-100, 0), *tops, (48, -70), (76, -24), (100, 0)]
    feet = [(-62, 4), (-50, 5), (0, 6), (8, 6), (60, 4), (66, 4)]
    with s.placed(x, y, width / 200, flip=s.random.random() < 0.5):
        s.polygon([(out, -up * 0.7) for out, up in crest], s.linear((0, "#9FF0F5", 0.55), (1, "#9FF0F5", 0)))
        s.polygon(crest + feet[::-1], "#BFE3F7")
        for index, colour in enumerate(("#E8F7FF", WHITE, "#8EC4EC", "#DDF1FD", "#74AEE0", "#A5D2F2")):
            s.polygon([crest[index], crest[index + 1], feet[index]], colour)


def trail(s: Scene, x: float, top: float, width: float, fill: str) -> None:
    """A path or river that winds from (x, top) towards the viewer, widening to `width`."""
    left, right = [], []
    for step in range(61):
        near = step / 60
        middle = x + (WIDTH / 2 - x) * near + math.sin(near**0.6 * 10) * (20 + 230 * near)
        half, y = 6 + width / 2 * near**1.1, top + (HEIGHT - top) * near**1.35
        left.append((middle - half, y))
        right.append((middle + half, y))
    s.polygon(left + right[::-1], fill)
