"""Arithmetic on colours written as "#RRGGBB"."""

from collections.abc import Iterable

WHITE, BLACK = "#FFFFFF", "#000000"
LEAST_CONTRAST = 3  # between large text and its ground


def channels(colour: str) -> tuple[int, ...]:
    return tuple(bytes.fromhex(colour[1:]))


def from_channels(values: Iterable[float]) -> str:
    return "#" + bytes(round(value) for value in values).hex().upper()


def mix(start: str, end: str, amount: float) -> str:
    """The colour `amount` (0 to 1) of the way from `start` to `end`."""
    return from_channels(a + (b - a) * amount for a, b in zip(channels(start), channels(end)))


def lighten(colour: str, amount: float) -> str:
    return mix(colour, WHITE, amount)


def darken(colour: str, amount: float) -> str:
    """Darkens towards a deep violet, since shadows mixed with black look muddy."""
    return mix(colour, "#140A30", amount)


def luminance(colour: str) -> float:
    shares = (value / 255 for value in channels(colour))
    red, green, blue = (s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4 for s in shares)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first: str, second: str) -> float:
    """From 1 for equally bright colours to 21 for black and white."""
    darker, lighter = sorted(map(luminance, (first, second)))
    return (lighter + 0.05) / (darker + 0.05)
