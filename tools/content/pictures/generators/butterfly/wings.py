"""The butterflies: a right pair of wings, hinged at the middle of its left edge, and a body."""

import math
import random
from collections.abc import Callable
from dataclasses import dataclass

from pictures.colour import WHITE, darken, lighten, mix
from pictures.svg import Svg

WING_SIZE = (290, 470)
BODY_SIZE = (180, 320)


@dataclass(frozen=True)
class Blade:
    """One wing: its outline around the hinge, and the place of its chief marking."""

    outline: str
    heart: tuple[int, int]


Shape = tuple[Blade, Blade]  # The hind wing, then the fore wing, which overlaps it.

ROUND: Shape = (
    Blade("M4 0C70 -12 170 -6 205 40C235 85 195 165 130 178C70 186 22 110 4 24Z", (128, 88)),
    Blade(
        "M4 -8C30 -110 120 -190 215 -188C275 -185 278 -120 252 -66C232 -22 200 8 150 12C100 14 40 12 4 8Z",
        (170, -96),
    ),
)
POINTED: Shape = (
    Blade("M4 0C70 -8 150 0 190 30C212 74 180 146 108 172C55 166 20 90 4 24Z", (112, 82)),
    Blade(
        "M4 -8C50 -110 160 -185 262 -200C282 -200 274 -160 254 -130C230 -90 232 -30 194 14C120 16 50 12 4 8Z",
        (166, -90),
    ),
)
SWALLOW: Shape = (
    Blade(
        "M4 0C70 -8 150 0 194 28Q210 56 190 74Q196 104 168 114Q168 130 158 140C168 170 198 198 184 220"
        "C154 232 136 184 122 156Q98 172 82 152C45 140 18 80 4 24Z",
        (112, 76),
    ),
    Blade(
        "M4 -8C44 -104 150 -176 256 -180C284 -178 272 -130 252 -96C232 -60 222 -20 196 14C120 16 50 12 4 8Z",
        (164, -84),
    ),
)
SCALLOPED: Shape = (
    Blade(
        "M4 0C70 -10 160 -4 198 26Q224 52 202 76Q214 112 180 124Q178 162 140 160"
        "Q120 194 88 170C48 160 18 90 4 24Z",
        (118, 84),
    ),
    Blade(
        "M4 -8C30 -110 130 -184 236 -186Q282 -176 262 -136Q276 -102 242 -84Q252 -46 220 -32"
        "Q222 8 180 14C110 16 40 12 4 8Z",
        (168, -98),
    ),
)
SLENDER: Shape = (
    Blade("M4 0C70 -4 170 -4 196 42C206 94 130 138 76 124C36 110 14 60 4 24Z", (108, 62)),
    Blade("M4 -8C50 -90 170 -168 250 -154C292 -142 282 -80 234 -42C174 2 70 14 4 8Z", (178, -84)),
)
TRAILING: Shape = (
    Blade(
        "M4 0C70 -10 166 0 190 40C202 88 148 112 136 150C130 180 164 200 150 224"
        "C108 236 90 184 80 152C60 120 16 80 4 24Z",
        (112, 64),
    ),
    Blade(
        "M4 -8C30 -116 130 -186 240 -176C290 -168 268 -126 246 -96C224 -60 222 -6 170 12C110 16 40 12 4 8Z",
        (160, -92),
    ),
)


@dataclass(frozen=True)
class Kind:
    shape: Shape
    inner: str
    outer: str
    edge: str
    accent: str
    markings: tuple[Callable[[Svg, "Kind", Blade], None], ...]


def _rays(blade: Blade, count: int) -> str:
    middle = math.atan2(blade.heart[1], blade.heart[0])
    angles = (middle + (index / (count - 1) - 0.5) * 0.95 for index in range(count))
    return "".join(
        f"M0 0Q{110 * math.cos((a + middle) / 2):.0f} {110 * math.sin((a + middle) / 2):.0f}"
        f" {340 * math.cos(a):.0f} {340 * math.sin(a):.0f}"
        for a in angles
    )


def _arc(art: Svg, blade: Blade, share: float, colour: str, width: float, **more: str | float) -> None:
    """A ring around the hinge, at a share of the distance to the wing's heart."""
    art.circle(0, 0, math.hypot(*blade.heart) * share, "none", stroke=colour, stroke_width=width, **more)


