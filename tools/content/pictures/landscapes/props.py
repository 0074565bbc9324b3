"""Buildings, boats and animals. Each stands on (x, y); `size` 1 suits the middle distance."""

from pictures.colour import darken, mix
from pictures.landscapes.scene import HEIGHT, Scene

LAMPLIGHT = "#FFD772"


def lighthouse(s: Scene, x: float, y: float, size: float, lit: bool = False) -> None:
    dusk = 0.3 if lit else 0
    wall, paint, iron = darken("#FFF8EE", dusk), darken("#E5484D", dusk), "#2F3358"
    tower = "M-46 0L-28 -250H28L46 0Z"
    with s.placed(x, y, size):
        if lit:
            beam = s.linear((0, LAMPLIGHT, 0.6), (1, LAMPLIGHT, 0), end=(1, 0))
            s.path("M0 -286L1000 -430V-190L0 -274Z", beam)
            s.path("M0 -286L600 -340V-200L0 -274Z", beam, transform="scale(-1 1)")
        s.rect(20, -52, 96, 54, darken(wall, 0.12))
        s.path("M20 -52V-86H100L126 -52Z", paint)
        s.rect(74, -38, 20, 22, LAMPLIGHT if lit else iron)
        s.path(tower, wall)
        with s.group(clip_path=s.clip(tower)):
            s.path("M-50 -50H50V-100H-50ZM-50 -150H50V-200H-50Z", paint)
            s.path("M10 -250H50V0H16Z", iron, fill_opacity=0.2)
        s.path("M-11 0V-26a11 11 0 0 1 22 0V0ZM-6 -116v-16a6 6 0 0 1 12 0v16Z", iron)
        s.rect(-21, -302, 42, 46, LAMPLIGHT)
        s.line("M-38 -252H38M-21 -256V-300M21 -256V-300M0 -326V-342", iron, 6)
        s.line("M-38 -252V-272H38V-252", iron, 3)
        s.path("M-31 -298Q0 -356 31 -298Z", paint)
        if lit:
            s.glow(0, -280, 130, 130, "#FFF3C0")


def sailboat(s: Scene, x: float, y: float, size: float, sail: str = "#FFF8EE") -> None:
    with s.placed(x, y, size):
        s.path("M-60 4H64L0 120Z", s.linear((0, sail, 0.3), (1, sail, 0)))
        s.path("M-4 -26V-190Q-26 -90 -74 -26Z", sail)
        s.path("M5 -26Q16 -100 4 -172Q66 -104 72 -30Z", mix(sail, s.sky[1], 0.25))
        s.line("M0 -16V-200", s.tone(0.9), 4)
        s.path("M0 -202L28 -194L0 -186Z", "#E5484D")
        s.path("M-80 -18H88Q70 6 50 6H-58Q-74 0 -80 -18Z", s.tone(0.9))


def rowing_boat(s: Scene, x: float, y: float, size: float, colour: str) -> None:
    with s.placed(x, y, size):
        s.ellipse(0, 12, 110, 13, colour, fill_opacity=0.25)
        s.path("M-120 -32Q0 -6 120 -32Q100 8 60 8H-60Q-100 8 -120 -32Z", colour)
        s.path("M-34 -16Q-34 -62 -16 -66Q2 -62 6 -16ZM-44 -78L-16 -96L12 -78Z", colour)
        s.circle(-16, -74, 11, colour)
        s.line("M-8 -46L24 -40M14 -58L70 30", colour, 5)


def jetty(s: Scene, x: float, y: float) -> None:
    """Planks from the bottom of the picture out to (x, y), where a lamp burns."""
    wood = mix(s.tone(0.8), "#9A5A3C", 0.35)
    s.polygon([(x - 70, y), (x + 70, y), (x + 400, HEIGHT), (x - 400, HEIGHT)], s.linear(wood, s.tone(1)))
    for step in range(25):
        near = (step / 24) ** 1.7
        half, level = 70 + 330 * near, y + (HEIGHT - y) * near
        s.line(f"M{x - half:.0f} {level:.0f}h{2 * half:.0f}", s.tone(1), 2 + 4 * near, stroke_opacity=0.6)
        for side in (-1, 1) if step % 6 == 0 else ():
            post = 14 + 34 * near
            s.rect(
                x + side * half - post / 2, level - post * 2.6, post, post * 4.4, s.tone(0.95), rx=post / 4
            )
    s.line(f"M{x + 70} {y}v-190q0 -26 -34 -20v14", s.tone(0.95), 7)
    lantern(s, x + 36, y - 176, 0.55)


