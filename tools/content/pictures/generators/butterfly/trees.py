"""Trees that are grown around the butterflies' perches, so that there is something to sit on at each.

The perches are in the scene's units, with y up. A picture shows x from -6 to 6, and y from -5.8 to 7.8.
"""

import csv
import math
import random
from collections.abc import Callable
from dataclasses import dataclass, field

from pictures.colour import WHITE, darken, lighten, mix
from pictures.svg import Point, Svg, polyline
from steps import ROOT

STAGES = 8
UNIT = 100
SIZE = (1200, 1360)
ORIGIN = (600, 780)
FOOT = (600, 1250)
LOWEST_BOUGH = 1100  # Perches below this height of the picture are flowers on the ground.
GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))
STAR = "M0 -20L6 -7L20 -6L9 3L12 17L0 10L-12 17L-9 3L-20 -6L-6 -7Z"


@dataclass(frozen=True)
class Style:
    leaves: tuple[str, ...]  # From deep shade to full light.
    leaf_width: float  # As a share of its length.
    bark: str
    grass: str
    petals: tuple[str, ...]
    sway: float  # Of the trunk.
    ornament: Callable[[Svg, random.Random, float, float], None]


@dataclass
class Joint:
    at: Point
    parent: "Joint | None" = None
    children: list["Joint"] = field(default_factory=list)

    def grow(self, to: Point) -> "Joint":
        self.children.append(Joint(to, self))
        return self.children[-1]

    def load(self) -> int:
        return 1 + sum(child.load() for child in self.children)

    def direction(self) -> Point:
        if not self.parent:
            return 0, -1
        length = math.dist(self.at, self.parent.at)
        return (self.at[0] - self.parent.at[0]) / length, (self.at[1] - self.parent.at[1]) / length


def perches(scene: int) -> list[tuple[int, Point]]:
    """The stage at which each perch appears, and its place in the picture."""
    with (ROOT / "resources/art/butterfly/perches.csv").open() as table:
        rows = [row for row in csv.DictReader(table) if int(row["scene"]) == scene]
    return [
        (int(r["stage"]), (ORIGIN[0] + UNIT * float(r["x"]), ORIGIN[1] - UNIT * float(r["y"]))) for r in rows
    ]


def _blossom(art: Svg, x: float, y: float, radius: float, colour: str, turn: float = 0) -> None:
    with art.placed(x, y, radius / 10, turn):
        for petal in range(5):
            art.path("M0 0C-7 -4 -5 -10 0 -10S7 -4 0 0Z", colour, transform=f"rotate({petal * 72})")
        art.circle(0, 0, 2.4, "#FFC23C")


def _peaches(art: Svg, chance: random.Random, x: float, y: float) -> None:
    for _ in range(3):
        _blossom(
            art, x + chance.uniform(-62, 62), y - chance.uniform(0, 85), chance.uniform(7, 11), "#FFFDF0", x
        )
    if chance.random() < 0.5:
        art.circle(
            x + 22, y + 4, 13, art.radial("#FFE9A0", "#FFA84C", "#F0643C", centre=(0.35, 0.3), radius=0.75)
        )


def _wisteria(art: Svg, chance: random.Random, x: float, y: float) -> None:
    for out in (-38, 4, 40):
        florets = chance.randint(6, 13)
        for floret in range(florets):
            left = 1 - floret / florets
            colour = mix("#FFF0FA", "#B884F0", left * chance.uniform(0.6, 1))
            art.ellipse(x + out + (floret % 2 - 0.5) * 11 * left, y + floret * 7.5, 3 + 6 * left, 6, colour)


def _star_lantern(art: Svg, chance: random.Random, x: float, y: float) -> None:
    for _ in range(3):
        art.circle(x + chance.uniform(-60, 60), y - chance.uniform(0, 90), chance.uniform(2, 3.6), "#F0FFFC")
    if chance.random() < 0.6:
        x, drop = x + chance.uniform(-35, 35), chance.uniform(25, 70)
        art.line(f"M{x:.0f} {y:.0f}v{drop:.0f}", "#CFFFF4", 1.4, stroke_opacity=0.7)
        art.glow(x, y + drop, 52, 52, "#FFE48C", 0.7)
        with art.placed(x, y + drop, 0.68, chance.uniform(-20, 20)):
            art.path(STAR, "#FFF4B8")


STYLES = (
    Style(("#14573A", "#1F7440", "#339444", "#58B44A", "#8ED254", "#C6EA74"), 0.3, "#8A5632", "#3F9E48",
          ("#FF8CB8", "#FFD84A", "#FFFFFF"), 34, _peaches),
    Style(("#7A2C74", "#A84490", "#D468AC", "#F094C4", "#FFBEDC", "#FFE4F0"), 0.5, "#5C3850", "#54509C",
          ("#C8A0FF", "#FFC8E4", "#9CD0FF"), -52, _wisteria),
    Style(("#0E2C5C", "#104C78", "#127490", "#1CA0A8", "#48CCBC", "#A0F4DC"), 0.22, "#7C80B8", "#1C7088",
          ("#9CF0FF", "#D0B8FF", "#FFF0A8"), 46, _star_lantern),
)  # fmt: skip