def veins(art: Svg, kind: Kind, blade: Blade) -> None:
    art.line(_rays(blade, 5), kind.edge, 8)
    _arc(art, blade, 1.08, kind.edge, 7)


def rays(art: Svg, kind: Kind, blade: Blade) -> None:
    art.line(_rays(blade, 4), kind.accent, 15, stroke_opacity=0.85)


def band(art: Svg, kind: Kind, blade: Blade) -> None:
    _arc(art, blade, 0.92, kind.accent, 42)


def stripes(art: Svg, kind: Kind, blade: Blade) -> None:
    for share, width in ((0.36, 15), (0.64, 19), (0.92, 15), (1.2, 19)):
        _arc(art, blade, share, kind.edge, width)


def ripples(art: Svg, kind: Kind, blade: Blade) -> None:
    for share, fade in ((0.55, 0.5), (0.82, 0.25), (1.1, 0)):
        _arc(art, blade, share, mix(kind.accent, kind.inner, fade), 20)


def tips(art: Svg, kind: Kind, blade: Blade) -> None:
    _arc(art, blade, 1.55, kind.accent, math.hypot(*blade.heart) * 1.1)


def eyes(art: Svg, kind: Kind, blade: Blade) -> None:
    x, y = blade.heart
    for radius, colour in (
        (44, kind.edge),
        (37, lighten(kind.inner, 0.6)),
        (28, kind.accent),
        (15, kind.edge),
    ):
        art.circle(x, y, radius, colour)
    art.circle(x - 6, y - 7, 6, WHITE)


def spots(art: Svg, kind: Kind, blade: Blade) -> None:
    for share, width in ((0.5, 18), (0.8, 26), (1.13, 30)):
        _arc(
            art, blade, share, kind.accent, width, stroke_dasharray=f"0 {width * 1.7}", stroke_linecap="round"
        )


def moons(art: Svg, kind: Kind, blade: Blade) -> None:
    with art.placed(*blade.heart, turn=-30):
        art.path("M10 -36A37 37 0 1 0 10 36A42 42 0 0 1 10 -36Z", kind.accent)


def stars(art: Svg, kind: Kind, blade: Blade) -> None:
    chance = random.Random(blade.outline)
    x, y = blade.heart
    places = [(x, y, 3.6)] + [
        (x * chance.uniform(0.35, 1.4), y * chance.uniform(0.2, 1.6), chance.uniform(0.7, 1.5))
        for _ in range(12)
    ]
    for place in places:
        with art.placed(*place):
            art.path("M0 -10Q2 -2 10 0Q2 2 0 10Q-2 2 -10 0Q-2 -2 0 -10Z", kind.accent)


def pearls(art: Svg, kind: Kind, blade: Blade) -> None:
    """A broad dark hem, set with white dots."""
    art.line(blade.outline, kind.edge, 50)
    x, y = blade.heart
    inset = f"translate({x * 0.8:.0f} {y * 0.8:.0f}) scale(0.885) translate({-x * 0.8:.0f} {-y * 0.8:.0f})"
    with art.group(clip_path=art.clip("M110 -240H300V240H60V60Z")):
        art.line(blade.outline, "#FFFBEC", 12, stroke_dasharray="0 27", transform=inset)


def hem(art: Svg, kind: Kind, blade: Blade) -> None:
    art.line(blade.outline, kind.accent, 40)


