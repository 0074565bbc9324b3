"""The pupas and the twigs that they hang from. The two pictures of a type lie exactly on each other."""

from dataclasses import dataclass

from pictures.colour import WHITE, darken, lighten
from pictures.svg import Svg

SIZE = (512, 512)


@dataclass(frozen=True)
class Look:
    outline: str  # Around the point that it hangs from.
    colour: str
    beads: str
    leaf: str


LOOKS = (
    Look(
        "M0 0C60 8 112 80 114 190C116 300 60 384 0 388C-60 384 -116 300 -114 190C-112 80 -60 8 0 0Z",
        "#6CD048",
        "#FFE04C",
        "#2F9C58",
    ),
    Look(
        "M0 0C40 10 84 70 96 140L124 196Q100 320 0 392Q-100 320 -124 196L-96 140C-84 70 -40 10 0 0Z",
        "#FFB02C",
        "#FFFBE0",
        "#78B838",
    ),
    Look(
        "M0 0C30 30 118 130 118 240C118 320 50 350 0 394C-50 350 -118 320 -118 240C-118 130 -30 30 0 0Z",
        "#B474F4",
        "#8CF4FF",
        "#20A8A0",
    ),
)


def pupa(look: Look) -> Svg:
    art = Svg(*SIZE)
    dark = darken(look.colour, 0.5)
    with art.placed(256, 104):
        art.line("M0 -26V6", dark, 16)
        art.path(
            look.outline,
            art.linear(lighten(look.colour, 0.55), look.colour, darken(look.colour, 0.25), end=(1, 0.5)),
        )
        with art.group(clip_path=art.clip(look.outline)):
            art.line("".join(f"M-130 {y}q130 56 260 0" for y in (30, 72, 114)), dark, 7, stroke_opacity=0.4)
            for side in (-1, 1):
                art.line(
                    f"M{side * 120} 200Q{side * 20} 240 0 390"
                    f"M{side * 110} 270Q{side * 50} 290 {side * 20} 350",
                    dark,
                    6,
                    stroke_opacity=0.35,
                )
            girdle = "M-130 160q130 62 260 0"
            art.line(girdle, dark, 30)
            art.line(girdle, look.beads, 19, stroke_dasharray="0 30")
            art.glow(-52, 130, 44, 130, WHITE, 0.7)
        art.line(look.outline, dark, 13)
    return art


def stalk(look: Look) -> Svg:
    art = Svg(*SIZE)
    for x, y, turn, size in (
        (150, 70, 128, 1.3),
        (380, 62, 48, 1.35),
        (360, 62, -24, 1),
        (170, 70, -152, 0.9),
    ):
        with art.placed(x, y, size, turn):
            fill = art.linear(lighten(look.leaf, 0.35), look.leaf)
            art.path(
                "M0 0Q44 -46 112 0Q44 46 0 0Z",
                fill,
                stroke=darken(look.leaf, 0.45),
                stroke_width=7,
                stroke_linejoin="round",
            )
            art.line("M8 0H80", darken(look.leaf, 0.3), 4)
    for colour, width in (("#4C2C1C", 34), ("#A06C3C", 18)):
        art.line("M84 58Q170 82 256 74T430 66", colour, width)
    return art
