"""Large pictures of goods and gifts, put together from the shared icons."""

import re
from collections.abc import Iterator

from pictures.generators.icons import RED, Paint, painted

BLUE = ("#6CC4FF", "#2A7BE6", "#163F8E")
VIOLET = ("#BE9BFF", "#7B4CE8", "#3F1F8E")
GREEN = ("#7BE39A", "#22A85A", "#12603A")
WOOD = ("#D9924A", "#A85E26", "#5E2F10")


def icon(name: str, x: float, y: float, size: float, turn: float = 0, paint: Paint = RED) -> str:
    """The icon, centred on the point."""
    source = painted(name, paint)
    body = source[source.index(">") + 1 : source.rindex("</svg>")]
    body = re.sub(r'(id="|url\(#|href="#)', rf"\1{name}-", body)
    placement = f"translate({x} {y}) rotate({turn}) scale({size / 256}) translate(-128 -128)"
    return f'<g transform="{placement}" stroke-linecap="round" stroke-linejoin="round">{body}</g>'


def picture(*parts: str) -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512">{"".join(parts)}</svg>'


def heap(bottom: float, rows: tuple[int, ...], size: float = 104) -> str:
    """Rows of coins, the longest first and in front."""
    coins = [
        icon(
            "coin",
            256 + (i - (count - 1) / 2) * size * 0.66,
            bottom - row * size * 0.42 - i % 2 * 7,
            size,
            i * 47,
        )
        for row, count in enumerate(rows)
        for i in range(count)
    ]
    return "".join(reversed(coins))


def chest(paint: Paint, rows: tuple[int, ...], *behind: str) -> str:
    light, deep, outline = paint
    edge = 'stroke-width="10" stroke-linejoin="round"'
    brass = f'fill="#FFCF3D" stroke="#A85A06" {edge}'
    return picture(
        f'<linearGradient id="side" x2="0" y2="1"><stop stop-color="{light}"/>'
        f'<stop offset="1" stop-color="{deep}"/></linearGradient>',
        f'<path d="M76 300L56 150Q56 96 116 96H396Q456 96 456 150L436 300Z" fill="{deep}" stroke="{outline}" {edge}/>',
        f'<path d="M104 300L88 156Q88 128 122 128H390Q424 128 424 156L408 300Z" fill="{outline}"/>',
        *behind,
        heap(282, rows),
        f'<path d="M66 300H446L430 452Q428 476 402 476H110Q84 476 82 452Z" fill="url(#side)" stroke="{outline}" {edge}/>',
        f'<path d="M78 392H434" stroke="{outline}" stroke-width="5" opacity=".3"/>',
        f'<path d="M116 310H156L160 476H124ZM356 310H396L388 476H352Z" {brass}/>',
        f'<rect x="52" y="286" width="408" height="46" rx="20" {brass}/>',
        f'<rect x="214" y="300" width="84" height="100" rx="26" {brass}/>',
        '<path d="M256 326a14 14 0 0 1 7 26l5 24h-24l5-24a14 14 0 0 1 7-26Z" fill="#7A3D05"/>',
        '<path d="M78 302H180" stroke="#FFF" stroke-width="8" stroke-linecap="round" opacity=".7"/>',
    )


def hive(x: float, y: float, scale: float) -> str:
    bands = "".join(
        f'<rect x="{-half}" y="{top}" width="{2 * half}" height="76" rx="38"/>'
        for top, half in ((92, 128), (36, 160), (-24, 152), (-82, 122), (-138, 74))
    )
    return (
        '<linearGradient id="wax" x2="0" y2="1"><stop stop-color="#FFDF70"/><stop offset="1" stop-color="#F5A21B"/>'
        f'</linearGradient><g transform="translate({x} {y}) scale({scale})" fill="url(#wax)" stroke="#A85A06" '
        f'stroke-width="10">{bands}<circle cy="70" r="42" fill="#5E2F10"/></g>'
    )


def piggy(crowned: bool, full: bool) -> str:
    return picture(
        heap(430, (6, 5)) if full else "",
        icon("piggy", 256, 250, 430),
        icon("crown", 150, 108, 150, -24) if crowned else "",
        heap(452, (5,)) if full else "",
    )


def drawings() -> Iterator[tuple[str, str]]:
    hint, rocket = icon("hint", 150, 160, 190, -18), icon("rocket", 370, 150, 200)
    yield "goods/bundle_0", chest(WOOD, (4,), icon("hint", 256, 180, 190))
    yield "goods/bundle_1", chest(GREEN, (5, 2), hint, rocket)
    yield "goods/bundle_2", chest(BLUE, (5, 4), hint, rocket, icon("trophy", 256, 120, 210))
    yield "goods/bundle_3", chest(VIOLET, (5, 4, 3), hint, rocket, icon("crown", 256, 100, 210))

    yield "goods/bees_0", picture(icon("bee", 256, 256, 440))
    yield "goods/bees_1", picture(
        icon("bee", 150, 140, 250, -12), icon("bee", 384, 190, 230, 14), icon("bee", 236, 350, 300)
    )
    yield "goods/bees_2", picture(
        hive(256, 270, 1.25),
        icon("bee", 96, 130, 180, -14),
        icon("bee", 420, 110, 160, 16),
        icon("bee", 400, 400, 210),
    )
    yield "goods/coins_0", picture(heap(330, (2, 1), 270))
    yield "goods/coins_1", picture(icon("coins", 256, 256, 500))
    yield "goods/no_ads", picture(icon("no_ads", 256, 256, 500))

    for group, crowned in (("a", False), ("b", True)):
        yield f"goods/piggy_{group}", piggy(crowned, full=False)
        yield f"goods/piggy_{group}_full", piggy(crowned, full=True)
    for number, paint in enumerate((BLUE, RED, VIOLET)):
        yield f"goods/box_{number}", picture(icon("gift", 256, 256, 500, paint=paint))
        yield f"goods/box_{number}_open", picture(icon("gift_open", 256, 256, 500, paint=paint))
