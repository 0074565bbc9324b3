"""The rules that each level must meet by itself."""

from collections import Counter
from collections.abc import Iterator

from levels.compose import plural_allowance
from levels.difficulty import EASY_LEVELS, FIRST_SPECIAL, FIVE_ANSWERS_FROM, WHEEL_DEBUTS
from levels.level import LARGEST_SIDE, TUTORIAL, Cell, Entry, Level
from words.forms import is_plural, root_of
from words.wordlists import answer_ranks, blocked_words, easy_words


def _runs(letters: dict[Cell, str]) -> set[tuple[Cell, bool, str]]:
    """Every run of two or more letters: its first cell, whether it runs across, and what it spells."""
    runs = set()
    for dx, dy in ((1, 0), (0, 1)):
        for x, y in letters:
            if (x - dx, y - dy) not in letters and (x + dx, y + dy) in letters:
                word = ""
                while (cell := (x + dx * len(word), y + dy * len(word))) in letters:
                    word += letters[cell]
                runs.add(((x, y), dx == 1, word))
    return runs


def _is_connected(cells: set[Cell]) -> bool:
    frontier = [cells.pop()]
    while frontier:
        x, y = frontier.pop()
        neighbours = cells.intersection(((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
        cells -= neighbours
        frontier += neighbours
    return not cells


def _crossword_faults(level: Level) -> Iterator[str]:
    letters = level.letters()
    columns, rows = zip(*letters)
    if (min(columns), min(rows), max(columns), max(rows)) != (0, 0, level.width - 1, level.height - 1):
        yield f"the board is not tight to its size of {level.width} x {level.height}"
    if max(level.width, level.height) > LARGEST_SIDE:
        yield "the board is too large"
    if not _is_connected(set(letters)):
        yield "the board is not connected"
    # Two words that disagree about a crossing also end here, since one of them is then no run.
    if odd := _runs(letters) ^ {((entry.x, entry.y), entry.across, entry.word) for entry in level.entries}:
        yield f"the runs of letters and the answers differ in {sorted(word for _, _, word in odd)}"
    if len(level.answers) < len(level.entries):
        yield "an answer appears twice"


def _wheel_faults(level: Level, index: int) -> Iterator[str]:
    if WHEEL_DEBUTS.get(len(level.wheel), index + 1) > index:
        yield f"a wheel of {len(level.wheel)} letters does not belong here"
    wheel = Counter(level.wheel)
    for word in level.answers:
        if any(word.count(letter) > wheel[letter] for letter in word):
            yield f"the wheel {level.wheel} cannot spell {word}"
    if all(len(word) != len(level.wheel) for word in level.answers):
        yield "no answer uses the whole wheel"
    if (index > 0 and level.wheel in level.answers) or level.wheel in blocked_words():
        yield f"the wheel reads {level.wheel}"


def _answer_faults(level: Level, index: int) -> Iterator[str]:
    fair = easy_words() if index < EASY_LEVELS else answer_ranks()
    for word in level.answers:
        if word not in fair or word in blocked_words():
            yield f"{word} is no fair answer here"
    if len(level.answers) < (5 if index >= FIVE_ANSWERS_FROM else 2):
        yield "too few answers"
    if sum(map(is_plural, level.answers)) > plural_allowance(len(level.answers)):
        yield "too many plurals"
    if len(set(map(root_of, level.answers))) < len(level.answers):
        yield "two answers are forms of one word"


def _fills_cells_4_to_6(special: Entry, entries: tuple[Entry, ...]) -> bool:
    """They must be tiles of their own: a cell that repeats an earlier one is hidden, and so is its copy."""
    cells = [cell for entry in entries for cell in entry.cells()]
    return cells[4:7] == special.cells() and set(cells[:4]).isdisjoint(special.cells())


def _guided_faults(level: Level, index: int) -> Iterator[str]:
    specials = level.specials
    if len(specials) > (index >= FIRST_SPECIAL):
        yield "too many special words"
    if index == FIRST_SPECIAL and not (specials and _fills_cells_4_to_6(specials[0], level.entries)):
        yield "the first special word must be cells 4 to 6"
    if index == 0 and level.entries != TUTORIAL.entries:
        yield "the tutorial needs WHO across the top and HOW down the middle"


def level_faults(level: Level, index: int) -> Iterator[str]:
    if not level.entries:
        yield "no answers"
        return
    yield from _crossword_faults(level)
    yield from _wheel_faults(level, index)
    yield from _answer_faults(level, index)
    yield from _guided_faults(level, index)
