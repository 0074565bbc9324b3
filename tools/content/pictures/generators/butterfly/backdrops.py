"""What lies behind the trees. The middle stays calm, and the ground is level where the tree stands."""

from pictures.landscapes import plants, props, sky, terrain
from pictures.landscapes.scene import Scene


def shangrila() -> Scene:
    s = Scene("#2C7FD0 #62B8EE #BCE6F4 #FFF3D0", "#A9C8DC #9CD070 #4FAE4C #17603A", "#FFFBE0", 1550)
    sky.sun(s, 230, 620, 80)
    sky.wisps(s, 5, (300, 1000), 0.3)
    sky.cloud(s, 1230, 800, 520, 0.8)
    for x, top, half in ((1090, 960, 560), (300, 1080, 520), (700, 1240, 430)):
        terrain.mountain(s, x, top, 1640, half, -0.02, snow=0.42)
    sky.cloud(s, 130, 1480, 620)
    sky.cloud(s, 1330, 1500, 560)
    far = terrain.hill(s, 1600, 22, 0.2, dip=50)
    plants.row(s, plants.pine, far, 30, 64, "#6FB088", "#7CBA8C")
    props.pagoda(s, 1170, far(1170) + 22, 0.8, "#4C6A78")
    terrain.hill(s, 1680, 10, 0.38)
    plants.flowers(s, 120, (1730, 2080), "#FFFFFF", "#FFE066", "#FFB3D1")
    plants.row(s, plants.grass, terrain.hill(s, 2110, 22, 0.68, dip=90), 34, 90, s.tone(0.7))
    plants.flowers(s, 46, (2130, 2390), "#FFFFFF", "#FF9CC8", "#FFD84A")
    plants.frame(s, plants.grass, 2420, 380, s.tone(0.95))
    return s


def vangorn_forest() -> Scene:
    s = Scene("#2E1C5C #5C3A8C #B070A8 #FFD0B0", "#C490B8 #7C64A4 #463C80 #1A1644", "#FFE8D0", 1650)
    s.light_x = 400
    s.glow(720, 1400, 900, 700, s.light, 0.55)
    stands = (
        (-0.15, 1630, 22, (70, 210, 350, 500, 950, 1090, 1230, 1380)),
        (0.15, 1680, 44, (130, 330, 1130, 1330)),
    )
    for depth, y, width, places in stands:
        for x in places:
            plants.trunk(s, x, y, width, s.vertical(-y * 100 / width, 0, s.tone(0.72), s.tone(depth)))
        plants.row(s, plants.bush, terrain.hill(s, y - 20, 12, depth + 0.05), 16, 60, s.tone(depth + 0.1))
    sky.sunbeams(s, 200, 0, (-38, -6), 0.13)
    sky.mist(s, 1660, 0.35)
    terrain.hill(s, 1700, 8, 0.36)
    plants.flowers(s, 90, (1750, 2080), "#FFC8E4", "#D8C0FF", "#FFFFFF")
    plants.canopy(s, 130, s.tone(0.7), s.tone(0.9))
    plants.row(s, plants.grass, terrain.hill(s, 2120, 20, 0.72, dip=110), 30, 110, s.tone(0.74))
    for x, y, height in ((190, 2060, 120), (280, 2090, 70), (1250, 2070, 140), (1160, 2100, 80)):
        plants.mushroom(s, x, y, height, "#FF9CD0")
    plants.frame(s, plants.grass, 2420, 380, s.tone(0.97))
    sky.fireflies(s, 26, (1300, 2250), "#FFE0A8")
    return s


def _standing_stone(s: Scene, x: float, y: float, size: float, rune: str) -> None:
    with s.placed(x, y, size, turn=s.between(-6, 6)):
        s.path("M-42 6L-36 -150Q-10 -196 26 -168L44 6Z", s.linear(s.tone(0.1), s.tone(0.62), end=(1, 0.6)))
        s.glow(0, -90, 70, 90, "#6CFFE8", 0.4)
        s.line(rune, "#B8FFF4", 6)


def star_runeland() -> Scene:
    s = Scene("#080A30 #141C58 #2C3484 #5C7CB8", "#5478B0 #2A5884 #183860 #081430", "#E0F4FF", 1600)
    sky.milky_way(s)
    sky.stars(s, 340, 1500)
    sky.aurora(s, 1250, -0.16, "#52F5C8", "#7A5CE8")
    sky.moon(s, 240, 520, 62, crescent=True)
    sky.shooting_star(s, 1080, 520)
    terrain.mountains(s, (1370, 1480), 1680, 0.08, snow=0.3, count=4)
    plants.row(s, plants.pine, terrain.hill(s, 1660, 12, 0.5, dip=40), 50, 70, s.tone(0.55))
    terrain.hill(s, 1700, 8, 0.36)
    _standing_stone(s, 215, 1760, 1.05, "M0 -90a6 6 0 0 1 12 0a13 13 0 0 1 -26 0a20 20 0 0 1 38 -8")
    _standing_stone(s, 1225, 1770, 1.2, "M10 -124a30 30 0 1 0 0 58a36 36 0 0 1 0 -58Z")
    _standing_stone(s, 70, 1900, 1.4, "M0 -132L20 -92L0 -52L-20 -92Z")
    plants.flowers(s, 70, (1760, 2080), "#9CF0FF", "#C8B8FF")
    plants.row(s, plants.grass, terrain.hill(s, 2120, 20, 0.76, dip=100), 30, 110, s.tone(0.78))
    plants.frame(s, plants.grass, 2420, 380, s.tone(1))
    sky.fireflies(s, 34, (1500, 2300), "#9CFFF0")
    return s


SCENES = (shangrila, vangorn_forest, star_runeland)
