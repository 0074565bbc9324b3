"""The rules of the chapter, theme and gift-box tables. Each table is read the way the game reads it."""

import re
from bisect import bisect_right
from collections.abc import Iterator
from itertools import pairwise, takewhile
from math import ceil
from pathlib import Path

from levels.catalogue import CHAPTER_COUNT, OPEN_CHAPTERS, OPEN_LEVELS
from pictures.catalogue import LANDSCAPES
from pictures.colour import BLACK, LEAST_CONTRAST, WHITE, contrast
from words.wordlists import is_clean

Row = list[str]

_FEWEST_LEVELS = 17_000
_LAST_TITLE_BRILLIANCE = 320_000
_FIRST_GIFT = 4
_PICTURES = {landscape.name for landscape in LANDSCAPES}


def read_table(resources: Path, name: str, columns: int) -> list[Row]:
    rows = [line.split(",") for line in takewhile(bool, (resources / name).read_text().split("\n")[1:])]
    for number, row in enumerate(rows, 1):
        if len(row) != columns or row[0] != str(number):
            raise ValueError(f"{name}: row {number} must hold its number and {columns - 1} more columns")
    return rows


def _groups(row: Row, first: int, width: int) -> list[Row]:
    return [row[start : start + width] for start in range(first, len(row), width)]


def sections_of(chapter: Row) -> list[Row]:
    """Title, level count, thumbnail and picture of each section that exists."""
    return [section for section in _groups(chapter, 3, 4) if section[1] not in ("", "0")]


def _is_colour(text: str) -> bool:
    return bool(re.fullmatch("#[0-9A-Fa-f]{6}", text))


def _readable(text: str, ground: str) -> bool:
    return _is_colour(text) and _is_colour(ground) and contrast(text, ground) >= LEAST_CONTRAST


def _is_title(text: str) -> bool:
    return bool(re.fullmatch("[A-Z' ]{3,24}", text)) and is_clean(text)


def _chapter_faults(chapter: Row) -> Iterator[str]:
    sections, gradient = sections_of(chapter), chapter[2].split("-")
    if len(sections) < 3 or sections != _groups(chapter, 3, 4)[: len(sections)]:
        yield "needs 3 to 5 sections, with no gap between them"
    if len(gradient) != 2 or not all(_readable(WHITE, colour) for colour in gradient):
        yield "needs two colours that carry white text"
    if not all(map(_is_title, [chapter[1], *(section[0] for section in sections)])):
        yield "has a title that is missing, too long or unfit"
    for title, size, thumbnail, picture in sections:
        if size not in ("4", "8", "12", "16", "20"):
            yield f"{title} has {size} levels"
        if picture not in _PICTURES or thumbnail != picture:
            yield f"{title} has no landscape with its thumbnail"


def chapter_table_faults(chapters: list[Row]) -> Iterator[str]:
    for chapter in chapters:
        yield from (f"chapter {chapter[0]}: {fault}" for fault in _chapter_faults(chapter))
    sizes = [sum(int(section[1]) for section in sections_of(chapter)) for chapter in chapters]
    if len(chapters) != CHAPTER_COUNT or sum(sizes) < _FEWEST_LEVELS:
        yield f"holds {len(chapters)} chapters with {sum(sizes)} levels"
    if (open_levels := sum(sizes[:OPEN_CHAPTERS])) != OPEN_LEVELS:
        yield f"the first {OPEN_CHAPTERS} chapters hold {open_levels} levels, not {OPEN_LEVELS}"
    if len({chapter[1] for chapter in chapters}) < len(chapters):
        yield "two chapters share a title"
    for before, section in pairwise(section for chapter in chapters for section in sections_of(chapter)):
        if before[3] == section[3]:
            yield f"the neighbours {before[0]} and {section[0]} share a landscape"


def _theme_faults(theme: Row, chapter: Row) -> Iterator[str]:
    groups, sections = _groups(theme, 2, 8), sections_of(chapter)
    named = [(group[0], group[3]) for group in groups if group[3]]
    if theme[1] != chapter[1] or named != [(section[0], section[3]) for section in sections]:
        yield "titles or landscapes differ from the chapter table's"
    if not all(_is_colour(colour) for group in groups for colour in (group[1], *group[4:])):
        yield "every colour column needs a colour, even in an absent section"
        return
    for title, tile, _, _, greeting, circle, text, tips in groups[: len(sections)]:
        wheel_letters = BLACK if circle.upper().startswith("#FF") else WHITE
        pairs = ((text, tile), (wheel_letters, circle), (tile, circle), (WHITE, greeting), (WHITE, tips))
        if not all(_readable(*pair) for pair in pairs):
            yield f"{title} has colours of too little contrast"


def theme_table_faults(themes: list[Row], chapters: list[Row]) -> Iterator[str]:
    if len(themes) != len(chapters):
        yield f"holds {len(themes)} rows for {len(chapters)} chapters"
    for theme, chapter in zip(themes, chapters):
        yield from (f"chapter {theme[0]}: {fault}" for fault in _theme_faults(theme, chapter))


def _wins_to_last_title(gifts: list[Row], answer_counts: list[int]) -> int | None:
    levels, brilliance = [int(gift[1]) for gift in gifts], 0
    for won, answers in enumerate(answer_counts, 1):
        brilliance += ceil(float(gifts[bisect_right(levels, won)][7]) * answers + 3)
        if brilliance >= _LAST_TITLE_BRILLIANCE:
            return won
    return None


def gift_table_faults(gifts: list[Row], answer_counts: list[int]) -> Iterator[str]:
    levels = [int(gift[1]) for gift in gifts]
    rewards = [[int(amount or 0) > 0 for amount in gift[2:7]] for gift in gifts]
    for gift, kinds in zip(gifts, rewards):
        if sum(kinds) != 1 or float(gift[7]) <= 0:
            yield f"row {gift[0]} needs exactly one reward and a positive point"
    if not all(map(any, zip(*rewards))):
        yield "some kind of reward is never given"
    if levels[:1] != [_FIRST_GIFT] or levels != sorted(set(levels)) or levels[-1] <= len(answer_counts):
        yield f"levels must rise from {_FIRST_GIFT} to beyond the last level"
    elif (wins := _wins_to_last_title(gifts, answer_counts)) is None or wins < 0.9 * len(answer_counts):
        yield f"the last title must come in the catalogue's last tenth, not at level {wins}"
