"""The race's reward boxes: the gift icon in four wrappings, whole and in its two pieces."""

from pathlib import Path
from typing import Iterator

GIFT = Path(__file__).resolve().parents[4] / "resources/art/icon/gift.svg"

# The paper's light tone, dark tone and outline, from the best box down.
RED = ("#FF7A7A", "#E62E4D", "#8E1233")
WRAPPINGS = (
    ("#B58CFF", "#7440E8", "#3F1D94"),
    RED,
    ("#6CC4FF", "#2379E8", "#12458F"),
    ("#86E66E", "#2BAA45", "#146128"),
)


def drawings() -> Iterator[tuple[str, str]]:
    for kind, wrapping in enumerate(WRAPPINGS):
        gift = GIFT.read_text()
        for red, tone in zip(RED, wrapping):
            gift = gift.replace(red, tone)
        yield f"race/gift{kind}", gift
        yield f"race/box{kind}", _without("lid", gift)
        yield f"race/lid{kind}", _without("box", gift)


def _without(piece: str, gift: str) -> str:
    return gift.replace(f'id="{piece}"', 'display="none"')
