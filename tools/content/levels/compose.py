"""Makes one level out of a wheel and a brief."""

from dataclasses import replace
from itertools import permutations
from random import Random

from levels.board import Board
from levels.difficulty import FIRST_SPECIAL, Brief
from levels.level import LARGEST_SIDE, Entry, Level
from levels.wheels import headwords, offered
from words.forms import is_plural, root_of
from words.wordlists import answer_ranks, blocked_words, dictionary_words

_BOARDS_TRIED = 8
# The board's place on the screen is wider than high, so a tenth row would shrink every tile.
_MOST_ROWS = LARGEST_SIDE - 1
# The tip that introduces coin letters copies tiles at the scale of a board of this size.
_FIRST_SPECIAL_SIZE = (5, 4)


def plural_allowance(answer_count: int) -> int:
    return (answer_count + 2) // 6


def _appeal(word: str) -> float:
    """Common, long and uninflected words are asked for first; the others are left to be extra words."""
    form = 0.25 if is_plural(word) else 0.6 if root_of(word) != word else 1
    return form * (len(word) - 2) / (answer_ranks()[word] + 2500)


def _grow(wheel: str, brief: Brief, random: Random) -> Board:
    candidates = offered(wheel, brief.easy, brief.shortest)
    words = sorted(candidates, key=lambda word: random.uniform(1, 3) * _appeal(word), reverse=True)
    headword = next(word for word in words if word in headwords(wheel, brief.easy))
    board = Board(Entry(headword, 0, 0, across=random.random() < 0.6), LARGEST_SIDE, _MOST_ROWS)
    roots, plurals_left = {root_of(headword)}, plural_allowance(brief.answer_count)
    # A word that finds no place at first may cross one placed after it.
    for word in words * 2:
        if len(board.entries) == brief.answer_count:
            break
        if root_of(word) not in roots and is_plural(word) <= plurals_left and board.place(word, random):
            roots.add(root_of(word))
            plurals_left -= is_plural(word)
    return board


def _merit(board: Board) -> float:
    """Well-knit boards with large tiles and common words are best."""
    columns, rows = board.size
    rarity = sum(answer_ranks()[entry.word] for entry in board.entries) / len(board.entries)
    return 2 * board.crossings - 2 * max(columns, rows + 1) - columns * rows / 10 - rarity / 800


def _with_special(entries: list[Entry], random: Random) -> list[Entry]:
    """The special word goes last: the game takes the last word that has a coin cell for the special one."""
    special = random.choice([entry for entry in entries if len(entry.word) < len(entries[0].word)] or entries)
    return [*(entry for entry in entries if entry != special), replace(special, special=True)]


def _with_first_special(entries: list[Entry]) -> list[Entry] | None:
    """The tip shows cells 4 to 6: a short word that follows a four-letter one and shares no cell with it."""
    for first, special, *others in permutations(entries):
        apart = set(first.cells()).isdisjoint(special.cells())
        if (len(first.word), len(special.word)) == (4, 3) and special.across and apart:
            return [first, replace(special, special=True), *others]
    return None


def _scrambled(wheel: str, answers: set[str], random: Random) -> str:
    """An order that gives nothing away and spells nothing rude, read from any letter in either direction."""

    def faults(order: str) -> tuple[bool, bool, bool, bool]:
        rings = (order * 2, order[::-1] * 2)
        lengths = range(3, len(order) + 1)
        runs = {ring[start : start + n] for ring in rings for start in range(len(order)) for n in lengths}
        gives_away = any(len(run) == len(order) for run in runs & answers)
        return order in answers, bool(runs & blocked_words()), order in dictionary_words(), gives_away

    best = wheel
    for _ in range(40):
        best = min("".join(random.sample(wheel, len(wheel))), best, key=faults)
        if not any(faults(best)):
            break
    return best


def compose(brief: Brief, wheel: str, attempt: int = 0) -> Level | None:
    """The best of a few boards, or none if none of them meets the brief."""
    random = Random(f"level {brief.index} {attempt}")
    boards = [_grow(wheel, brief, random) for _ in range(_BOARDS_TRIED)]
    complete = [board for board in boards if len(board.entries) == brief.answer_count]
    if brief.index == FIRST_SPECIAL:
        complete = [board for board in complete if board.size == _FIRST_SPECIAL_SIZE]
    if not complete:
        return None
    board = max(complete, key=_merit)
    entries = board.entries_from_corner()
    if brief.index == FIRST_SPECIAL:
        entries = _with_first_special(entries)
    elif brief.special:
        entries = _with_special(entries, random)
    if entries is None:
        return None
    return Level(_scrambled(wheel, {entry.word for entry in entries}, random), *board.size, tuple(entries))
