"""A small notation for writing notes as text.

"E5:1.5 D5:.5 C5 r:1 | C4+E4:4" is an E of one and a half beats, a D and a C of half a beat each (a length
holds until the next is given), a rest, a bar line and a chord. There are no sharps or flats: everything stays
on the white keys, so that any effect is in tune with any other and with the music under it.
"""

from dataclasses import dataclass
from enum import IntEnum

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Instrument(IntEnum):
    """General MIDI programs."""

    PIANO = 0
    ELECTRIC_PIANO = 4
    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    GUITAR = 24
    BASS = 32
    HARP = 46
    STRINGS = 49
    CLARINET = 71
    FLUTE = 73


@dataclass(frozen=True)
class Note:
    """A MIDI key held for a time. Times are beats in a score, and seconds once it is to be played."""

    start: float
    length: float
    key: int
    velocity: int = 72


@dataclass(frozen=True)
class Part:
    """What one instrument plays, timed in seconds, and its level in the mix in decibels."""

    instrument: Instrument
    notes: tuple[Note, ...]
    level: float = 0


def key_of(name: str) -> int:
    return 12 * (int(name[1]) + 1) + SEMITONES[name[0]]


def hertz(name: str) -> float:
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def parse(text: str, beats_per_bar: float | None = None) -> list[Note]:
    """The notes of a text. Given a bar length, it refuses a bar that does not add up."""
    notes: list[Note] = []
    now, length = 0.0, 1.0
    for number, bar in enumerate(text.split("|"), start=1):
        for token in bar.split():
            names, _, written_length = token.partition(":")
            length = float(written_length or length)
            if names != "r":
                notes += [Note(now, length, key_of(name)) for name in names.split("+")]
            now += length
        if beats_per_bar and abs(now - number * beats_per_bar) > 1e-6:
            raise ValueError(f"the bar '{bar.strip()}' does not have {beats_per_bar} beats")
    return notes
