"""What each level should be like: a slow climb through the catalogue, and a swell within each section."""

from dataclasses import dataclass
from itertools import pairwise
from random import Random

FIRST_SPECIAL = 8
EASY_LEVELS = 500
WHEEL_REST = 300
FIVE_ANSWERS_FROM = 70

# The index at which each wheel size first appears.
WHEEL_DEBUTS = {3: 0, 4: 4, 5: 14, 6: 49, 7: 199}

# Curves, as pairs of a level index and the value there.
_MEAN_WHEEL = ((14, 4.4), (40, 4.9), (49, 5.2), (190, 5.9), (199, 6), (1500, 6.4), (9000, 6.6))
_MEAN_ANSWERS = ((1, 2), (4, 3), (14, 4), (50, 5.5), (200, 8), (1000, 10), (5000, 11.5), (17000, 12.5))
_LONG_WORD_SHARE = ((149, 0), (150, 0.1), (1000, 0.25), (9000, 0.35))
_MOST_ANSWERS = {3: 3, 4: 5, 5: 8, 6: 13, 7: 17}
_MOST_LONG_ANSWERS = {6: 9, 7: 14}


@dataclass(frozen=True)
class Brief:
    index: int
    wheel_size: int
    answer_count: int
    shortest: int
    special: bool

    @property
    def easy(self) -> bool:
        return self.index < EASY_LEVELS


def _along(curve: tuple[tuple[int, float], ...], index: int) -> float:
    for (start, low), (end, high) in pairwise(curve):
        if index < end:
            return low + (high - low) * max(index - start, 0) / (end - start)
    return curve[-1][1]


def _wheel_size(index: int, effort: float) -> int:
    largest = max(size for size, debut in WHEEL_DEBUTS.items() if debut <= index)
    if index == WHEEL_DEBUTS[largest] or largest <= 4:
        return largest
    return min(largest, round(_along(_MEAN_WHEEL, index) + 0.75 * effort))


def _brief(index: int, through_section: float, special: bool, random: Random) -> Brief:
    effort = 0.5 * (2 * through_section - 1) + random.uniform(-0.5, 0.5)
    size = _wheel_size(index, effort)
    long_words = size in _MOST_LONG_ANSWERS and random.random() < _along(_LONG_WORD_SHARE, index)
    wanted = round(_along(_MEAN_ANSWERS, index) * (1 + 0.36 * effort)) - (2 if long_words else 0)
    most = (_MOST_LONG_ANSWERS if long_words else _MOST_ANSWERS)[size]
    fewest = 5 if index >= FIVE_ANSWERS_FROM else 3 if size > 3 else 2
    count = 4 if index == FIRST_SPECIAL else max(fewest, min(wanted, most))
    return Brief(index, size, count, 4 if long_words else 3, special)


def briefs(section_sizes: list[int]) -> list[Brief]:
    """One for every level after the tutorial."""
    random = Random("difficulty")
    places = [position / (size - 1) for size in section_sizes for position in range(size)]
    specials = [FIRST_SPECIAL]
    while specials[-1] < len(places):
        specials.append(specials[-1] + random.choice((2, 3, 3, 4)))
    chosen = set(specials)
    return [_brief(index, places[index], index in chosen, random) for index in range(1, len(places))]
