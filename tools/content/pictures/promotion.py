"""The build step that draws the content server's pictures of Lily Hop, the invented app that the game promotes."""

import random
from pathlib import Path

from pictures import render

FOLDER = "services/content"
POSTERS = {
    "remote_config/pic/lilyhop_portrait": (720, 1280),
    "remote_config/pic/lilyhop_landscape": (1280, 720),
    "velmora/com.velmora.lilyhop/card": (550, 300),
}
ICONS = {"remote_config/icon/lilyhop": 192, "velmora/com.velmora.lilyhop/square": 400}

PIECES = """
<linearGradient id="sky" x2="0" y2="1">
  <stop stop-color="#1B1F5E"/><stop offset=".3" stop-color="#4A3FA0"/><stop offset=".52" stop-color="#E58FB0"/>
</linearGradient>
<linearGradient id="water" x2="0" y2="1"><stop stop-color="#4FB3BF"/><stop offset="1" stop-color="#10426B"/></linearGradient>
<linearGradient id="skin" x2="0" y2="1"><stop stop-color="#A4E85C"/><stop offset="1" stop-color="#4CB848"/></linearGradient>
<radialGradient id="glow"><stop stop-color="#FFF6C8" stop-opacity=".8"/><stop offset="1" stop-color="#FFF6C8" stop-opacity="0"/></radialGradient>
<g id="leaf">
  <ellipse cy="8" rx="128" ry="42" fill="none" stroke="#FFF" stroke-opacity=".25" stroke-width="3"/>
  <path d="M0 0L62 27A100 34 0 1 1 88 16Z" fill="#17663F" transform="translate(0 7)"/>
  <path d="M0 0L62 27A100 34 0 1 1 88 16Z" fill="#3DAA5F"/>
</g>
<g id="lily" stroke="#C2497F" stroke-width="2">
  <path d="M0 0Q-50 4 -56 -30Q-20 -34 0 0Q20 -34 56 -30Q50 4 0 0" fill="#F78FB8"/>
  <path d="M0 0Q-38 -14 -30 -56Q0 -40 0 0Q0 -40 30 -56Q38 -14 0 0" fill="#FFB6D2"/>
  <path d="M0 0Q-26 -32 0 -68Q26 -32 0 0" fill="#FFE3EE"/>
</g>
<g id="frog" stroke="#1E6336" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">
  <ellipse cx="-62" cy="-28" rx="32" ry="28" fill="#4CB848"/><ellipse cx="62" cy="-28" rx="32" ry="28" fill="#4CB848"/>
  <ellipse cy="-52" rx="58" ry="52" fill="url(#skin)"/><ellipse cy="-40" rx="36" ry="34" fill="#F2FBC8" stroke="none"/>
  <ellipse cx="-36" cy="-2" rx="26" ry="11" fill="#7ED454"/><ellipse cx="36" cy="-2" rx="26" ry="11" fill="#7ED454"/>
  <path d="M-66 -142A29 29 0 1 1 -14 -160H14A29 29 0 1 1 66 -142C100 -100 60 -68 0 -68S-100 -100 -66 -142Z" fill="url(#skin)"/>
  <path d="M-36 -110Q0 -80 36 -110" fill="none"/>
  <g stroke="none">
    <circle cx="-43" cy="-160" r="19" fill="#FFF"/><circle cx="43" cy="-160" r="19" fill="#FFF"/>
    <circle cx="-40" cy="-159" r="11" fill="#1B1838"/><circle cx="40" cy="-159" r="11" fill="#1B1838"/>
    <circle cx="-44" cy="-163" r="4" fill="#FFF"/><circle cx="36" cy="-163" r="4" fill="#FFF"/>
    <ellipse cx="-55" cy="-112" rx="12" ry="8" fill="#FF9BA8"/><ellipse cx="55" cy="-112" rx="12" ry="8" fill="#FF9BA8"/>
  </g>
</g>
"""


def build(out: Path) -> None:
    drawings = {path: _poster(*size) for path, size in POSTERS.items()}
    drawings |= {path: _icon(side) for path, side in ICONS.items()}
    for path, svg in drawings.items():
        target = out / FOLDER / f"{path}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        render.rasterise(path, svg).convert("RGB").save(target)


def _icon(side: int) -> str:
    pieces = _pond(300, 300) + _use("leaf", 150, 250, 1.2) + _use("frog", 150, 250, 1.1)
    return _document((side, side), (300, 300), pieces)


def _poster(width: int, height: int) -> str:
    if height > width:
        return _document(
            (width, height), (720, 1280), _pond(720, 1280) + _frog_at(360, 900) + _words(360, 250, 1140)
        )
    box = (720 * width / height, 720)
    return _document((width, height), box, _pond(*box) + _frog_at(330, 590) + _words(900, 210, 560))


def _pond(width: float, height: float) -> str:
    shore = height * 0.52
    chance = random.Random(7)
    stars = "".join(
        f'<circle cx="{chance.uniform(0, width):.0f}" cy="{chance.uniform(0, shore * 0.7):.0f}" '
        f'r="{chance.uniform(1, 2.6):.1f}" fill="#FFF" opacity=".7"/>'
        for _ in range(50)
    )
    bushes = "".join(
        f'<circle cx="{x}" cy="{shore + 10}" r="{chance.uniform(0.035, 0.075) * height:.0f}" fill="#2A3A78"/>'
        for x in range(0, int(width) + 40, int(height * 0.05))
    )
    return (
        f'<rect width="{width}" height="{height}" fill="url(#sky)"/>{stars}{bushes}'
        f'<rect y="{shore}" width="{width}" height="{height}" fill="url(#water)"/>'
    )


def _frog_at(x: float, y: float) -> str:
    moon = f'<circle cx="{x - 210}" cy="{y - 410}" r="150" fill="url(#glow)"/>'
    moon += f'<circle cx="{x - 210}" cy="{y - 410}" r="52" fill="#FFF9DE"/>'
    leaves = ((-250, -160, 0.6), (255, -130, 0.75), (-270, 95, 0.8), (0, 0, 2.1))
    return (
        moon
        + "".join(_use("leaf", x + dx, y + dy, scale) for dx, dy, scale in leaves)
        + _use("lily", x + 250, y - 128, 0.9)
        + _use("lily", x - 272, y + 97, 1)
        + _use("frog", x, y, 1.9)
    )


def _words(x: float, title_y: float, button_y: float) -> str:
    return f"""
<g font-family="Dosis" font-weight="800" text-anchor="middle" fill="#FFF">
  <text x="{x}" y="{title_y}" font-size="156" fill="#C8F56E" stroke="#14402C" stroke-width="18"
        stroke-linejoin="round" paint-order="stroke">Lily Hop</text>
  <text x="{x}" y="{title_y + 96}" font-size="42">Leap across a moonlit pond</text>
  <rect x="{x - 200}" y="{button_y - 46}" width="400" height="110" rx="55" fill="#C77A0A"/>
  <rect x="{x - 200}" y="{button_y - 55}" width="400" height="110" rx="55" fill="#FFC933"/>
  <text x="{x}" y="{button_y + 20}" font-size="56" fill="#6B3F0D">PLAY FREE</text>
</g>"""


def _use(piece: str, x: float, y: float, scale: float) -> str:
    return f'<use href="#{piece}" transform="translate({x} {y}) scale({scale})"/>'


def _document(size: tuple[int, int], box: tuple[float, float], pieces: str) -> str:
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
        f'viewBox="0 0 {box[0]} {box[1]}"><defs>{PIECES}</defs>{pieces}</svg>'
    )
