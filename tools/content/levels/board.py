"""Grows a crossword, word by word."""

from collections import defaultdict
from collections.abc import Iterator
from dataclasses import replace
from random import Random

from levels.level import Cell, Entry


class Board:
    """A crossword under construction. Each word crosses an earlier one and touches no other."""

    def __init__(self, first: Entry, most_columns: int, most_rows: int) -> None:
        self.entries: list[Entry] = []
        self._most_columns, self._most_rows = most_columns, most_rows
        self._letters: dict[Cell, str] = {}
        # For each letter, the cells that show it and are not yet crossings, with the direction still free.
        self._open: dict[str, dict[Cell, bool]] = defaultdict(dict)
        self._box = (first.x, first.y, first.x, first.y)
        self._add(first)

    @property
    def size(self) -> tuple[int, int]:
        left, top, right, bottom = self._box
        return right - left + 1, bottom - top + 1

    @property
    def crossings(self) -> int:
        return sum(len(entry.word) for entry in self.entries) - len(self._letters)

    def place(self, word: str, random: Random) -> bool:
        """Puts the word where it crosses most and spreads the board least, if it fits anywhere."""
        options = [(merit + 6 * random.random(), entry) for merit, entry in self._options(word)]
        if options:
            self._add(max(options, key=lambda option: option[0])[1])
        return bool(options)

    def entries_from_corner(self) -> list[Entry]:
        left, top, _, _ = self._box
        return [replace(entry, x=entry.x - left, y=entry.y - top) for entry in self.entries]

    def _options(self, word: str) -> Iterator[tuple[float, Entry]]:
        for offset, letter in enumerate(word):
            for (x, y), across in self._open[letter].items():
                start = (x - offset, y) if across else (x, y - offset)
                left, top, right, bottom = self._box_with(start, len(word), across)
                columns, rows = right - left + 1, bottom - top + 1
                if columns > self._most_columns or rows > self._most_rows:
                    continue
                if crossings := self._crossings_at(word, start, across):
                    merit = 14 * crossings - columns * rows / 2 - abs(columns - rows - 1)
                    yield merit, Entry(word, *start, across)

    def _box_with(self, start: Cell, length: int, across: bool) -> tuple[int, int, int, int]:
        x, y = start
        end_x, end_y = (x + length - 1, y) if across else (x, y + length - 1)
        left, top, right, bottom = self._box
        return min(left, x), min(top, y), max(right, end_x), max(bottom, end_y)

    def _crossings_at(self, word: str, start: Cell, across: bool) -> int:
        """How many words this one would cross; 0 if it would clash with or run alongside any."""
        letters, (x, y) = self._letters, start
        dx, dy = (1, 0) if across else (0, 1)
        if (x - dx, y - dy) in letters or (x + dx * len(word), y + dy * len(word)) in letters:
            return 0
        crossings = 0
        for letter in word:
            if (x, y) in letters:
                if self._open[letter].get((x, y)) != across:
                    return 0
                crossings += 1
            elif (x + dy, y + dx) in letters or (x - dy, y - dx) in letters:
                return 0
            x, y = x + dx, y + dy
        return crossings

    def _add(self, entry: Entry) -> None:
        self.entries.append(entry)
        self._box = self._box_with((entry.x, entry.y), len(entry.word), entry.across)
        for cell, letter in zip(entry.cells(), entry.word):
            if cell in self._letters:
                del self._open[letter][cell]
            else:
                self._letters[cell] = letter
                self._open[letter][cell] = not entry.across
