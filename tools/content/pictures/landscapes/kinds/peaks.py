"""Mountain country."""

from pictures.landscapes import plants, props, sky, terrain, water
from pictures.landscapes.scene import Scene


def pine_ridge() -> Scene:
    s = Scene("#1B62B4 #3D9BDB #7CCBE6 #FBF0CC", "#93BCCB #4F9A98 #22666A #0C343E")
    sky.sun(s, 330, 1090, 105)
    sky.wisps(s, 4, (420, 950), 0.3)
    sky.cloud(s, 1180, 1190, 640)
    terrain.mountains(s, (1150, 1280), 1600, -0.1)
    terrain.mountain(s, 800, 1010, 1680, 820, 0.16, snow=0.3)
    terrain.mountain(s, 150, 1210, 1720, 640, 0.24, snow=0.16)
    sky.mist(s, 1620, 0.3)
    for y, depth, size, tilt in ((1650, 0.38, 60, -70), (1830, 0.56, 120, 90), (2060, 0.76, 210, -50)):
        plants.row(s, plants.pine, terrain.ridge(s, y, 40, depth, tilt), 5200 // size, size, s.tone(depth))
    terrain.hill(s, 2290, 20, 1, dip=90)
    plants.frame(s, plants.pine, 2320, 800, s.tone(1))
    return s


def amber_summit() -> Scene:
    s = Scene("#5B3472 #B9566A #F2925A #FFDD94", "#E9A070 #B85F58 #6C3450 #2A1735", "#FFF0BE")
    sky.sun(s, 1010, 1200, 135)
    sky.wisps(s, 7, (450, 1200))
    terrain.ridge(s, 1390, 60, -0.05)
    terrain.mountain(s, 450, 960, 1750, 860, 0.42, snow=0.22)
    for y, width in ((1610, 640), (1760, 820)):
        for x in range(0, 1500, 360):
            sky.cloud(s, x + s.between(-60, 60), y + s.between(-30, 30), width, 0.92)
        sky.mist(s, y + 20, 0.7)
    terrain.mountain(s, 1250, 1490, 2200, 760, 0.62)
    terrain.ridge(s, 1980, 70, 0.75, tilt=130)
    plants.row(s, plants.pine, terrain.ridge(s, 2230, 40, 1, dip=130), 20, 230, s.tone(1))
    sky.birds(s, 880, 1010, 4, s.tone(0.6))
    return s


def jade_pillars() -> Scene:
    s = Scene("#14616C #35968F #8FCDB0 #F1F3D0", "#9CCBB4 #54A08C #256A66 #0D353C")
    sky.sun(s, 800, 980, 115)
    sky.wisps(s, 4, (500, 1000), 0.3)
    terrain.ridge(s, 1560, 60, -0.12)
    layers = (
        (0.1, 70, ((130, 1120), (440, 1180), (680, 1260), (930, 1150), (1310, 1080))),
        (0.36, 95, ((290, 1080), (590, 1400), (1130, 1190))),
        (0.68, 135, ((60, 1330), (1010, 1560), (1370, 1380))),
    )
    for depth, half, spires in layers:
        for x, top in spires:
            terrain.pillar(s, x, top, 2400, half * 1.25, depth)
            for out in (-0.55, 0.6, 0):
                plants.bush(s, x + half * out, top + 40 + 45 * abs(out), half * 0.6, s.tone(depth + 0.1))
        sky.mist(s, 1750 + depth * 600, 0.75 - depth * 0.5)
        sky.mist(s, 1900 + depth * 600, 0.75 - depth * 0.5)
    props.pagoda(s, 1010, 1545, 0.9, s.tone(0.9))
    plants.row(s, plants.bush, terrain.hill(s, 2330, 30, 0.95, dip=130), 16, 170, s.tone(0.85), s.tone(0.95))
    sky.birds(s, 520, 1120, 5, "#FFFFFF")
    return s


def alpenglow() -> Scene:
    s = Scene("#141B55 #31398C #7A62B4 #F0A5B8", "#8878BC #4F4C9A #2A2D6C #10143A", "#FFC2B4")
    sky.stars(s, 140, 1000)
    sky.moon(s, 260, 800, 52, crescent=True)
    sky.wisps(s, 3, (900, 1150), 0.3)
    terrain.mountains(s, (1170, 1290), 1700, 0, snow=0.4)
    terrain.mountain(s, 880, 900, 1800, 760, 0.25, snow=0.52)
    terrain.mountain(s, 340, 1160, 1850, 680, 0.35, snow=0.4)
    sky.mist(s, 1760, 0.25)
    plants.row(s, plants.pine, terrain.ridge(s, 1820, 40, 0.55, dip=140), 70, 80, s.tone(0.55))
    slope = terrain.hill(s, 2010, 30, 0.72, tilt=-80)
    plants.row(s, plants.pine, slope, 16, 200, s.tone(0.8))
    props.cabin(s, 1130, slope(1130) + 70, 0.9, "#5C3B5E", "#8F86C8")
    plants.row(s, plants.pine, terrain.hill(s, 2300, 20, 1, tilt=80), 7, 560, s.tone(1), across=(-30, 480))
    return s


def blossom_peak() -> Scene:
    s = Scene("#33519F #6683CC #C3A9DC #FFDCD8", "#A99DD2 #6F74B8 #444C8E #22275A", "#FFF4EE")
    sky.sun(s, 340, 1130, 85)
    sky.wisps(s, 5, (480, 1100), 0.35)
    terrain.volcano(s, 760, 1010, 1640, 0.35)
    sky.cloud(s, 1220, 1480, 520, 0.8)
    sky.mist(s, 1620)
    blossom = ("#F7B5D0", "#EE9CC2", "#FAD0E0")
    plants.row(s, plants.bush, terrain.hill(s, 1720, 30, 0.35), 40, 55, *blossom)
    slope = terrain.hill(s, 1930, 30, 0.58, tilt=-70)
    props.pagoda(s, 1130, slope(1130), 1.6, s.tone(0.95))
    plants.row(s, plants.tree, slope, 13, 190, *blossom)
    plants.row(s, plants.bush, terrain.hill(s, 2400, 20, 0.95, dip=200), 12, 210, "#C9649F", "#A9508F")
    plants.blossom_bough(s, -20, 1500, -16, 1.1)
    sky.flakes(s, 60, "#FFD3E2", (900, 2400))
    return s


def high_falls() -> Scene:
    s = Scene("#17609E #3C9CCB #93D6DC #EDF7D8", "#8FBFB6 #5B9488 #37686A #12383C")
    sky.sun(s, 250, 880, 75)
    sky.cloud(s, 1080, 1030, 620)
    sky.wisps(s, 3, (400, 800), 0.25)
    terrain.mountains(s, (960, 1090), 1400, -0.05, count=4)
    plants.row(s, plants.pine, lambda x: 1230, 50, 90, s.tone(0.25))
    terrain.crag(s, [(300, 1215), (720, 1225), (1140, 1215), (1140, 2000), (300, 2000)], 0.55)
    water.waterfall(s, 720, 1212, 1900, 105)
    terrain.crag(s, [(-60, 1130), (330, 1160), (570, 1215), (540, 1560), (470, 2000), (-60, 2000)], 0.45)
    terrain.crag(s, [(1500, 1110), (1120, 1170), (870, 1220), (910, 1600), (980, 2000), (1500, 2000)], 0.55)
    for across in ((-30, 540), (900, 1470)):
        plants.row(
            s, plants.bush, lambda x: 1265 - abs(x - 720) * 0.16, 12, 85, "#4FA85F", "#3B935C", across=across
        )
    water.lake(s, 1890, "#0F7F92")
    s.glow(720, 1890, 380, 90, "#FFFFFF", 0.9)
    for x, y, size in ((400, 1940, 110), (1060, 1950, 140), (1190, 1990, 90)):
        terrain.boulder(s, x, y, size, s.tone(0.75))
    plants.frame(s, plants.bush, 2400, 380, "#1B6248")
    return s
