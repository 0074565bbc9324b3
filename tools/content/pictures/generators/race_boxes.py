"""The race's reward boxes: the gift icon in four wrappings, whole and in its two pieces."""

from collections.abc import Iterator

from pictures.generators.icons import RED, painted

# From the best box down.
WRAPPINGS = (
    ("#B58CFF", "#7440E8", "#3F1D94"),
    RED,
    ("#6CC4FF", "#2379E8", "#12458F"),
    ("#86E66E", "#2BAA45", "#146128"),
)


def drawings() -> Iterator[tuple[str, str]]:
    for kind, wrapping in enumerate(WRAPPINGS):
        gift = painted("gift", wrapping)
        yield f"race/gift{kind}", gift
        yield f"race/box{kind}", _without("lid", gift)
        yield f"race/lid{kind}", _without("box", gift)


def _without(piece: str, gift: str) -> str:
    return gift.replace(f'id="{piece}"', 'display="none"')
