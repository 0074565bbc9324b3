"""Winter. The land colours here are those of snow, from lit to shaded."""

from pictures.landscapes import plants, props, sky, terrain, water
from pictures.landscapes.scene import Scene


def snowy_firs() -> Scene:
    s = Scene("#22579E #4C8ED0 #9CC8EA #EEF4FA", "#E4EEFA #C4DAF2 #8FB2E0 #4F74B4", "#FFFFFF")
    sky.sun(s, 1060, 1000, 75)
    sky.wisps(s, 4, (450, 1000), 0.28)
    terrain.mountains(s, (1080, 1260), 1650, 0.75, snow=0.5, count=3)
    sky.mist(s, 1580)
    plants.row(s, plants.pine, terrain.hill(s, 1600, 25, 0.1), 50, 80, "#7CA2CC")
    plants.row(s, plants.snowy_fir, terrain.hill(s, 1780, 35, 0.22, tilt=50), 12, 200, "#2F6680")
    terrain.hill(s, 2000, 35, 0.42, tilt=-60)
    terrain.hill(s, 2220, 25, 0.7, dip=60)
    plants.frame(s, plants.snowy_fir, 2290, 860, "#17475C")
    sky.flakes(s, 170)
    return s


def winter_cabin() -> Scene:
    s = Scene("#121C4E #283C84 #5468B0 #B4A4D0", "#A4AEDE #8290CE #5664AC #2A326E", "#EEF0FF")
    sky.stars(s, 120, 1000)
    sky.moon(s, 330, 1000, 72)
    terrain.ridge(s, 1380, 70, 0.62)
    plants.row(s, plants.pine, terrain.hill(s, 1560, 25, 0.3), 44, 170, "#46549A", "#3C488C")
    terrain.hill(s, 1700, 10, 0.12)
    for x, height in ((600, 300), (1130, 440), (1270, 330)):
        plants.snowy_fir(s, x, 1750, height, "#1C2C5C")
    terrain.trail(s, 790, 1790, 420, s.linear((0, "#FFE2B0", 0.7), (1, s.tone(0.6), 0.6)))
    props.cabin(s, 860, 1785, 1.7, "#8E4E3C", "#E8ECFC")
    terrain.hill(s, 2240, 25, 0.75, dip=120)
    plants.row(s, plants.snowy_fir, lambda x: 2170, 3, 760, "#141F4A", across=(-20, 340))
    sky.flakes(s, 220)
    return s


def icebergs() -> Scene:
    s = Scene("#17477E #3584B4 #8CCCD8 #FCEAD8", "#C4DCEC #94BCDC #5C8CC0 #27508C", "#FFFAF0", 1500)
    sky.sun(s, 420, 1260, 80)
    sky.wisps(s, 6, (450, 1250), 0.35)
    terrain.mountains(s, (1370, 1440), 1530, 0.3, snow=0.6, count=7)
    water.sea(s, 1500, "#7CC0D8", "#2480B0", "#0C3568")
    water.glitter(s, (1505, 1900))
    for x, y, width in (
        (640, 1540, 150),
        (180, 1620, 340),
        (1010, 1700, 900),
        (260, 2040, 380),
        (1250, 2230, 300),
    ):
        terrain.iceberg(s, x, y, width)
        water.foam(s, x, y + width * 0.02, width * 0.5)
    sky.birds(s, 520, 1060, 4, "#FFFFFF")
    return s


def frosty_sunrise() -> Scene:
    s = Scene("#48428E #8E6CB4 #E8A0BC #FFE0C0", "#FCDCDC #E4BCDA #A890CC #5C54A0", "#FFF6E4", 1500)
    sky.sun(s, 720, 1390, 125)
    sky.wisps(s, 8, (480, 1300))
    terrain.ridge(s, 1490, 35, 0.4, dip=170)
    plants.row(s, plants.bush, terrain.hill(s, 1590, 15, 0.08), 26, 55, "#E6C4E0", "#F4D8E8")
    field = terrain.hill(s, 1770, 20, 0.2)
    s.glow(720, 1800, 420, 260, s.light, 0.5)
    props.deer(s, 880, field(880) + 50, 0.95, "#5C4484")
    for x, y, height in ((390, 1820, 300), (170, 1960, 620), (1270, 1930, 540)):
        plants.tree(s, x, y, height, "#F2E2F6")
    terrain.hill(s, 2010, 35, 0.48, dip=70)
    plants.row(s, plants.grass, terrain.hill(s, 2240, 30, 0.78), 9, 130, "#4C4088")
    sky.flakes(s, 110)
    return s


def snow_village() -> Scene:
    s = Scene("#0E2648 #1A4C74 #36849C #A4D0C8", "#B4D8E0 #86B4CE #4F80AC #244674", "#F0FCFF")
    sky.stars(s, 170, 1100)
    sky.moon(s, 1100, 830, 58, crescent=True)
    terrain.mountains(s, (1040, 1220), 1650, 0.72, snow=0.45, count=3)
    plants.row(s, plants.pine, terrain.hill(s, 1590, 20, 0.25), 54, 100, "#356488")
    props.tower(s, 720, 1680, 1.25, "#D9C4B0", "#35507C")
    walls = ("#B8504A", "#D9A05C", "#5C7C9C", "#8E5E4C")
    for y, size, depth, places in (
        (1680, 0.7, 0.15, (290, 520, 920, 1150)),
        (1850, 1.05, 0.32, (230, 620, 1170)),
    ):
        plants.row(s, plants.snowy_fir, terrain.hill(s, y - 30, 10, depth), 7, 190 * size, "#1C4460")
        for x in places:
            props.cabin(s, x, y + s.between(0, 25), size, s.random.choice(walls), "#EAF6FC")
    terrain.hill(s, 2160, 30, 0.7, dip=70)
    plants.frame(s, plants.snowy_fir, 2380, 560, "#102E4A")
    sky.flakes(s, 190)
    return s


def glacier_river() -> Scene:
    s = Scene("#233E7C #4C74B4 #A8B8D8 #FFE2B4", "#F4ECEA #C8D2EC #8C9ED2 #46589C", "#FFF0D0")
    sky.sun(s, 730, 1270, 72)
    sky.wisps(s, 6, (450, 1150), 0.35)
    terrain.mountains(s, (1330, 1400), 1620, 0.45, snow=0.5)
    terrain.mountain(s, 210, 980, 1700, 640, 0.9, snow=0.58)
    terrain.mountain(s, 1230, 1040, 1700, 620, 0.9, snow=0.58)
    terrain.hill(s, 1620, 6, 0.12, dip=30)
    terrain.hill(s, 1900, 25, 0.36, dip=60)
    terrain.trail(s, 720, 1626, 900, s.linear("#FFFFFF", "#B4C4EA"))
    terrain.trail(s, 720, 1628, 740, s.linear("#FFE2B4", "#4CB8D4", "#1C6CA8", "#173F80"))
    for across in ((-20, 330), (1110, 1460)):
        for x, y, nearness in s.scatter(11, (1660, 2300), across):
            plants.snowy_fir(s, x, y, 110 + 400 * nearness, "#22406C")
    return s
