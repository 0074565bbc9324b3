"""Still water and what it reflects."""

from pictures.landscapes import plants, props, sky, terrain, water
from pictures.landscapes.scene import Scene


def mirror_lake() -> Scene:
    s = Scene("#1854A8 #3A8ED8 #8CCBEE #E6F4F2", "#8FB0D6 #5580B4 #23646C #0C3038", "#FFFCF0")
    sky.sun(s, 230, 850, 62)
    sky.wisps(s, 4, (420, 900), 0.28)
    sky.cloud(s, 1190, 1160, 560)
    terrain.mountains(s, (1190, 1300), 1580, 0, snow=0.3)
    terrain.mountain(s, 700, 1010, 1600, 700, 0.28, snow=0.4)
    plants.row(s, plants.pine, terrain.hill(s, 1560, 6, 0.58, dip=50), 90, 80, s.tone(0.6), s.tone(0.68))
    water.lake(s, 1580, "#0C5A8C")
    terrain.hill(s, 2370, 15, 1, dip=200)
    plants.frame(s, plants.pine, 2380, 820, s.tone(0.97))
    terrain.boulder(s, 470, 2380, 130, "#2A4A5C")
    return s


def evening_jetty() -> Scene:
    s = Scene("#33307C #85539E #E8849A #FFD2A0", "#CC8CA8 #8A5A94 #4C3670 #1E1840", "#FFEED0", 1520)
    sky.sun(s, 470, 1320, 100)
    sky.wisps(s, 9, (450, 1280), 0.5)
    terrain.ridge(s, 1420, 55, 0.02)
    terrain.ridge(s, 1500, 30, 0.3, dip=130)
    plants.row(s, plants.pine, terrain.hill(s, 1560, 4, 0.55, dip=50), 70, 60, s.tone(0.55))
    water.lake(s, 1550, "#33286C")
    water.glitter(s, (1560, 2000))
    props.jetty(s, 900, 1760)
    plants.row(s, plants.reed, lambda x: 2360, 7, 520, s.tone(1), across=(0, 340))
    sky.birds(s, 850, 1130, 4, s.tone(0.6))
    return s


def misty_island() -> Scene:
    s = Scene("#2A5578 #5A8CA8 #AEC8CC #F8E8D8", "#AFC4CC #7098AC #3A647C #16324A", "#FFF6E6", 1500)
    sky.sun(s, 980, 1090, 105)
    sky.wisps(s, 5, (480, 1100), 0.3)
    for y, rise, depth in ((1260, 80, 0.14), (1400, 60, 0.26), (1520, 30, 0.38)):
        terrain.ridge(s, y, rise, depth, dip=60)
        sky.mist(s, y + 110)
    props.tower(s, 520, 1540, 1.05, "#E4E0DA", "#B8504E")
    s.path("M200 1640Q300 1520 500 1515T820 1640Z", s.tone(0.68))
    for across in ((260, 450), (600, 770)):
        plants.row(
            s, plants.pine, lambda x: 1530 + ((x - 510) / 32) ** 2, 7, 190, s.tone(0.68), across=across
        )
    plants.row(s, plants.bush, lambda x: 1625, 12, 60, s.tone(0.6), s.tone(0.7), across=(250, 780))
    water.lake(s, 1636, "#2A5C7C")
    sky.mist(s, 1660, 0.28)
    props.rowing_boat(s, 1080, 1800, 1, s.tone(0.9))
    plants.frame(s, plants.reed, 2420, 620, s.tone(1))
    return s