def cabin(s: Scene, x: float, y: float, size: float, wall: str, roof: str) -> None:
    with s.placed(x, y, size):
        for puff in range(6):
            s.glow(
                62 + puff**1.6 * 6,
                -176 - puff * 26,
                20 + puff * 8,
                22 + puff * 5,
                s.light,
                0.4 - puff * 0.05,
            )
        s.glow(10, 10, 190, 40, LAMPLIGHT, 0.45)
        s.rect(48, -162, 24, 50, darken(wall, 0.35))
        s.rect(0, -72, 120, 74, darken(wall, 0.25))
        s.path("M-100 2V-72L-42 -132L16 -72V2Z", wall)
        s.line(
            "".join(f"M-99 {-level}H119" for level in range(12, 70, 14)), darken(wall, 0.5), 1.5, opacity=0.4
        )
        s.path("M-44 -140H78L136 -66H18Z", roof, stroke=roof, stroke_width=8, stroke_linejoin="round")
        s.line("M-110 -66L-44 -138", roof, 13)
        s.rect(-58, -52, 32, 54, darken(wall, 0.55), rx=3)
        for left, top, side in ((36, -50, 26), (78, -50, 26), (-51, -96, 18)):
            s.glow(left + side / 2, top + side / 2, side * 1.6, side * 1.6, LAMPLIGHT, 0.5)
            s.rect(left, top, side, side, LAMPLIGHT, rx=2)
            s.line(f"M{left + side / 2} {top}v{side}M{left} {top + side / 2}h{side}", darken(wall, 0.3), 2)


def tower(s: Scene, x: float, y: float, size: float, wall: str, roof: str) -> None:
    """A village's clock tower."""
    with s.placed(x, y, size):
        s.rect(-36, -200, 72, 204, wall)
        s.rect(14, -200, 22, 204, darken(wall, 0.22))
        s.path("M-48 -196Q-14 -240 0 -320Q14 -240 48 -196Z", roof)
        s.circle(-8, -160, 16, LAMPLIGHT)
        s.line("M-8 -171V-160L0 -155", darken(wall, 0.6), 2.5)
        s.path("M-18 -80v-26a9 9 0 0 1 18 0v26Z", LAMPLIGHT)


def pagoda(s: Scene, x: float, y: float, size: float, colour: str) -> None:
    with s.placed(x, y, size):
        s.line("M0 -200V-262", colour, 5)
        for storey in range(4):
            with s.placed(0, -storey * 54, 1 - storey * 0.13):
                s.rect(-42, -46, 84, 56, mix(colour, "#E5484D", 0.6))
                s.rect(-9, -30, 18, 24, LAMPLIGHT)
                s.path("M-92 -54Q-50 -46 -26 -72H26Q50 -46 92 -54Q80 -36 56 -36H-56Q-80 -36 -92 -54Z", colour)


def windmill(s: Scene, x: float, y: float, size: float) -> None:
    timber = "#6B4030"
    with s.placed(x, y, size):
        s.path("M-62 4L-38 -190H38L62 4Z", "#FFF3DF")
        s.path("M14 -190H38L62 4H24Z", "#DDC3AE")
        s.path("M-48 -186Q-40 -246 0 -252Q40 -246 48 -186Z", "#C8463F")
        s.path("M-18 4V-30a15 15 0 0 1 30 0V4ZM-11 -90v-18a8 8 0 0 1 16 0v18Z", timber)
        for turn in range(28, 360, 90):
            with s.placed(0, -204, turn=turn):
                s.rect(36, 0, 136, 38, "#FFFBF2", fill_opacity=0.92)
                s.line("M36 0V38H172V0M36 19H172M70 0V38M104 0V38M138 0V38", timber, 2.2)
                s.line("M0 0H178", timber, 6)
        s.circle(0, -204, 10, timber)


def balloon(s: Scene, x: float, y: float, size: float, cloth: str, stripe: str) -> None:
    def gore(half: float) -> str:
        waist, foot = half * 0.64, half / 4
        left = f"M{-foot} 0C{-waist} -50 {-half} -80 {-half} -130"
        return f"{left}A{half} 100 0 0 1 {half} -130C{half} -80 {waist} -50 {foot} 0Z"

    with s.placed(x, y, size):
        s.line("M-22 0L-13 34M22 0L13 34", "#5A3A2A", 2.5)
        s.rect(-17, 30, 34, 26, "#8A5632", rx=6)
        for half, colour in ((100, cloth), (78, stripe), (50, cloth), (18, stripe)):
            s.path(gore(half), colour)
        s.path(
            gore(100),
            s.radial((0, s.light, 0.3), (0.5, cloth, 0), (1, s.sky[0], 0.5), centre=(0.3, 0.3), radius=0.8),
        )


