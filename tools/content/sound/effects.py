"""Every sound effect, as layers of played notes and synthesized noises. Times are in seconds.

The families are told apart by material: wood for touching letters, bells for words and rewards, metal for
coins, air for things that move. What is good rises, and what is refused falls.
"""

from dataclasses import dataclass, replace

import numpy as np

from sound.audio import Signal, samples
from sound.notation import Instrument, Part, parse
from sound.synthesis import blip, buzz, clink, flutter, glide, puff, whoosh

# Loudness in LUFS. A counter plays its tick on every frame, and the ticks add up.
TICK, QUIET, NORMAL, FESTIVE = -35, -26, -22, -20

CELESTA, GLOCKENSPIEL, HARP = Instrument.CELESTA, Instrument.GLOCKENSPIEL, Instrument.HARP
MARIMBA, GUITAR, STRINGS = Instrument.MARIMBA, Instrument.GUITAR, Instrument.STRINGS
VIBRAPHONE = Instrument.VIBRAPHONE

LETTER_SCALE = ("C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6")


@dataclass(frozen=True)
class Noise:
    """A synthesized layer, and its level in the mix in decibels."""

    signal: Signal
    level: float


@dataclass(frozen=True)
class Effect:
    """Layers that are faded out by `seconds` and brought to `loudness` together."""

    seconds: float
    loudness: float
    layers: tuple[Part | Noise, ...]


def effect(seconds: float, loudness: float, *layers: Part | Noise) -> Effect:
    return Effect(seconds, loudness, layers)


def play(instrument: Instrument, text: str, level: float = 0, ring: float = 0.4) -> Part:
    """Notes that each ring on under the following ones."""
    return Part(instrument, tuple(replace(note, length=note.length + ring) for note in parse(text)), level)


def add(signal: Signal, level: float = 0, at: float = 0) -> Noise:
    return Noise(np.pad(signal, (samples(at), 0)), level)


def coins(pitches: str, every: float, level: float = 0, at: float = 0) -> list[Noise]:
    """Coins that land one after another, each a little softer."""
    return [add(clink(pitch, 0.3), level - n, at + n * every) for n, pitch in enumerate(pitches.split())]


INTERFACE = {
    "btn_click": effect(0.12, QUIET - 2, add(blip("C5", "G5", 0.09)), add(puff(1200, 3000, 0.02), -14)),
    "btn_star": effect(0.6, NORMAL, play(MARIMBA, "G4:.07 C5 G5"), play(CELESTA, "r:.14 G5+C6", -5)),
    "pop_up": effect(0.3, QUIET, add(blip("C4", "C5", 0.14)), add(blip("G4", "G5", 0.18), at=0.07)),
    "newgamestart": effect(
        1.4, NORMAL - 2, play(HARP, "C4:.07 G4 C5 D5 G5:.4"), add(whoosh(400, 1800, 0.6), -12)
    ),
    "title_in": effect(0.9, QUIET, add(whoosh(400, 2200, 0.35, 0.7), -4), play(CELESTA, "r:.22 G5:.08 C6")),
    "title_out": effect(0.4, QUIET - 2, add(whoosh(2200, 400, 0.38, 0.3))),
}

WORDS = {
    **{
        f"letter_select_{number:02}": effect(
            0.45, NORMAL - 2, play(MARIMBA, f"{pitch}:.1"), play(CELESTA, f"{pitch}:.1", -9)
        )
        for number, pitch in enumerate(LETTER_SCALE, start=1)
    },
    "letter_fall": effect(0.16, QUIET - 3, add(blip("G5", "C5", 0.12)), add(puff(500, 1800, 0.03), -10)),
    "word_valid": effect(1.0, NORMAL, play(CELESTA, "C5:.06 E5 G5 C6:.3"), play(HARP, "C4+G4:.12 E5", -5)),
    "word_extra": effect(
        0.9, NORMAL, play(VIBRAPHONE, "A5:.07 G5 D6:.2"), play(GLOCKENSPIEL, "r:.14 D6:.07 G6", -9)
    ),
    "word_repeat": effect(0.5, QUIET, play(VIBRAPHONE, "A4:.12 A4", ring=0), play(MARIMBA, "A4:.12 A4", -3)),
    "word_invalid": effect(0.5, QUIET, play(MARIMBA, "D4:.12 A3"), add(blip("E4", "A3", 0.2), -8, at=0.12)),
    "attaboy": effect(
        1.3,
        FESTIVE,
        play(CELESTA, "G5:.08 A5 C6 E6:.16 C6+G6:.4"),
        play(GUITAR, "C4+G4:.4 C4+E4+C5", -5),
    ),
}

