"""Sand, sandstone and dry plains."""

from pictures.landscapes import plants, props, sky, terrain, water
from pictures.landscapes.scene import Scene


def golden_dunes() -> Scene:
    s = Scene("#1A5C9E #3F97C4 #A5D2CE #FFE9B4", "#F8CE8C #F0A850 #CF7434 #7E3A26")
    sky.sun(s, 380, 1080, 100)
    sky.wisps(s, 4, (500, 1100), 0.28)
    for x, y, depth, size in ((250, 1360, -0.1, 0.7), (1080, 1290, 0.08, 0.9), (420, 1520, 0.25, 1)):
        terrain.dune(s, x, y, depth, size)
    terrain.hill(s, 1690, 8, 0.36, tilt=-12)
    props.caravan(s, 860, 1694, 1, s.tone(1))
    terrain.dune(s, 260, 1760, 0.48, 1.2)
    terrain.dune(s, 1130, 1990, 0.66, 1.4)
    return s


def red_mesas() -> Scene:
    s = Scene("#4A2A6C #A8446C #EE7A50 #FFCE80", "#E4906C #C25540 #7A2E3C #2E1428", "#FFE8B0", 1550)
    sky.sun(s, 720, 1370, 115)
    sky.wisps(s, 8, (450, 1300))
    for x, top, half, depth in (
        (560, 1450, 60, -0.1),
        (900, 1420, 26, 0),
        (250, 1190, 150, 0.34),
        (1170, 1130, 105, 0.4),
    ):
        terrain.mesa(s, x, top, 1640 + depth * 150, half, depth)
    plants.row(s, plants.cactus, terrain.hill(s, 1660, 10, 0.3), 8, 55, s.tone(0.6))
    plants.row(s, plants.grass, terrain.hill(s, 1850, 25, 0.52), 14, 50, s.tone(0.72))
    terrain.hill(s, 2170, 30, 0.85, dip=70)
    for x, y, height in ((250, 2200, 600), (1210, 2180, 400)):
        plants.cactus(s, x, y, height, s.tone(1))
        terrain.boulder(s, x + 50, y + 50, 130, s.tone(0.97))
    return s


def oasis() -> Scene:
    s = Scene("#14628C #2FA0B0 #9AD8C4 #FFF0C0", "#F6D49C #EBB068 #B9783E #5E3C26")
    sky.sun(s, 1060, 1010, 90)
    sky.wisps(s, 4, (450, 1050), 0.28)
    terrain.dune(s, 1150, 1330, -0.05, 0.8)
    terrain.dune(s, 380, 1290, 0.12)
    terrain.hill(s, 1620, 15, 0.3)
    for x, height in ((230, 400), (340, 520), (470, 330), (1030, 360), (1170, 480)):
        plants.palm(s, x, 1690, height, "#1F8455")
    plants.row(s, plants.bush, lambda x: 1690, 26, 52, "#3C9C58", "#63B45A", "#2A8455")
    water.lake(s, 1700, "#0A8CA8")
    shore = terrain.hill(s, 2200, 20, 0.55, dip=330)
    for across in ((-30, 380), (1060, 1470)):
        plants.row(s, plants.grass, shore, 8, 190, "#1F6E48", "#2E8A50", across=across)
    return s


def pyramids() -> Scene:
    s = Scene("#2E2668 #77489A #DE7F92 #FFCB92", "#F0AE88 #CE7C6C #84456A #35204A", "#FFE9C0", 1520)
    sky.stars(s, 70, 800)
    sky.sun(s, 330, 1290, 110)
    sky.wisps(s, 6, (650, 1300), 0.35)
    terrain.hill(s, 1540, 15, 0)
    for x, top, base, depth in ((1230, 1320, 1590, 0.08), (820, 1120, 1640, 0.2), (380, 1450, 1670, 0.25)):
        terrain.pyramid(s, x, top, base, depth)
    terrain.hill(s, 1630, 14, 0.25)
    terrain.hill(s, 1800, 6, 0.42)
    props.caravan(s, 230, 1806, 1.05, s.tone(0.95))
    terrain.dune(s, 1130, 1860, 0.55, 1.2)
    terrain.dune(s, 250, 2120, 0.8, 1.3)
    return s


def stone_arch() -> Scene:
    s = Scene("#1C549C #4890CC #A8CFE0 #FFE2BC", "#E6B49C #E08A50 #B4502E #54222A", horizon=1600)
    sky.sun(s, 640, 1440, 70)
    sky.wisps(s, 4, (420, 900), 0.28)
    sky.cloud(s, 1200, 1080, 480, 0.7)
    for x, top, half in ((520, 1560, 60), (900, 1500, 70), (60, 1440, 120), (1420, 1470, 110)):
        terrain.mesa(s, x, top, 1760, half, 0)
    terrain.hill(s, 1740, 12, 0.15)
    outside = [
        (90, 2000),
        (210, 1620),
        (240, 1310),
        (420, 1110),
        (760, 1050),
        (1080, 1140),
        (1220, 1400),
        (1370, 2000),
    ]
    inside = [
        (1010, 2000),
        (1030, 1620),
        (980, 1350),
        (790, 1210),
        (560, 1230),
        (430, 1400),
        (420, 1700),
        (470, 2000),
    ]
    terrain.crag(s, outside + inside, 0.52, strata=True)
    plants.row(s, plants.bush, terrain.hill(s, 1950, 20, 0.5, dip=40), 8, 50, "#7C8A48", "#5F7844")
    terrain.hill(s, 2180, 30, 0.78, tilt=50)
    terrain.boulder(s, 1200, 2290, 200, s.tone(0.92))
    plants.cactus(s, 230, 2280, 380, "#3C5A3E")
    return s


def savanna_sunset() -> Scene:
    s = Scene("#6A1F44 #C23E3C #F58434 #FFD060", "#E68844 #B04E30 #642628 #260F1A", "#FFF0A8", 1600)
    sky.sun(s, 800, 1390, 240)
    sky.wisps(s, 8, (450, 1450), 0.4)
    terrain.ridge(s, 1600, 30, 0.05)
    plants.row(s, plants.acacia, terrain.hill(s, 1670, 10, 0.3), 6, 85, s.tone(0.42))
    plain = terrain.hill(s, 1790, 10, 0.66)
    plants.acacia(s, 300, 1820, 600, s.tone(0.92))
    props.giraffe(s, 1010, plain(1010) + 16, 1.45, s.tone(0.92))
    props.giraffe(s, 1200, plain(1200) + 16, 0.85, s.tone(0.92))
    plants.row(s, plants.grass, plain, 60, 45, s.tone(0.7))
    plants.row(s, plants.grass, terrain.hill(s, 2200, 20, 0.96, dip=60), 44, 190, s.tone(0.97))
    sky.birds(s, 850, 1050, 6, s.tone(0.75))
    return s
