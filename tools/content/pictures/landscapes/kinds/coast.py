"""Where the land meets the sea."""

from pictures.landscapes import plants, props, sky, terrain, water
from pictures.landscapes.scene import Scene


def lighthouse_point() -> Scene:
    s = Scene("#155FB8 #3897E2 #86CFF2 #EAF7F4", "#9DB9C9 #B99B7C #6E5A5C #26304A", "#FFFBEA")
    sky.sun(s, 270, 900, 70)
    sky.wisps(s, 3, (400, 850), 0.25)
    sky.cloud(s, 420, 1400, 800)
    sky.cloud(s, 1250, 1180, 520, 0.7)
    water.sea(s, 1450, "#4FB4DC", "#1B8CC4", "#0C4F8C")
    props.sailboat(s, 400, 1560, 0.7)
    terrain.crag(
        s, [(690, 1850), (790, 1690), (830, 1490), (1100, 1450), (1500, 1430), (1500, 1900)], 0.45, True
    )
    s.path(
        "M812 1512Q830 1440 1060 1420T1460 1390V1500Q1300 1540 1140 1505T812 1512Z",
        s.linear("#8ED05E", "#3F9C4E"),
    )
    props.lighthouse(s, 1020, 1450, 1.2)
    plants.row(s, plants.bush, lambda x: 1440, 5, 70, "#3F9C4E", across=(1220, 1450))
    for x, y, size in ((690, 1875, 120), (930, 1905, 150), (1250, 1930, 210), (500, 1830, 55)):
        terrain.boulder(s, x, y, size, s.tone(0.65))
        water.foam(s, x, y + 4, size * 1.3)
    plants.row(s, plants.grass, terrain.hill(s, 2270, 20, 1, tilt=90), 70, 150, s.tone(1))
    sky.birds(s, 520, 1090, 4, "#FFFFFF")
    return s


def palm_sunset() -> Scene:
    s = Scene("#462878 #B03F84 #F9775C #FFCF78", "#C25C7C #7A3568 #43204F #1E1030", "#FFEBAE", 1500)
    sky.sun(s, 760, 1420, 165)
    sky.wisps(s, 9, (450, 1380), 0.5)
    terrain.mountain(s, 1330, 1380, 1510, 380, 0.1)
    water.sea(s, 1500, "#F79A72", "#A8468A", "#4A2A74", "#2E1D5A")
    water.glitter(s, (1505, 2000))
    water.beach(s, 2110, 70, "#9A4C8C", ("#5C2B58", s.tone(1)))
    for x, y, height in ((150, 2260, 620), (-10, 2300, 1150), (1440, 2330, 820)):
        plants.palm(s, x, y, height, s.tone(1))
    plants.frame(s, plants.grass, 2400, 300, s.tone(1))
    return s


def sea_stacks() -> Scene:
    s = Scene("#1E3A6E #4B6AA6 #B597BC #FFD0AC", "#A08CB0 #6A5C8C #3C3A66 #191B3A", "#FFE7C8", 1520)
    sky.sun(s, 640, 1380, 80)
    sky.wisps(s, 8, (500, 1350))
    water.sea(s, 1520, "#D9AEB4", "#6F7DB0", "#2C4478", "#1B2D58")
    water.glitter(s, (1525, 1950))
    stacks = ((830, 1400, 1560, 38, 0.1), (450, 1330, 1600, 55, 0.25), (1080, 1090, 1730, 135, 0.55))
    for x, top, base, half, depth in (*stacks, (220, 1230, 1850, 120, 0.72)):
        s.glow(x, base + 20, half * 2, half, s.tone(0.8), 0.45)
        terrain.pillar(s, x, top, base, half, depth)
        plants.row(
            s,
            plants.pine,
            lambda _, y=top: y + 14,
            5,
            half * 0.8,
            s.tone(depth + 0.1),
            across=(x - half / 2, x + half / 2),
        )
        water.foam(s, x, base, half * 1.7)
    water.beach(s, 2200, -60, "#5C6FA4", ("#3C3A66", s.tone(1)))
    for x, y, size in ((1230, 2290, 190), (1040, 2320, 90), (200, 2360, 140)):
        terrain.boulder(s, x, y, size, s.tone(0.95))
    sky.birds(s, 600, 1130, 5, s.tone(0.7))
    return s


