"""Redoes only the levels that ask for a word no longer on the answer list, and leaves all others as they are.

Run `python3 -m levels.mend` in tools/content after taking words off the list.
"""

import json
from collections.abc import Iterator
from dataclasses import replace
from random import Random

from levels import catalogue
from levels.compose import compose
from levels.difficulty import FIVE_ANSWERS_FROM, WHEEL_REST, Brief
from levels.level import Level, page_text
from levels.wheels import headwords, letters_of, offered, suitable
from steps import ROOT
from words.wordlists import answer_ranks

_ATTEMPTS = 4


def _brief_of(level: Level, index: int) -> Brief:
    shortest = min(4, *map(len, level.answers))
    return Brief(index, len(level.wheel), len(level.entries), shortest, bool(level.specials))


def _plans(levels: list[Level], index: int) -> Iterator[tuple[Brief, str]]:
    """The level's own wheel, if need be with an answer less; then wheels that no nearby level has."""
    brief, wheel = _brief_of(levels[index], index), letters_of(levels[index].wheel)
    if offered(wheel, brief.easy, len(wheel)) and headwords(wheel, brief.easy):
        yield brief, wheel
        if brief.answer_count > (5 if index >= FIVE_ANSWERS_FROM else 2):
            yield replace(brief, answer_count=brief.answer_count - 1), wheel
    neighbours = levels[max(0, index - WHEEL_REST) : index + WHEEL_REST + 1]
    nearby = {letters_of(level.wheel) for level in neighbours}
    wheels = sorted(set(suitable(brief.wheel_size, brief.answer_count, brief.easy, brief.shortest)) - nearby)
    Random(index).shuffle(wheels)
    yield from ((brief, other) for other in wheels)


def _redone(levels: list[Level], index: int) -> Level:
    taken = {level.answers for level in levels}
    for brief, wheel in _plans(levels, index):
        for attempt in range(_ATTEMPTS):
            if (level := compose(brief, wheel, attempt)) and level.answers not in taken:
                return level
    raise RuntimeError(f"no board can replace level {index + 1}")


def main() -> None:
    paths = [path for name in catalogue.page_paths() if (path := ROOT / "resources" / name).exists()]
    pages = [list(map(Level.from_stored, json.loads(path.read_text()).values())) for path in paths]
    levels = [level for page in pages for level in page]
    faulty = [index for index, level in enumerate(levels) if not level.answers <= answer_ranks().keys()]
    for index in faulty:
        levels[index] = _redone(levels, index)
    mended = iter(levels)
    for path, page in zip(paths, pages):
        path.write_text(page_text([next(mended) for _ in page]))
    print(f"{len(faulty)} levels redone:", *(index + 1 for index in faulty))


if __name__ == "__main__":
    main()