def maple_shore() -> Scene:
    s = Scene("#1F4E86 #4A86B8 #A4C4D4 #FCE8C8", "#A4AECA #7080AC #7A4A3C #301C24")
    sky.sun(s, 1120, 1030, 75)
    sky.cloud(s, 330, 1090, 560, 0.75)
    sky.wisps(s, 3, (420, 850), 0.26)
    terrain.mountains(s, (1100, 1240), 1560, 0.14, snow=0.16, count=3)
    plants.row(
        s, plants.bush, terrain.hill(s, 1500, 15, 0.55, dip=110), 50, 60, "#D9905C", "#C9705C", "#DDB064"
    )
    plants.row(s, plants.pine, lambda x: 1590, 16, 210, "#2C5A50")
    plants.row(s, plants.tree, lambda x: 1596, 20, 170, "#E0522E", "#F08C2A", "#C8302E", "#F2B632")
    s.rect(0, 1604, s.width, 20, s.tone(0.75))
    props.cabin(s, 930, 1612, 0.8, "#F3E2C8", "#5C3A40")
    water.lake(s, 1620, "#173F6A")
    props.rowing_boat(s, 350, 1850, 0.95, "#5C2024")
    plants.frame(s, plants.reed, 2420, 520, s.tone(1))
    sky.flakes(s, 36, "#EE6A30", (1300, 2400))
    return s


def fjord() -> Scene:
    s = Scene("#1D4C7C #4486B0 #9CC8D8 #EEF2E2", "#9CB8CC #588C9C #2E6462 #123436", horizon=1550)
    sky.sun(s, 740, 1130, 66)
    sky.wisps(s, 5, (420, 1050), 0.32)
    terrain.mountain(s, 720, 1270, 1680, 520, 0, snow=0.4)
    for x, top, half, depth, snow in ((1130, 1090, 480, 0.24, 0.28), (300, 1060, 470, 0.3, 0.28)):
        terrain.mountain(s, x, top, 1690, half, depth, snow)
    sky.mist(s, 1560, 0.25)
    terrain.crag(s, [(-60, 960), (110, 1040), (220, 1330), (330, 1480), (470, 1700), (-60, 1700)], 0.64)
    terrain.crag(s, [(1500, 1000), (1350, 1090), (1270, 1380), (1130, 1560), (880, 1700), (1500, 1700)], 0.7)
    plants.row(s, plants.pine, lambda x: 1665, 14, 130, s.tone(0.85), across=(960, 1460))
    for x, wall in ((1010, "#C8382E"), (1140, "#EDB23C"), (1270, "#C8382E")):
        props.cabin(s, x, 1682, 0.5, wall, "#39404E")
    water.lake(s, 1686, "#0C4A62")
    props.sailboat(s, 520, 1800, 0.8)
    return s


def lily_pond() -> Scene:
    s = Scene("#1F6470 #489C94 #A8D4AC #FFF0C4", "#A8CCA4 #62A67C #2E7460 #103C3C", horizon=1400)
    sky.sun(s, 480, 1080, 90)
    sky.wisps(s, 5, (450, 1000), 0.3)
    plants.row(s, plants.bush, terrain.hill(s, 1380, 25, 0), 26, 110, s.tone(0), s.tone(0.08))
    sky.mist(s, 1440, 0.4)
    s.line("M470 1500Q720 1330 970 1500", "#B8403C", 26)
    s.line(
        "M470 1440Q720 1270 970 1440M520 1466v-54M620 1428v-58M720 1414v-60M820 1428v-58M920 1466v-54",
        "#D6524A",
        10,
    )
    for across in ((-30, 400), (1040, 1470)):
        plants.row(s, plants.tree, lambda x: 1470, 4, 340, s.tone(0.42), "#EFA8C0", across=across)
        plants.row(
            s, plants.bush, lambda x: 1500, 8, 90, s.tone(0.5), across=(across[0] - 60, across[1] + 60)
        )
    water.lake(s, 1510, "#0F5A5C")
    for index, (x, y, nearness) in enumerate(s.scatter(30, (1680, 2350))):
        plants.water_lily(s, x, y, 50 + 110 * nearness, in_bloom=index % 3 == 0)
    plants.row(s, plants.reed, lambda x: 2380, 5, 640, s.tone(1), across=(1200, 1450))
    return s
