"""One crossword level, and its form in a section page."""

import json
from dataclasses import dataclass

Cell = tuple[int, int]

LARGEST_SIDE = 10


@dataclass(frozen=True)
class Entry:
    word: str
    x: int
    y: int
    across: bool
    special: bool = False

    def cells(self) -> list[Cell]:
        steps = range(len(self.word))
        return [(self.x + step, self.y) if self.across else (self.x, self.y + step) for step in steps]

    def to_text(self) -> str:
        return f"{self.x},{self.y},{'H' if self.across else 'V'}{'B' if self.special else ''},{self.word}"

    @staticmethod
    def from_text(text: str) -> "Entry":
        x, y, direction, word = text.split(",")
        if direction not in ("H", "V", "HB", "VB"):
            raise ValueError(f"unknown direction in {text}")
        return Entry(word, int(x), int(y), "H" in direction, "B" in direction)


@dataclass(frozen=True)
class Level:
    wheel: str
    width: int
    height: int
    entries: tuple[Entry, ...]

    @property
    def answers(self) -> frozenset[str]:
        return frozenset(entry.word for entry in self.entries)

    @property
    def specials(self) -> list[Entry]:
        return [entry for entry in self.entries if entry.special]

    def letters(self) -> dict[Cell, str]:
        return {cell: letter for entry in self.entries for cell, letter in zip(entry.cells(), entry.word)}

    def to_json(self) -> str:
        entries = [entry.to_text() for entry in self.entries]
        return json.dumps({"b": self.wheel, "c": self.width, "d": self.height, "e": entries}, separators=",:")

    @staticmethod
    def from_stored(stored: dict) -> "Level":
        entries = tuple(map(Entry.from_text, stored["e"]))
        return Level(stored["b"], int(stored["c"]), int(stored["d"]), entries)


TUTORIAL = Level("HWO", 3, 3, (Entry("WHO", 0, 0, across=True), Entry("HOW", 1, 0, across=False)))


def level_key(position: int) -> str:
    return f"level_{position:03}"


def page_text(levels: list[Level]) -> str:
    """One level a line: compact, and still readable in a diff."""
    lines = [f'"{level_key(position)}":{level.to_json()}' for position, level in enumerate(levels, 1)]
    return "{" + ",\n".join(lines) + "}\n"
