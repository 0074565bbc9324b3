"""Turns a lead sheet (chords, a tune and a form) into the parts of a small ensemble."""

import math
import random
from collections.abc import Iterator
from dataclasses import dataclass, replace

from sound.notation import Instrument, Note, Part, key_of, parse

# Five notes from the bass up, spaced openly at the bottom and kept below the tunes.
VOICINGS = {
    "C": "C3 G3 C4 E4 G4",
    "Cadd9": "C3 G3 D4 E4 G4",
    "C/E": "E2 C3 G3 C4 E4",
    "Dm7": "D2 D3 A3 C4 F4",
    "Em": "E2 E3 G3 B3 E4",
    "Em7": "E2 E3 G3 B3 D4",
    "F": "F2 C3 A3 C4 F4",
    "Fmaj7": "F2 C3 A3 C4 E4",
    "G": "G2 D3 G3 B3 D4",
    "Gsus": "G2 D3 G3 C4 D4",
    "G/B": "B2 G3 B3 D4 G4",
    "Am": "A2 E3 A3 C4 E4",
    "Am7": "A2 E3 G3 C4 E4",
}
BARS_PER_PHRASE = 4


@dataclass(frozen=True)
class Strain:
    """A stretch of music: one chord a bar, and the tune over them."""

    chords: str
    tune: str


@dataclass(frozen=True)
class Backing:
    """An instrument that plays the same figure on every chord, letting its notes ring to the bar line.

    The figure divides the bar evenly. Each step names the notes of the voicing to strike, from 0 for the
    bass to 4, or is "." for none.
    """

    instrument: Instrument
    figure: str
    level: float


@dataclass(frozen=True)
class Piece:
    """Music that loops. `form` lists the strains in order, each with the instrument that has the tune."""

    tempo: float
    beats_per_bar: int
    form: tuple[tuple[Strain, Instrument], ...]
    backing: tuple[Backing, ...]

    def chords(self) -> list[str]:
        return [chord for strain, _ in self.form for chord in strain.chords.split()]

    def seconds(self) -> float:
        return len(self.chords()) * self.beats_per_bar * 60 / self.tempo


def arrange(piece: Piece) -> list[Part]:
    """The backing parts in their order, then one part for each instrument that takes the tune."""
    parts = [
        Part(backing.instrument, _expressive(piece, list(_accompany(piece, backing)), 56), backing.level)
        for backing in piece.backing
    ]
    for instrument, notes in _tunes(piece).items():
        # A wind instrument holds its level where a struck note fades, and so seems louder.
        level = -2 if instrument in (Instrument.FLUTE, Instrument.CLARINET) else 0
        parts.append(Part(instrument, _expressive(piece, notes, 64), level))
    return parts


def _tunes(piece: Piece) -> dict[Instrument, list[Note]]:
    tunes: dict[Instrument, list[Note]] = {}
    start = 0
    for strain, instrument in piece.form:
        bars = len(strain.chords.split())
        if strain.tune.count("|") + 1 != bars:
            raise ValueError(f"the tune over '{strain.chords}' does not have {bars} bars")
        notes = parse(strain.tune, piece.beats_per_bar)
        tunes.setdefault(instrument, []).extend(replace(note, start=start + note.start) for note in notes)
        start += bars * piece.beats_per_bar
    return tunes


def _accompany(piece: Piece, backing: Backing) -> Iterator[Note]:
    steps = backing.figure.split()
    for bar, chord in enumerate(piece.chords()):
        keys = [key_of(name) for name in VOICINGS[chord].split()]
        for index, step in enumerate(steps):
            beat = index * piece.beats_per_bar / len(steps)
            for voice in step.strip("."):
                yield Note(bar * piece.beats_per_bar + beat, piece.beats_per_bar - beat, keys[int(voice)])


def _expressive(piece: Piece, notes: list[Note], velocity: int) -> tuple[Note, ...]:
    """Times notes in seconds as a player would: phrases swell, downbeats lean, and nothing is quite exact."""
    chance = random.Random(len(notes))
    beat = 60 / piece.tempo

    def played(note: Note) -> Note:
        bars = note.start / piece.beats_per_bar
        swell = 8 * math.sin(math.pi * (bars / BARS_PER_PHRASE % 1))
        lean = 4 if bars.is_integer() else 0
        touch = round(velocity + swell + lean + chance.uniform(-3, 3))
        return Note(note.start * beat + chance.uniform(0.004, 0.018), note.length * beat, note.key, touch)

    return tuple(map(played, notes))