def lantern(s: Scene, x: float, y: float, size: float) -> None:
    with s.placed(x, y, size, turn=s.between(-8, 8)):
        s.glow(0, 0, 130, 140, "#FF9D45", 0.5)
        s.path(
            "M-21 36L-32 -24Q-32 -44 0 -44T32 -24L21 36Q0 44 -21 36Z",
            s.linear("#F07A35", "#FFC864", "#FFF3B8"),
        )
        s.ellipse(0, 36, 19, 5, "#FFFCE6")


def camp(s: Scene, x: float, y: float, size: float) -> None:
    """A lit tent beside a fire."""
    with s.placed(x, y, size):
        s.glow(40, -10, 420, 190, "#FF9D45", 0.45)
        s.path("M0 -130L-120 -116L-200 -4L-90 4Z", s.linear("#C9532F", "#EE8A3A"))
        s.path("M0 -130L-92 4H92Z", s.linear("#F79A3C", "#FFC35E"))
        s.path("M0 -104Q-8 -40 -38 4H38Q8 -40 0 -104Z", "#FFF0B0")
        s.glow(190, -20, 110, 110, LAMPLIGHT, 0.7)
        s.path("M190 10C150 6 166 -34 178 -44L184 -30Q186 -58 200 -70C200 -40 236 4 190 10Z", "#FF8A30")
        s.path("M190 8C172 4 184 -20 193 -32C196 -14 212 4 190 8Z", "#FFF0B0")
        s.line("M160 18L222 6M160 6L222 18", "#4A2420", 9)


def deer(s: Scene, x: float, y: float, size: float, colour: str) -> None:
    body = (
        "M-62 -112Q-20 -122 24 -118Q40 -132 46 -166L36 -184L54 -176Q68 -178 76 -166L94 -154Q92 -144 70 -146"
        "Q66 -104 48 -78L44 -40L46 0H39L35 -40L30 -70L22 -38L20 0H13L14 -40L14 -70Q-14 -66 -34 -76L-44 -42"
        "L-38 0H-45L-54 -44L-54 -62L-68 -40L-68 0H-75L-77 -44Q-66 -66 -74 -96L-84 -104Q-76 -116 -62 -112Z"
    )
    antlers = (
        "M56 -176Q34 -204 36 -238M42 -200L20 -212M37 -220L50 -236M60 -176Q78 -202 72 -234M72 -198L92 -212"
    )
    with s.placed(x, y, size, flip=x > s.width / 2):
        s.path(body, colour)
        s.line(antlers, colour, 4)


def caravan(s: Scene, x: float, y: float, size: float, colour: str) -> None:
    camel = (
        "M-44 -56Q-42 -74 -28 -78Q-12 -106 8 -80Q20 -68 32 -68Q42 -72 42 -94Q48 -104 58 -98L70 -92"
        "Q70 -85 54 -86Q54 -52 22 -48Q-8 -40 -44 -56Z"
    )
    with s.placed(x, y, size):
        for place in range(3):
            with s.placed(place * 140, 0, 0.85 + place * 0.07):
                s.path(camel, colour)
                s.line(
                    "M-38 -58L-46 -28L-48 4M-30 -54L-30 -28L-20 4M12 -52L8 -26L2 4M18 -54L26 -28L28 4",
                    colour,
                    6,
                )


def giraffe(s: Scene, x: float, y: float, size: float, colour: str) -> None:
    body = (
        "M-52 -112Q-20 -130 8 -146L56 -258L66 -262L96 -244Q96 -236 70 -240"
        "L40 -130Q38 -96 10 -94Q-60 -80 -52 -112Z"
    )
    limbs = "M-46 -104L-52 -52L-54 2M-34 -100L-34 -52L-26 2M14 -104L12 2M28 -110L32 -52L38 2"
    with s.placed(x, y, size, flip=x > s.width / 2):
        s.path(body, colour)
        s.line(limbs, colour, 8)
        s.line("M62 -258L58 -276M58 -254L46 -262M-52 -112Q-66 -96 -64 -70", colour, 4)
