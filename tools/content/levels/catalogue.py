"""The shape of the catalogue. Saved games point into it, so counts and order must not change."""

from dataclasses import dataclass
from itertools import count

from levels.titles import chapter_titles, section_title
from pictures.catalogue import LANDSCAPES, Landscape

CHAPTER_TABLE = "MapData/UI_leveldata.csv"
THEME_TABLE = "MapData/Game_leveldata.csv"
GIFT_TABLE = "MapData/GiftBox.csv"

CHAPTER_COUNT = 222
MOST_SECTIONS = 5
# The level map keeps the chapters after these behind a lock, and opens it at exactly this many wins.
OPEN_CHAPTERS, OPEN_LEVELS = 70, 5520

_OPENING_SIZES = ((4, 8, 8), (8, 8, 12, 12), (12, 12, 12, 12, 12), (12, 16, 16, 16, 16))
_SIZE_CYCLE = (
    (16, 16, 16, 16, 16),
    (12, 16, 16, 16, 20),
    (20, 20, 20, 20),
    (16, 16, 16, 16, 16),
    (12, 12, 16, 20, 20),
    (16, 16, 16, 16, 20),
)
# Each tour of the landscapes steps through them differently. Odd steps never meet one kind twice in a row.
_TOUR_STEPS = (1, 5, 11, 7, 13, 19, 29, 35)

_EARLY_GROUPS = {0: 3, 1: 5, 2: 1, 4: 5, 5: 5, 6: 5, 7: 5, 8: 5, 9: 4}
_LAST_GROUP = 273
_PAGES_IN_FIRST_FOLDER = 423


@dataclass(frozen=True)
class Section:
    title: str
    size: int
    landscape: Landscape


@dataclass(frozen=True)
class Chapter:
    title: str
    sections: tuple[Section, ...]


def page_paths() -> list[str]:
    """The page of each section in turn, under the names that the game asks for."""
    early = [(group, part) for group, parts in _EARLY_GROUPS.items() for part in range(1, parts + 1)]
    late = [(group, part) for group in range(10, _LAST_GROUP + 1) for part in range(1, 6)]
    names = [f"Velmorabase_level_group_{group}_{part}" for group, part in early]
    names += [f"base_level_group_{group}_{part}" for group, part in late]
    return [
        f"{'LevelB' if position < _PAGES_IN_FIRST_FOLDER else 'Level'}/{name}.json"
        for position, name in enumerate(names)
    ]


def _section(position: int, size: int) -> Section:
    tour, stop = divmod(position, len(LANDSCAPES))
    landscape = LANDSCAPES[stop * _TOUR_STEPS[tour % len(_TOUR_STEPS)] % len(LANDSCAPES)]
    return Section(section_title(landscape, tour), size, landscape)


def chapters() -> list[Chapter]:
    sizes = [*_OPENING_SIZES, *_SIZE_CYCLE * CHAPTER_COUNT][:CHAPTER_COUNT]
    positions = count()
    return [
        Chapter(title, tuple(_section(next(positions), size) for size in section_sizes))
        for title, section_sizes in zip(chapter_titles(), sizes, strict=True)
    ]