# In the order of their names in scene/butterfly/ButterflyScene.cpp.
KINDS = (
    (
        Kind(POINTED, "#FFD23C", "#F5701C", "#33180F", WHITE, (veins, pearls)),
        Kind(ROUND, "#B8F4FF", "#1C7CF0", "#141C4C", WHITE, (pearls,)),
        Kind(ROUND, "#FFFFFF", "#FFF4D8", "#5C4034", "#FF8428", (tips,)),
        Kind(SWALLOW, "#FFF8B0", "#FFD028", "#2C2018", "#3C8CF0", (stripes,)),
        Kind(SCALLOPED, "#FF7C54", "#C81C34", "#3C1020", "#48A0FF", (eyes,)),
        Kind(SLENDER, "#FFE4F0", "#FF6CAC", "#80204C", WHITE, (spots,)),
        Kind(SWALLOW, "#483C70", "#201838", "#140C24", "#3CF0C8", (band,)),
        Kind(TRAILING, "#F4E4FF", "#A05CF0", "#3C1C74", "#FFD84A", (hem, moons)),
        Kind(SCALLOPED, "#FFF4B0", "#F5A81C", "#6C2C0C", "#E02C48", (rays, pearls)),
    ),
    (
        Kind(ROUND, "#F0FFB0", "#48C048", "#14401C", WHITE, (veins,)),
        Kind(SLENDER, "#FFFCC8", "#FFD83C", "#6C4410", "#F06C1C", (spots,)),
        Kind(POINTED, "#E4F8FF", "#58B4FF", "#1C3878", "#2444B8", (tips,)),
        Kind(SCALLOPED, "#F0C080", "#9C5828", "#381C10", "#FFB020", (eyes,)),
        Kind(SLENDER, "#FFFFFF", "#ECF0F4", "#1C1C2C", WHITE, (stripes,)),
        Kind(POINTED, "#50303C", "#281420", "#180C14", "#FF4830", (band, pearls)),
        Kind(TRAILING, "#F8FFE8", "#98ECB0", "#2C6450", "#F0B030", (eyes,)),
        Kind(SWALLOW, "#70F8E0", "#0C90A8", "#0C2840", "#FFE45C", (rays, pearls)),
        Kind(ROUND, "#8C78FF", "#3820A8", "#1C1050", "#FFC83C", (hem, spots)),
    ),
    (
        Kind(ROUND, "#FFF8C8", "#FFB828", "#70380C", WHITE, (stars,)),
        Kind(SLENDER, "#FFFFFF", "#C8D0F0", "#40447C", "#6C64D8", (moons,)),
        Kind(POINTED, "#FFE060", "#F03C28", "#501018", "#FFF0A0", (rays,)),
        Kind(SCALLOPED, "#FFB0E8", "#A030D8", "#38105C", WHITE, (stars, pearls)),
        Kind(ROUND, "#F0FFC0", "#A0F060", "#24305C", "#E858D8", (ripples,)),
        Kind(SWALLOW, "#FFFFFF", "#A8E4FF", "#3060B0", WHITE, (veins,)),
        Kind(POINTED, "#403058", "#181028", "#100818", "#FFB030", (hem, moons)),
        Kind(TRAILING, "#FFF0D0", "#FF70A0", "#701C48", "#FFF8E0", (band, pearls)),
        Kind(SWALLOW, "#7C8CFF", "#3024B0", "#181054", "#FFE878", (hem, stars)),
    ),
)


def wing(kind: Kind) -> Svg:
    art = Svg(*WING_SIZE)
    with art.placed(0, WING_SIZE[1] / 2):
        # A pale rim lifts the butterfly off leaves of any colour.
        for blade in kind.shape:
            art.line(blade.outline, WHITE, 17, stroke_opacity=0.85)
        for blade in kind.shape:
            with art.group(clip_path=art.clip(blade.outline)):
                art.path(blade.outline, kind.outer)
                art.glow(20, 0, *(math.hypot(*blade.heart) * 1.9,) * 2, kind.inner)
                art.line(_rays(blade, 7), kind.edge, 2.2, stroke_opacity=0.28)
                for paint in kind.markings:
                    paint(art, kind, blade)
                art.glow(0, 0, 80, 90, kind.edge, 0.55)
                art.glow(blade.heart[0] * 0.7, blade.heart[1] - 10, 90, 50, WHITE, 0.2)
            art.line(blade.outline, kind.edge, 8)
    return art


def body(kind: Kind) -> Svg:
    art = Svg(*BODY_SIZE)
    dark = darken(kind.edge, 0.2)
    fur = art.linear(mix(kind.edge, kind.inner, 0.5), kind.edge, dark, end=(1, 0))
    with art.placed(BODY_SIZE[0] / 2, BODY_SIZE[1] / 2):
        for side in (-1, 1):
            art.line(f"M{side * 5} -62Q{side * 16} -128 {side * 56} -144", dark, 5)
            art.circle(side * 58, -144, 8, kind.outer, stroke=dark, stroke_width=4)
        art.path("M-14 14C-20 60 -10 118 0 122C10 118 20 60 14 14Z", fur)
        art.line("".join(f"M-11 {y}q11 7 22 0" for y in (42, 60, 78)), kind.inner, 3, stroke_opacity=0.55)
        art.ellipse(0, -8, 20, 40, fur)
        art.circle(0, -54, 17, fur)
    return art