def _leaf(x: float, y: float, angle: float, length: float, width: float) -> str:
    dx, dy = math.cos(angle) * length, math.sin(angle) * length
    nx, ny = -dy * width * 1.6, dx * width * 1.6
    there = f"q{dx / 2 + nx:.0f} {dy / 2 + ny:.0f} {dx:.0f} {dy:.0f}"
    return f"M{x:.0f} {y:.0f}{there}q{-dx / 2 - nx:.0f} {-dy / 2 - ny:.0f} {-dx:.0f} {-dy:.0f}"


def _clump(art: Svg, style: Style, at: Point, radius: float, shades: tuple[str, ...]) -> None:
    """A cushion of leaves, lit from the upper left. It is the same at every stage."""
    chance = random.Random(f"{at}")
    art.ellipse(*at, radius * 0.86, radius * 0.62, shades[0])
    count = int(radius * radius / 52)
    by_shade = [""] * len(shades)
    for index in range(count):
        angle, out = index * GOLDEN_ANGLE, math.sqrt((index + 0.5) / count) * chance.uniform(0.8, 0.95)
        across, down = math.cos(angle) * out, math.sin(angle) * out
        light = 0.5 - 0.5 * down - 0.16 * across + chance.uniform(-0.14, 0.14)
        pointing = math.atan2(down + 0.35, across) + chance.uniform(-0.6, 0.6)
        x, y = at[0] + across * radius, at[1] + down * radius * 0.74 - 6
        length = chance.uniform(0.85, 1.2) * (40 - 44 * style.leaf_width)
        by_shade[min(max(int(light * len(shades)), 0), len(shades) - 1)] += _leaf(
            x, y, pointing, length, style.leaf_width
        )
    for shade, leaves in zip(shades, by_shade):
        art.path(leaves, shade)


def _skeleton(style: Style, crown: list[Point]) -> list[Joint]:
    """A winding trunk, from which each perch is reached by a bough that rises towards it."""
    height = FOOT[1] - min(y for _, y in crown) - 90
    joints = [Joint(FOOT)]
    for step in range(1, int(height / 85) + 1):
        joints.append(
            joints[-1].grow(
                (FOOT[0] + style.sway * math.sin((step - 1) * 0.8) * height / 1000, FOOT[1] - step * 85)
            )
        )
    for x, y in sorted(crown, key=lambda point: math.dist(point, (FOOT[0], FOOT[1] - 250))):

        def effort(joint: Joint) -> float:
            droop = max(0, y + 0.55 * abs(x - joint.at[0]) - joint.at[1])
            return math.dist(joint.at, (x, y)) + 1.6 * droop

        joints.append(min(joints[2:], key=effort).grow((x, y + 20)))
    return joints


def _limb(joint: Joint, start: float, end: float, shift: float) -> str:
    """The outline of the wood from a joint's parent to it, moved sideways by a share of its width."""
    length = math.dist(joint.at, joint.parent.at) / 3
    leaving, arriving = joint.parent.direction(), joint.direction()
    first = tuple(p + d * length for p, d in zip(joint.parent.at, leaving))
    second = tuple(p - d * length for p, d in zip(joint.at, arriving))
    left, right = [], []
    for t in (step / 10 for step in range(11)):
        weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
        slopes = (-((1 - t) ** 2), (1 - t) * (1 - 3 * t), t * (2 - 3 * t), t * t)
        axes = list(zip(joint.parent.at, first, second, joint.at))
        x, y = (sum(w * v for w, v in zip(weights, axis)) for axis in axes)
        dx, dy = (sum(w * v for w, v in zip(slopes, axis)) for axis in axes)
        half = start + (end - start) * t
        nx, ny = -dy / math.hypot(dx, dy) * half, dx / math.hypot(dx, dy) * half
        left.append((x + nx + shift * half, y + ny))
        right.append((x - nx + shift * half, y - ny))
    return polyline(left + right[::-1]) + "Z"


def _wood(art: Svg, style: Style, joints: list[Joint], stage: int) -> None:
    def half_width(joint: Joint) -> float:
        return (2.6 + 0.33 * stage) * joint.load() ** 0.6

    base = half_width(joints[0])
    for share, shift, colour in (
        (1, 0, darken(style.bark, 0.4)),
        (0.72, -0.3, style.bark),
        (0.24, -2, lighten(style.bark, 0.2)),
    ):
        for joint in joints[1:]:
            thickest = joint is max(joint.parent.children, key=Joint.load)
            start = half_width(joint.parent) if thickest else half_width(joint) * 1.35
            art.path(
                _limb(joint, start * share, half_width(joint) * share, shift),
                colour,
                stroke=colour,
                stroke_linejoin="round",
            )
        with art.placed(FOOT[0] + shift * share * base, FOOT[1], base / 50):
            roots = (
                "M-30 -60Q-54 -4 -135 16Q-80 24 -42 8Q-40 26 -56 38Q-10 32 4 12"
                "Q30 32 70 34Q46 20 46 6Q90 22 140 14Q54 -4 30 -60Z"
            )
            art.path(roots, colour, transform=f"scale({share} 1)")


