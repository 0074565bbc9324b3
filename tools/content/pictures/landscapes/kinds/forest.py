"""Woods, seen from above and from within."""

from pictures.landscapes import plants, props, sky, terrain
from pictures.landscapes.scene import Scene


def misty_pines() -> Scene:
    s = Scene("#1B4F66 #3F8490 #94C2B4 #F0F0D2", "#A3C6B8 #5A988E #2A6264 #0C2C36", horizon=1350)
    sky.sun(s, 1000, 1020, 90)
    sky.wisps(s, 5, (420, 1000), 0.28)
    terrain.ridge(s, 1220, 70, 0.1)
    for layer, size in enumerate((50, 80, 125, 190, 280)):
        depth, y = 0.14 + layer * 0.17, 1340 + layer * 150 + layer**2 * 12
        slope = terrain.ridge(s, y, 30, depth, tilt=90 if layer % 2 else -90)
        plants.row(s, plants.pine, slope, 6500 // size, size, s.tone(depth))
        sky.mist(s, y + 130, 0.42 - depth * 0.35)
    plants.frame(s, plants.pine, 2450, 1000, s.tone(1))
    sky.birds(s, 380, 1050, 5, s.tone(0.5))
    return s


def autumn_woods() -> Scene:
    s = Scene("#25608C #5A9CB8 #C5D2BC #FFE4A8", "#D9B48C #D6963E #A2562A #4A2220")
    sky.sun(s, 700, 1170, 95)
    sky.cloud(s, 250, 1150, 520, 0.7)
    sky.wisps(s, 5, (450, 1050), 0.3)
    terrain.ridge(s, 1360, 60, -0.1)
    plants.row(s, plants.bush, terrain.hill(s, 1480, 30, 0.1), 44, 55, "#E6B070", "#DD9868", "#D9BC78")
    leaves = ("#F2A72E", "#E4702A", "#CC4630", "#EFC23E")
    plants.row(s, plants.tree, terrain.hill(s, 1640, 20, 0.3), 18, 190, *leaves)
    terrain.trail(s, 740, 1670, 620, s.linear("#F7D89C", "#B9783E"))
    stand = ((430, 1820, 300), (1040, 1850, 340), (170, 2060, 680), (1300, 2140, 780))
    for (x, y, height), colour in zip(stand, leaves):
        plants.tree(s, x, y, height, colour)
    plants.frame(s, plants.bush, 2440, 300, "#8E3424")
    sky.flakes(s, 70, "#F7B23B", (1100, 2400))
    return s


def deer_glade() -> Scene:
    s = Scene("#12423E #2A7558 #7DB870 #EEF2A8", "#A6CC84 #56995C #256048 #0B2C2A", "#FBFFC8", 1650)
    s.light_x = 900
    s.glow(760, 1400, 700, 650, s.light, 0.7)
    stands = (
        (-0.1, 1680, 26, (90, 250, 400, 540, 930, 1060, 1200, 1370)),
        (0.28, 1760, 52, (170, 440, 1030, 1300)),
    )
    for depth, y, width, places in stands:
        for x in places:
            plants.trunk(s, x, y, width, s.vertical(-y * 100 / width, 0, s.tone(0.75), s.tone(depth)))
        plants.row(s, plants.bush, terrain.hill(s, y - 20, 15, depth + 0.05), 16, 60, s.tone(depth + 0.1))
    sky.sunbeams(s, 1150, 100, (2, 36))
    glade = terrain.hill(s, 1810, 12, 0.45)
    props.deer(s, 800, glade(800) + 20, 1.5, s.tone(0.85))
    terrain.hill(s, 2080, 25, 0.72, dip=70)
    for x in (170, 1290):
        plants.trunk(s, x, 2200, 150, s.tone(0.92))
    plants.canopy(s, 330, s.tone(0.66), s.tone(0.85))
    plants.row(s, plants.grass, terrain.hill(s, 2300, 20, 1, dip=100), 26, 200, s.tone(1))
    sky.fireflies(s, 20, (1200, 2100), s.light)
    return s


def bamboo_grove() -> Scene:
    s = Scene("#17564A #3A8C62 #93C878 #F2F5BC", "#B4D690 #6CB060 #2F7A4A #103A30", "#FCFFD8", 1750)
    s.glow(720, 1450, 640, 700, s.light, 0.6)
    for x in range(20, 1440, 92):
        with s.group(opacity=0.28):
            plants.bamboo(s, x + s.between(-25, 25), 1850, 15, s.tone(0.35))
    terrain.hill(s, 1780, 15, 0.1)
    props.pagoda(s, 730, 1790, 1.5, s.tone(0.5))
    sky.mist(s, 1790)
    plants.row(s, plants.grass, terrain.hill(s, 1880, 15, 0.38), 24, 70, s.tone(0.42))
    terrain.trail(s, 720, 1890, 640, s.linear("#E8EAB0", "#7C9A62"))
    for x in (120, 290, 420, 1040, 1170, 1340):
        plants.bamboo(s, x, 2020, 32, s.tone(0.52))
        plants.grass(s, x, 2030, 120, s.tone(0.6))
    sky.sunbeams(s, 200, 0, (-36, -6), 0.14)
    for x in (50, 210, 1250, 1400):
        plants.bamboo(s, x, 2450, 58, s.tone(0.78))
    plants.frame(s, plants.grass, 2420, 400, s.tone(0.95))
    return s


def birch_wood() -> Scene:
    s = Scene("#2C6272 #5C9C98 #BCD4A4 #FFF0B4", "#DCD48C #ADB450 #66853C #2A4428", horizon=1650)
    sky.sun(s, 740, 1330, 80)
    plants.row(s, plants.bush, terrain.hill(s, 1640, 15, 0), 24, 120, "#E6DA94", "#D6D48C")
    for x in (60, 200, 330, 480, 960, 1090, 1240, 1380):
        plants.birch(s, x, 1760, 24, "#DDE2BE")
    plants.row(s, plants.bush, terrain.hill(s, 1750, 15, 0.25), 14, 60, "#E2C04A", "#B8BC50")
    terrain.hill(s, 1950, 25, 0.48)
    for x, y, width in ((390, 2010, 44), (1060, 2040, 48), (210, 2230, 84), (1260, 2280, 92), (40, 2120, 60)):
        plants.birch(s, x, y, width, "#F7F3E2")
        plants.grass(s, x, y + 14, width * 2.2, s.tone(0.7))
    plants.canopy(s, 380, "#B98E24", "#86701F", "#555A24")
    plants.row(s, plants.grass, terrain.hill(s, 2330, 20, 0.9), 30, 140, s.tone(0.92))
    plants.flowers(s, 70, (1980, 2350), "#FFFFFF", "#B9A2F5")
    sky.flakes(s, 50, "#F5CE48", (700, 2200))
    return s


def firefly_hollow() -> Scene:
    s = Scene("#0C1438 #172C62 #1F5C88 #52B4B4", "#3C94A4 #22608A #16366A #080F2E", "#DFFFF4", 1700)
    sky.stars(s, 90)
    sky.moon(s, 760, 1080, 80)
    plants.row(s, plants.pine, terrain.hill(s, 1690, 20, 0), 26, 300, s.tone(0.02), s.tone(0.1))
    sky.mist(s, 1720, 0.4)
    for x in (110, 370, 1090, 1330):
        plants.trunk(s, x, 1850, 60, s.tone(0.55))
    plants.row(s, plants.bush, terrain.hill(s, 1840, 20, 0.45), 12, 90, s.tone(0.5))
    terrain.trail(s, 740, 1870, 560, s.linear("#6CD0CC", "#1A4C84"))
    for x in (130, 1330):
        plants.trunk(s, x, 2230, 170, s.tone(0.92))
    plants.canopy(s, 330, s.tone(0.72), s.tone(0.92))
    plants.row(s, plants.grass, terrain.hill(s, 2310, 20, 1, dip=140), 24, 160, s.tone(1))
    for x, y, height in (
        (270, 2210, 150),
        (370, 2250, 90),
        (1170, 2220, 180),
        (1060, 2260, 100),
        (1010, 1930, 55),
    ):
        plants.mushroom(s, x, y, height, "#4FD8F0" if x < 720 else "#D98CFF")
    sky.fireflies(s, 64, (1150, 2250))
    return s