def turquoise_lagoon() -> Scene:
    s = Scene("#0A69B8 #1FA3DF #74D8EE #E2FBF4", "#79C4C0 #35A07E #7A6A44 #5C4630", "#FFFDF0", 1420)
    sky.sun(s, 1120, 760, 70)
    sky.cloud(s, 1100, 1390, 760)
    sky.cloud(s, 220, 1130, 460, 0.7)
    terrain.mountain(s, 520, 1160, 1430, 400, 0.3)
    terrain.mountain(s, 770, 1290, 1430, 260, 0.34)
    water.sea(s, 1420, "#1595CE", "#17C2CE", "#5BE5D2", "#2FBFC0")
    s.ellipse(570, 1428, 520, 11, "#FFF0C8")
    plants.row(s, plants.bush, lambda x: 1414, 26, 30, "#2E9E68", "#4DB86A", across=(130, 1000))
    props.sailboat(s, 420, 1640, 0.75)
    water.beach(s, 2010, -110, "#8CF0DC", ("#F9E2AE", "#D9A86C"))
    for x, y, height in ((1230, 2100, 620), (1420, 2200, 1050)):
        plants.palm(s, x, y, height, "#15804F")
    plants.frame(s, plants.grass, 2420, 380, "#1C7A50")
    return s


def dawn_sails() -> Scene:
    s = Scene("#22559A #4C94CC #E4B8C0 #FFDC9C", "#C4A4BC #7388A4 #3C5678 #1B2C4A", "#FFF5D0", 1480)
    sky.sun(s, 440, 1330, 105)
    sky.wisps(s, 7, (450, 1300))
    sky.cloud(s, 1150, 1330, 700, 0.65)
    terrain.ridge(s, 1470, 35, 0, tilt=-80)
    terrain.ridge(s, 1560, 25, 0.25, tilt=-170)
    water.lake(s, 1480, "#1D4F7C")
    water.glitter(s, (1485, 2100))
    for x, y, size, sail in (
        (690, 1520, 0.5, "#FFF8EE"),
        (250, 1640, 1, "#FFB59A"),
        (1030, 1760, 2.5, "#FFF8EE"),
    ):
        props.sailboat(s, x, y, size, sail)
        water.foam(s, x, y + 6 * size, 90 * size)
    sky.birds(s, 560, 1110, 5, s.tone(0.6))
    return s


def twilight_beacon() -> Scene:
    s = Scene("#101A48 #28357C #6A4C9C #EE8C88", "#7A5A96 #473C78 #272654 #0E1030", "#FFD9B8", 1540)
    sky.stars(s, 190, 1200)
    sky.wisps(s, 5, (1000, 1450), 0.3)
    s.light_x = 1100
    s.glow(1100, 1540, 700, 260, "#FFB07C", 0.7)
    water.sea(s, 1540, "#A2649A", "#3B3A80", "#121A48")
    terrain.crag(s, [(-60, 1560), (250, 1520), (520, 1540), (600, 1700), (760, 1860), (-60, 1920)], 0.72)
    props.lighthouse(s, 370, 1545, 1.3, lit=True)
    props.sailboat(s, 1090, 1620, 0.5, "#E8BCC8")
    for x, y, size in (
        (720, 1885, 130),
        (430, 1915, 170),
        (110, 1950, 200),
        (1180, 2200, 210),
        (1380, 2290, 260),
    ):
        terrain.boulder(s, x, y, size, s.tone(0.88))
        water.foam(s, x, y + 6, size * 1.1)
    return s