def _tuft(art: Svg, chance: random.Random, x: float, y: float, height: float, colour: str) -> None:
    for shade in (darken(colour, 0.2), lighten(colour, 0.12)):
        angles = (-math.pi / 2 + chance.uniform(-0.9, 0.9) for _ in range(6))
        art.path(
            "".join(
                _leaf(x + chance.uniform(-9, 9), y, a, height * chance.uniform(0.6, 1), 0.09) for a in angles
            ),
            shade,
        )


def _flowering_plant(art: Svg, style: Style, at: Point, colour: str) -> None:
    chance = random.Random(f"{at}")
    x, ground = at[0], at[1] + 88
    art.glow(x, ground, 80, 18, darken(style.grass, 0.6), 0.5)
    for out, up, radius in ((-40, 48, 17), (38, 56, 20), (0, 80, 30)):
        art.line(
            f"M{x:.0f} {ground:.0f}q{out * 0.2:.0f} {-up * 0.6:.0f} {out} {-up}", darken(style.grass, 0.2), 4
        )
        _blossom(art, x + out, ground - up, radius, darken(colour, 0.12), 36)
        _blossom(art, x + out, ground - up, radius * 0.85, colour)
    _tuft(art, chance, x, ground, 52, style.grass)


def tree(style: Style, all_perches: list[tuple[int, Point]], stage: int, scale: float = 1) -> Svg:
    art = Svg(*(round(side * scale) for side in SIZE))
    with art.placed(0, 0, scale):
        _paint_tree(art, style, all_perches, stage)
    return art


def _paint_tree(art: Svg, style: Style, all_perches: list[tuple[int, Point]], stage: int) -> None:
    present = [at for since, at in all_perches if since <= stage]
    crown = sorted((at for at in present if at[1] < LOWEST_BOUGH), key=lambda at: -at[1])
    top, bottom = crown[-1][1], crown[0][1]

    art.glow(FOOT[0], FOOT[1] + 14, 190 + 50 * stage, 36 + 6 * stage, darken(style.grass, 0.7), 0.55)
    art.glow(FOOT[0], (top + bottom) / 2, 280 + 45 * stage, (bottom - top) / 2 + 170, style.leaves[-1], 0.3)
    # The lowest leaves near the trunk are shed as the tree grows, which bares its fork.
    leafy = [(x, y) for x, y in crown if math.hypot((x - FOOT[0]) * 0.9, y - 960) > 34 * stage - 20]
    for x, y in leafy:
        _clump(art, style, (x + (x - FOOT[0]) * 0.06, y - 22), 80 + 4.5 * stage, style.leaves[:3])
    _wood(art, style, _skeleton(style, crown), stage)
    for x, y in crown:
        lit = y < top + (bottom - top) * 0.6 or stage < 2
        radius = 62 + 2.2 * stage if (x, y) in leafy else 38
        _clump(art, style, (x, y + 8), radius, style.leaves[1:] if lit else style.leaves[1:-1])
    for x, y in leafy:
        chance = random.Random(f"{x}{y}")
        if chance.random() < 0.2 + stage / 9:
            style.ornament(art, chance, x, y + 48)

    for at, colour in zip((at for at in present if at not in crown), style.petals):
        _flowering_plant(art, style, at, colour)
    chance = random.Random(stage)
    for out in (-1, -0.55, 0.7, 1.05):
        _tuft(art, chance, FOOT[0] + out * (40 + 16 * stage), FOOT[1] + 14 + 2.5 * stage, 36, style.grass)


def banner(style: Style) -> Svg:
    """The board behind a scene's title, with a spray of its tree at either end."""
    art = Svg(820, 220)
    board = {"x": 70, "width": 680, "height": 132, "rx": 66}
    art.rect(y=54, fill=darken(style.leaves[1], 0.3), **board)
    art.rect(
        y=42, fill=art.linear(style.leaves[3], style.leaves[2]), stroke="#FFF3C4", stroke_width=6, **board
    )
    art.rect(120, 54, 580, 44, WHITE, rx=22, fill_opacity=0.16)
    for x, flip in ((84, False), (736, True)):
        with art.placed(x, 116, flip=flip):
            for index, degrees in enumerate((75, 280, 115, 245, 150, 205, 178)):
                leaf = _leaf(0, 0, math.radians(degrees), 78, 0.24)
                art.path(leaf, style.leaves[2 + index // 2], stroke=style.leaves[1], stroke_width=2.5)
            _blossom(art, 0, 0, 32, lighten(style.petals[0], 0.4))
    return art