BOOSTERS = {
    "hint": effect(1.0, NORMAL, play(CELESTA, "D6:.05 A5 E6 A6:.3"), add(whoosh(1500, 4500, 0.4, 0.2), -14)),
    "hint_arrow_tap": effect(0.4, QUIET, play(GUITAR, "G4:.08 D5"), add(whoosh(600, 1800, 0.18), -8)),
    "hint_hammer_arrow_tap": effect(
        0.4, QUIET, play(GUITAR, "D5:.08 G4"), add(whoosh(1800, 600, 0.18), -8)
    ),
    "hint_arrow_hit": effect(
        0.5, NORMAL, add(blip("G4", "G3", 0.2)), add(puff(400, 2200, 0.08), -4), play(MARIMBA, "G4+D5:.1", -2)
    ),
    "hint_thunder": effect(
        0.9,
        NORMAL,
        add(puff(900, 4000, 0.14), -3),
        add(puff(90, 380, 0.85)),
        play(CELESTA, "r:.04 A5+E6:.2", -3),
    ),
    "hint_rocket_launch": effect(
        0.9, NORMAL, add(whoosh(250, 2800, 0.85, 0.4)), add(glide("G4", "G6", 0.75), -9)
    ),
    "hint_flashlight_electric": effect(
        0.9,
        NORMAL - 2,
        add(buzz("G3", 0.7, waver=32), -3),
        add(whoosh(500, 3500, 0.8, 0.6), -3),
        play(CELESTA, "G4:.08 A4 C5 D5 E5 G5 A5", ring=0.1),
    ),
    "hint_flashlight_explode": effect(
        0.7,
        NORMAL,
        add(blip("C5", "C3", 0.3)),
        add(puff(200, 1500, 0.4), -2),
        play(GLOCKENSPIEL, "r:.05 G6 E6 C6", -7),
    ),
    "bee_in": effect(
        1.4, NORMAL - 2, add(buzz("G3", 1.35, waver=6)), add(buzz("D4", 1.0, waver=7.5), -6, at=0.3)
    ),
}

VICTORY = {
    "game_win": effect(
        2.4,
        FESTIVE,
        play(CELESTA, "G5:.12 E5 G5 A5:.24 B5:.12 C6+E6:1"),
        play(HARP, "C3+G3+E4:.36 F3+A3+F4:.24 G3+D4:.12 C3+G3+E4+C5:1", -2, ring=0.1),
        play(STRINGS, "r:.6 C4+G4+E5:.9", -8, ring=0),
    ),
    "bill_well_played": effect(
        1.8,
        FESTIVE,
        play(MARIMBA, "E5:.1 G5 C6:.2 G5:.1 C6+E6:.4"),
        play(HARP, "C4:.1 E4 G4:.3 C4+G4+E5:.8", -2),
        play(GLOCKENSPIEL, "r:.5 C6:.6", -10),
    ),
    "bill_well_sun_in": effect(1.0, QUIET, play(HARP, "G4:.05 C5 E5 G5"), add(whoosh(700, 2800, 0.4), -10)),
    "bill_well_sun_in_big": effect(
        1.6,
        NORMAL,
        play(HARP, "C4:.04 E4 G4 A4 C5 D5 E5 G5"),
        play(CELESTA, "r:.32 G5+C6+E6:.6", -1),
        add(whoosh(400, 3500, 0.6, 0.55), -10),
    ),
    "bill_word_already": effect(0.04, TICK, add(blip("E6", "C6", 0.035))),
    "bill_level_number_increment": effect(
        0.55, NORMAL - 2, add(blip("G4", "G5", 0.1), -4), play(MARIMBA, "G5:.08 C6")
    ),
    "bill_win_progress_bar": effect(
        0.75, QUIET, play(MARIMBA, "C5:.05 D5 E5 G5 A5 C6 D6 E6", ring=0), add(glide("C4", "C5", 0.45), -10)
    ),
}

