"""Open country."""

from pictures.landscapes import plants, props, sky, terrain
from pictures.landscapes.scene import Scene


def windmill_hill() -> Scene:
    s = Scene("#1A64BC #3E9CE4 #92D4F4 #F2F8DC", "#A4CEB0 #8CCB58 #43A048 #175C3A", "#FFFCE0")
    sky.sun(s, 280, 880, 75)
    sky.wisps(s, 3, (400, 800), 0.24)
    sky.cloud(s, 470, 1340, 760)
    sky.cloud(s, 1250, 1020, 440, 0.7)
    terrain.ridge(s, 1450, 40, -0.02)
    plants.row(s, plants.tree, terrain.hill(s, 1540, 30, 0.2), 9, 70, "#5CAA68")
    knoll = terrain.hill(s, 1640, 25, 0.36, tilt=-90)
    props.windmill(s, 1040, knoll(1040) + 25, 1.35)
    plants.tree(s, 250, knoll(250) + 50, 300, "#3E9C4C")
    terrain.hill(s, 1880, 35, 0.52, tilt=60)
    plants.row(s, plants.grass, terrain.hill(s, 2140, 30, 0.74), 34, 80, s.tone(0.76))
    plants.flowers(s, 150, (1940, 2380), "#FFFFFF", "#FFE05C", "#FF7A7A")
    return s


def violet_dusk() -> Scene:
    s = Scene("#35298C #7E429E #D2609E #FFC48C", "#D88C94 #9A5E88 #533670 #1B1548", "#FFF2D8", 1420)
    sky.stars(s, 90, 700)
    sky.sun(s, 1020, 1090, 125)
    sky.wisps(s, 7, (420, 1200), 0.33)
    terrain.mountain(s, 110, 1200, 1600, 620, -0.02)
    terrain.mountain(s, 930, 1140, 1640, 800, 0.08)
    terrain.ridge(s, 1540, 60, 0.26)
    for y, depth, size, tilt in ((1720, 0.46, 70, -50), (1920, 0.68, 150, 40)):
        plants.row(s, plants.pine, terrain.ridge(s, y, 35, depth, tilt), 4600 // size, size, s.tone(depth))
    terrain.hill(s, 2150, 20, 0.92, dip=90)
    plants.frame(s, plants.pine, 2230, 700, s.tone(1))
    for x, y, nearness in s.scatter(260, (2250, 2460)):
        plants.lavender(
            s,
            x,
            y + s.between(-40, 40),
            70 + 110 * nearness,
            s.random.choice(("#5B3F9E", "#47338A", "#7350B4")),
        )
    sky.fireflies(s, 16, (1850, 2300), "#FFD9A0")
    sky.birds(s, 330, 1060, 4, s.tone(0.5))
    return s


def balloon_valley() -> Scene:
    s = Scene("#2A52A4 #5C8CDC #D8B8DC #FFDCA8", "#C4BCB4 #9CB870 #4F9058 #1C4C40")
    sky.sun(s, 620, 1320, 90)
    sky.wisps(s, 6, (450, 1250), 0.35)
    terrain.ridge(s, 1440, 50, -0.05, dip=70)
    sky.mist(s, 1540)
    for y, depth, size, tilt in ((1580, 0.2, 34, 30), (1720, 0.38, 60, -50), (1920, 0.56, 100, 60)):
        plants.row(s, plants.tree, terrain.hill(s, y, 30, depth, tilt), 12, size, s.tone(depth + 0.22))
    plants.row(s, plants.grass, terrain.hill(s, 2200, 25, 0.85, dip=110), 40, 110, s.tone(0.86))
    plants.flowers(s, 60, (2200, 2390), "#FFE9B0", "#FFB36B")
    props.balloon(s, 790, 1180, 0.35, "#8A5CE0", "#FFE8F0")
    props.balloon(s, 330, 1260, 0.85, "#18A8A8", "#FFF4D8")
    props.balloon(s, 1090, 1440, 1.6, "#EE4C54", "#FFD05C")
    props.balloon(s, 520, 1520, 0.3, "#F58A30", "#FFF4D8")
    return s


def tulip_fields() -> Scene:
    s = Scene("#2458A8 #5494D8 #AED2EC #FFEEDC", "#A8C4BC #70AC68 #3A8848 #17482E", horizon=1560)
    sky.sun(s, 1080, 1150, 80)
    sky.wisps(s, 4, (420, 1000), 0.28)
    sky.cloud(s, 860, 1490, 820, 0.8)
    sky.cloud(s, 170, 1100, 440, 0.65)
    plants.row(s, plants.bush, lambda x: 1560, 36, 48, s.tone(0.12), s.tone(0.22))
    props.windmill(s, 370, 1572, 1.1)
    props.windmill(s, 1130, 1570, 0.45)
    plants.tulip_rows(s, 1566, ("#F5405C", "#FFD23C", "#FF8CC0", "#A468E8", "#FF8A38"))
    return s


def cypress_hills() -> Scene:
    s = Scene("#3C5488 #8488A8 #E4B494 #FFE29C", "#DCB88C #DDB048 #96923A #3E4C28", "#FFF2C0")
    sky.sun(s, 380, 1230, 115)
    sky.wisps(s, 7, (450, 1200), 0.4)
    terrain.ridge(s, 1400, 45, -0.1)
    plants.row(s, plants.cypress, terrain.hill(s, 1510, 30, 0.1), 9, 60, "#9C9460")
    knoll = terrain.hill(s, 1620, 12, 0.3, tilt=-70)
    plants.row(s, plants.cypress, knoll, 7, 220, "#3E5C34", across=(760, 1320))
    props.cabin(s, 1000, knoll(1000) + 40, 0.9, "#F7DCA8", "#B8502E")
    terrain.hill(s, 1840, 30, 0.48, tilt=50)
    terrain.hill(s, 2100, 30, 0.68, tilt=-40)
    terrain.trail(s, 950, knoll(1000) + 44, 420, s.linear("#FFEAB8", "#C9A060"))
    for x, y, height in ((470, 1860, 250), (330, 1960, 360), (180, 2120, 540), (1290, 2220, 620)):
        plants.cypress(s, x, y, height, "#2A482C")
    plants.flowers(s, 70, (2130, 2390), "#E8402E", "#F25C3C")
    return s


def rainbow_meadow() -> Scene:
    s = Scene("#2C5C94 #4C90BC #92CCD8 #E8F6DC", "#94C0C0 #74C070 #349858 #12503C", "#FFFCE8")
    sky.wisps(s, 4, (380, 800), 0.24)
    sky.rainbow(s, 760, 1640, 740)
    terrain.mountains(s, (1340, 1440), 1680, 0, count=4)
    sky.cloud(s, 130, 1480, 560)
    sky.cloud(s, 1370, 1450, 520)
    plants.row(s, plants.pine, terrain.hill(s, 1640, 25, 0.25), 30, 70, s.tone(0.55))
    field = terrain.hill(s, 1790, 25, 0.4, tilt=40)
    plants.tree(s, 1150, field(1150) + 50, 440, "#2F9450")
    props.deer(s, 400, field(400) + 40, 0.7, "#8A5632")
    terrain.hill(s, 2040, 30, 0.66, tilt=-50)
    plants.flowers(s, 190, (1900, 2380), "#FFFFFF", "#FF9CC8", "#B99CFF", "#FFE05C")
    plants.frame(s, plants.grass, 2420, 300, s.tone(0.95))
    return s
