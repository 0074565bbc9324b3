"""Writes the chapter, theme and gift-box tables."""

from itertools import count, cycle

from levels.catalogue import MOST_SECTIONS, Chapter, Section
from pictures.colour import WHITE, darken

Row = list[str | int]

_PARTICLES = {"forest": "leaves", "night": "stars", "snow": "snow", "meadow": "petals"}
# Pairs for the gradient behind a chapter's white title on the level map.
_GRADIENTS = (
    ("#1F78DB", "#5450D6"),
    ("#E8622C", "#D6334C"),
    ("#0E9494", "#1F6FC4"),
    ("#8A45D8", "#DB3F85"),
    ("#239A55", "#0B7F86"),
    ("#DB3F85", "#E8622C"),
    ("#3F51C9", "#8A45D8"),
    ("#D2740A", "#C9472F"),
    ("#1683B8", "#239A55"),
    ("#C43A6E", "#6A3FC8"),
    ("#2C5FA8", "#0E9494"),
)
# The game parses the colours of absent sections too, so they must be colours.
_NO_THEME: Row = ["", WHITE, "", "", WHITE, WHITE, WHITE, WHITE]

_REWARD_COLUMNS = ("coin", "hint", "hummer", "rocket", "bee")
# Hammers, rockets and bees are given only once the game has introduced them all.
_OPENING_GIFTS = (
    (4, "coin", 25),
    (10, "hint", 1),
    (16, "coin", 30),
    (24, "hint", 2),
    (32, "coin", 40),
    (40, "coin", 40),
    (50, "hint", 2),
    (60, "coin", 50),
    (72, "coin", 50),
)
_GIFT_SPACING = 12
_GIFT_CYCLE = (
    ("hummer", 1),
    ("coin", 50),
    ("rocket", 1),
    ("coin", 60),
    ("bee", 3),
    ("coin", 50),
    ("hint", 2),
    ("coin", 100),
)
# With these, a player earns the last title in the catalogue's last chapters.
_FIRST_POINT, _LAST_POINT = 1.0, 1.7


def _header(leading: list[str], per_section: list[str]) -> Row:
    numbers = range(1, MOST_SECTIONS + 1)
    return [*leading, *(f"{name}{number}" for number in numbers for name in per_section)]


def _side_by_side(sections: list[Row], absent: Row) -> Row:
    return [cell for section in sections + [absent] * (MOST_SECTIONS - len(sections)) for cell in section]


def _listing(section: Section) -> Row:
    return [section.title, section.size, section.landscape.name, section.landscape.name]


def chapter_table(chapters: list[Chapter]) -> list[Row]:
    rows = [_header(["chapter", "title", "colors"], ["title", "levels", "thumbnail", "picture"])]
    for number, chapter, gradient in zip(count(1), chapters, cycle(_GRADIENTS)):
        cells = list(map(_listing, chapter.sections))
        rows.append([number, chapter.title, "-".join(gradient), *_side_by_side(cells, ["", 0, "", ""])])
    return rows


def _theme(section: Section) -> Row:
    landscape = section.landscape
    accent, particles = landscape.accent, _PARTICLES.get(landscape.kind, "motes")
    return [section.title, accent, particles, landscape.name, accent, WHITE, WHITE, darken(accent, 0.3)]


def theme_table(chapters: list[Chapter]) -> list[Row]:
    columns = ["title", "color", "particles", "background", "greeting", "circle", "text", "tips"]
    rows = [_header(["chapter", "title"], columns)]
    for number, chapter in enumerate(chapters, 1):
        rows.append([number, chapter.title, *_side_by_side(list(map(_theme, chapter.sections)), _NO_THEME)])
    return rows


def gift_table(level_count: int) -> list[Row]:
    """The rows run on past the last level, since the game always reads the box after the current one."""
    levels = range(_OPENING_GIFTS[-1][0] + _GIFT_SPACING, level_count + 3 * _GIFT_SPACING, _GIFT_SPACING)
    gifts = [*_OPENING_GIFTS, *((level, *reward) for level, reward in zip(levels, cycle(_GIFT_CYCLE)))]
    rows: list[Row] = [["index", "level", *_REWARD_COLUMNS, "point"]]
    for index, (level, kind, amount) in enumerate(gifts, 1):
        point = _FIRST_POINT + (_LAST_POINT - _FIRST_POINT) * level / level_count
        rewards = [amount if column == kind else "" for column in _REWARD_COLUMNS]
        rows.append([index, level, *rewards, f"{point:.2f}"])
    return rows
