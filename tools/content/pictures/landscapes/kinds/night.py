"""Moon, stars and lamplight."""

from pictures.landscapes import plants, props, sky, terrain, water
from pictures.landscapes.scene import Scene


def full_moon() -> Scene:
    s = Scene("#0B1238 #182C68 #2C549C #6C9CD0", "#4F7CB8 #2E5090 #19305F #080F2A", "#F4F6E4")
    sky.stars(s, 260)
    sky.moon(s, 900, 1090, 190)
    sky.wisps(s, 4, (950, 1330), 0.3)
    terrain.ridge(s, 1430, 70, 0.15)
    for y, depth, size, tilt in ((1600, 0.28, 70, -70), (1820, 0.52, 130, -60)):
        plants.row(s, plants.pine, terrain.ridge(s, y, 35, depth, tilt), 5000 // size, size, s.tone(depth))
        sky.mist(s, y + 140, 0.2)
    terrain.crag(s, [(-60, 1600), (250, 1590), (520, 1580), (400, 1740), (420, 2300), (-60, 2300)], 0.8)
    props.deer(s, 360, 1604, 1.15, s.tone(0.95))
    plants.row(s, plants.pine, terrain.hill(s, 2220, 30, 1), 16, 400, s.tone(1))
    return s


def aurora() -> Scene:
    s = Scene("#080F30 #0F2250 #124468 #2C8C8C", "#3E7C9C #27507C #152E54 #071228", "#C4F5EA", 1550)
    sky.stars(s, 280, 1450)
    sky.aurora(s, 880, 0.22, "#38C8D8", "#7A4CE0")
    sky.aurora(s, 1170, -0.25, "#52F5A8", "#3C8CE0")
    terrain.mountains(s, (1320, 1450), 1690, 0.3, snow=0.45, count=4)
    plants.row(s, plants.pine, terrain.hill(s, 1670, 5, 0.75, dip=40), 70, 70, s.tone(0.8))
    water.lake(s, 1684, "#081C3C")
    terrain.hill(s, 2350, 15, 1, dip=150)
    plants.frame(s, plants.pine, 2370, 760, s.tone(1))
    return s


def starry_camp() -> Scene:
    s = Scene("#0A0C2E #1A1A56 #3A2C7C #A0609C", "#64488E #3C3070 #221E4C #0C0B24", "#E8D8FF", 1550)
    sky.milky_way(s)
    sky.stars(s, 300, 1450)
    sky.shooting_star(s, 330, 720)
    terrain.mountains(s, (1330, 1460), 1750, 0.15, count=4)
    plants.row(s, plants.pine, terrain.hill(s, 1740, 20, 0.55), 44, 150, s.tone(0.6))
    terrain.hill(s, 1830, 10, 0.72)
    props.camp(s, 480, 1900, 1.25)
    terrain.hill(s, 2260, 20, 1, dip=80)
    plants.row(s, plants.pine, lambda x: 2200, 4, 900, s.tone(1), across=(1130, 1480))
    plants.pine(s, 50, 2300, 900, s.tone(1))
    return s


def moonlit_sea() -> Scene:
    s = Scene("#071634 #0F3060 #1A5C88 #4C9CB0", "#2E6C90 #1A466C #102C4C #06142A", "#FFF6D4", 1500)
    sky.stars(s, 240)
    sky.moon(s, 760, 1160, 130)
    sky.cloud(s, 1130, 1420, 720, 0.3)
    sky.cloud(s, 170, 1470, 620, 0.3)
    water.sea(s, 1500, "#2C7C9C", "#124068", "#071A3A")
    water.glitter(s, (1505, 2250))
    props.sailboat(s, 1100, 1690, 1.5, "#C4DCE4")
    terrain.hill(s, 2330, 15, 1, tilt=170)
    for x, height in ((10, 960), (170, 560)):
        plants.palm(s, x, 2250, height, s.tone(1))
    return s


def crescent_dunes() -> Scene:
    s = Scene("#120E3A #2A2070 #5A3C9C #C078B0", "#9A6CB8 #6A4CA4 #3C2E7C #181444", "#FFEBC8", 1500)
    sky.stars(s, 340, 1400)
    sky.moon(s, 940, 990, 135, crescent=True)
    sky.shooting_star(s, 300, 880)
    terrain.dune(s, 1120, 1400, 0, 0.8)
    terrain.dune(s, 380, 1440, 0.15, 0.9)
    terrain.hill(s, 1690, 10, 0.35)
    for x, height in ((1130, 340), (1230, 250)):
        plants.palm(s, x, 1730, height, s.tone(0.95))
    props.camp(s, 930, 1740, 0.6)
    props.caravan(s, 250, 1698, 0.8, s.tone(0.95))
    terrain.dune(s, 330, 1830, 0.52, 1.2)
    terrain.dune(s, 1150, 2080, 0.76, 1.4)
    return s


def sky_lanterns() -> Scene:
    s = Scene("#140F38 #32195C #70286C #D8606C", "#8C4078 #582A68 #321A4C #140C28", "#FFD9A8", 1600)
    sky.stars(s, 130, 1000)
    terrain.ridge(s, 1470, 70, 0.22)
    shore = terrain.ridge(s, 1630, 20, 0.52, dip=130)
    props.pagoda(s, 1090, shore(1090) + 20, 1.15, s.tone(0.85))
    plants.row(s, plants.bush, lambda x: 1675, 30, 55, s.tone(0.62))
    for x, y, nearness in s.scatter(48, (1500, 560)):
        props.lantern(s, x, y, s.between(0.18, 0.4) + 0.5 * nearness * abs(x - 720) / 720)
    water.lake(s, 1680, "#1C1040")
    props.rowing_boat(s, 400, 1880, 1.2, s.tone(1))
    for x, y, nearness in s.scatter(9, (1800, 2300)):
        props.lantern(s, x, y, 0.45 + 0.6 * nearness)
    return s
