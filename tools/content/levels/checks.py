"""Checks the classic catalogue: its tables, every level, and how the levels follow one another."""

import json
from collections.abc import Iterator
from itertools import pairwise
from pathlib import Path
from statistics import mean
from typing import NamedTuple

from levels import table_checks
from levels.board_checks import level_faults
from levels.catalogue import CHAPTER_TABLE, GIFT_TABLE, THEME_TABLE, page_paths
from levels.difficulty import FIRST_SPECIAL, WHEEL_DEBUTS, WHEEL_REST
from levels.level import Level, level_key
from levels.wheels import letters_of

_STAGES = (0, 15, 50, 200, 1000, 5000, None)


class Placed(NamedTuple):
    place: str  # file, key and level number, for messages
    level: Level


def _read_page(resources: Path, path: str, size: int, first_number: int) -> list[Placed]:
    try:
        page = json.loads((resources / path).read_text())
        keys = [level_key(position) for position in range(1, size + 1)]
        if sorted(page) != keys:
            raise ValueError(f"must hold exactly {keys[0]} to {keys[-1]}")
        numbered = enumerate(keys, first_number)
        return [Placed(f"{path}: {key} (level {n})", Level.from_stored(page[key])) for n, key in numbered]
    except (KeyError, TypeError, ValueError) as error:
        raise ValueError(f"{path}: {error}") from error


def read_sections(resources: Path, chapters: list[table_checks.Row]) -> list[list[Placed]]:
    sizes = [int(section[1]) for chapter in chapters for section in table_checks.sections_of(chapter)]
    paths = page_paths()
    if len(sizes) > len(paths):
        raise ValueError(f"{CHAPTER_TABLE}: more sections than the game has page names")
    return [_read_page(resources, paths[n], size, 1 + sum(sizes[:n])) for n, size in enumerate(sizes)]


def _repetition_faults(levels: list[Placed]) -> Iterator[str]:
    first_with_answers: dict[frozenset[str], int] = {}
    last_with_wheel: dict[str, int] = {}
    for index, (place, level) in enumerate(levels):
        if (twin := first_with_answers.setdefault(level.answers, index)) != index:
            yield f"{place}: has the answers of level {twin + 1}"
        earlier = last_with_wheel.get(letters_of(level.wheel))
        if earlier is not None and index - earlier <= WHEEL_REST:
            yield f"{place}: has the wheel of level {earlier + 1}"
        last_with_wheel[letters_of(level.wheel)] = index


def _pacing_faults(levels: list[Placed]) -> Iterator[str]:
    for size, debut in WHEEL_DEBUTS.items():
        if len(levels[debut].level.wheel) != size:
            yield f"{levels[debut].place}: should bring in wheels of {size} letters"
    special = [index for index, (_, level) in enumerate(levels) if level.specials]
    for before, after in pairwise([*special, len(levels)]):
        if after - before > 5:
            yield f"{levels[before].place}: no special word follows for {after - before} levels"
    if not 0.3 <= len(special) / (len(levels) - FIRST_SPECIAL) <= 0.37:
        yield f"pages: {len(special)} levels have a special word, which is not about every third"


def _climb_faults(levels: list[Level]) -> Iterator[str]:
    stages = [levels[start:end] for start, end in pairwise(_STAGES)]
    answers = [mean(len(level.entries) for level in stage) for stage in stages]
    letters = [mean(len(level.wheel) for level in stage) for stage in stages]
    if answers != sorted(answers) or letters != sorted(letters):
        yield f"pages: difficulty does not climb: {answers} answers from {letters} letters"
    if max(len(level.entries) for level in levels) < 15:
        yield "pages: no level has 15 answers"
    if sum(min(map(len, level.answers)) > 3 for level in stages[-1]) < len(stages[-1]) / 10:
        yield "pages: too few later levels go without three-letter answers"


def check(resources: Path) -> Iterator[str]:
    chapters = table_checks.read_table(resources, CHAPTER_TABLE, 23)
    themes = table_checks.read_table(resources, THEME_TABLE, 42)
    gifts = table_checks.read_table(resources, GIFT_TABLE, 8)
    yield from (f"{CHAPTER_TABLE}: {fault}" for fault in table_checks.chapter_table_faults(chapters))
    yield from (f"{THEME_TABLE}: {fault}" for fault in table_checks.theme_table_faults(themes, chapters))

    sections = read_sections(resources, chapters)
    levels = [placed for section in sections for placed in section]
    for index, (place, level) in enumerate(levels):
        yield from (f"{place}: {fault}" for fault in level_faults(level, index))
    for section in sections:
        if len({(len(level.wheel), len(level.entries)) for _, level in section}) == 1:
            yield f"{section[0].place}: every level of this section is equally hard"
    yield from _repetition_faults(levels)
    if len(levels) > _STAGES[-2]:
        yield from _pacing_faults(levels)
        yield from _climb_faults([level for _, level in levels])

    answer_counts = [len(level.entries) for _, level in levels]
    yield from (f"{GIFT_TABLE}: {fault}" for fault in table_checks.gift_table_faults(gifts, answer_counts))
