"""Arithmetic on colours written as "#RRGGBB"."""

from collections.abc import Iterable

WHITE = "#FFFFFF"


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


def contrast_with_white(colour: str) -> float:
    return 1.05 / (luminance(colour) + 0.05)