REWARDS = {
    "ui_coin": effect(0.06, TICK, add(clink("G6", 0.055))),
    "ui_coin_single": effect(0.18, TICK + 4, add(clink("G6", 0.08), -5), add(clink("C7", 0.15), at=0.025)),
    "quote_coin": effect(0.35, QUIET - 2, *coins("E6 A6", 0.05)),
    "piggycoin": effect(0.3, QUIET - 2, *coins("E6", 0), add(blip("G5", "C5", 0.14), -2, at=0.04)),
    "gift_cantClick": effect(0.35, QUIET, play(MARIMBA, "A3:.09 A3"), add(puff(300, 1200, 0.05), -12)),
    "gift_open": effect(
        1.5, NORMAL, play(HARP, "F4:.06 A4 C5 E5 G5 A5"), play(CELESTA, "r:.36 C6:.12 G6:.4", -3)
    ),
    "gift_box_open": effect(
        1.7,
        FESTIVE,
        add(blip("C4", "C5", 0.16), -2),
        add(whoosh(900, 4500, 0.6, 0.15), -12),
        play(CELESTA, "r:.08 C5:.05 E5 G5 C6 E6 G6:.5"),
        play(HARP, "r:.08 C3+G3+E4:.8", -4),
    ),
    "daily_gift_check": effect(
        0.9, NORMAL, add(blip("C5", "C4", 0.12), -4), play(VIBRAPHONE, "G5:.1 C6:.3")
    ),
    "video_rewarded": effect(
        1.4, NORMAL, play(CELESTA, "C5:.1 G5 E5 C6:.4"), *coins("E6 G6 C7 G6", 0.07, -6, at=0.3)
    ),
    "purchase_complete": effect(
        2.0,
        FESTIVE,
        play(CELESTA, "A5+C6:.16 B5+D6 C6+E6:.8", ring=0.05),
        play(HARP, "F3+C4+A4:.16 G3+D4+B4 C3+G3+E4+C5:.9", -2, ring=0.05),
        *coins("G6 C7 E6 A6 G6 C7", 0.07, -7, at=0.4),
    ),
}

BUTTERFLIES = {
    "collectPupa": effect(0.6, NORMAL - 2, add(blip("A4", "E5", 0.12), -2), play(HARP, "r:.05 E5:.07 A5")),
    "butterfly_catch": effect(0.6, QUIET, add(flutter(22, 0.25), -6), play(CELESTA, "r:.03 E6:.06 G6")),
    "butter_hatch": effect(
        2.4,
        FESTIVE,
        *(add(puff(900, 3000, 0.03), -14, at) for at in (0, 0.16, 0.26)),
        play(HARP, "r:.3 C4:.07 E4 G4 A4 C5 D5 E5 G5 A5"),
        play(CELESTA, "r:.93 E5+G5+C6:.2 E6:.6"),
        add(flutter(14, 0.9), -12, at=1.0),
    ),
    "butterfly_merge": effect(
        2.2,
        FESTIVE,
        play(HARP, "G3:.08 C4 D4 E4 G4 A4 C5 D5"),  # Two lines that meet on one note.
        play(CELESTA, "G6:.08 E6 D6 C6 A5 G5 E5 D5", -4, ring=0.1),
        play(VIBRAPHONE, "r:.68 C5+E5+G5+C6:.8", 1),
        add(whoosh(400, 3000, 0.75, 0.85), -11),
    ),
}

EFFECTS = INTERFACE | WORDS | BOOSTERS | VICTORY | REWARDS | BUTTERFLIES
