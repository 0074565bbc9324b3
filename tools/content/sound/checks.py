"""Measures the encoded sounds as the game will play them."""

import subprocess
from collections.abc import Iterator
from pathlib import Path

import numpy as np

from sound import audio
from sound.audio import RATE, Signal, decibels, samples
from sound.effects import EFFECTS, LETTER_SCALE
from sound.music import MUSIC
from sound.notation import SEMITONES, hertz
from sound.render import LOOP_LOUDNESS, RAIN, path_of

HIGHEST_PEAK = -6  # dBFS, which leaves room for an effect on top of the music.
PLAYED_EVERY_FRAME = ("bill_word_already", "ui_coin", "ui_coin_single")


def check(resources: Path) -> Iterator[str]:
    for name in (*EFFECTS, *MUSIC, RAIN):
        path = path_of(resources, name)
        faults = _faults(name, decode(path)) if path.is_file() else ["is missing"]
        yield from (f"{path.relative_to(resources)}: {fault}" for fault in faults)


def decode(path: Path) -> Signal:
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True)
    if decoded.returncode or not decoded.stdout:
        raise ValueError(f"{path} is not an Ogg Vorbis file")
    return np.frombuffer(decoded.stdout, "<i2").reshape(-1, 2).T / 32768


def _faults(name: str, signal: Signal) -> Iterator[str]:
    yield from _outside("peak", _peak(signal), -30, HIGHEST_PEAK, "dBFS")
    yield from _effect_faults(name, signal) if name in EFFECTS else _loop_faults(signal)
    if name in MUSIC:
        yield from _outside("length", signal.shape[1] / RATE, 60, 180, "s")
        yield from _outside("share of sound in the key", 100 * _share_in_key(signal), 90, 100, "%")


def _effect_faults(name: str, signal: Signal) -> Iterator[str]:
    loudness = EFFECTS[name].loudness
    yield from _outside("loudness", audio.peak_loudness(signal), loudness - 1, loudness + 1, "LUFS")
    yield from _outside("leading silence", 1000 * _onset(signal), 0, 15, "ms")
    yield from _outside("level at the end", _peak(signal[:, -32:]), -np.inf, -55, "dBFS")
    if name in PLAYED_EVERY_FRAME:
        yield from _outside("peak of a burst", _burst_peak(signal), -np.inf, HIGHEST_PEAK, "dBFS")
    if name.startswith("letter_select_"):
        wanted = hertz(LETTER_SCALE[int(name[-2:]) - 1])
        yield from _outside("tuning", 1200 * np.log2(_pitch(signal) / wanted), -10, 10, "cents")


def _loop_faults(signal: Signal) -> Iterator[str]:
    yield from _outside("loudness", audio.mean_loudness(signal), LOOP_LOUDNESS - 1, LOOP_LOUDNESS + 1, "LUFS")
    yield from _outside("click at the seam", _seam_click(signal), -np.inf, 10, "dB")
    yield from _outside("quietest second", decibels(_seconds(signal).std(axis=1).min()), -45, 0, "dBFS")


def _outside(what: str, value: float, low: float, high: float, unit: str) -> Iterator[str]:
    if not low <= value <= high:
        yield f"{what} is {value:.1f} {unit}, outside {low} to {high}"


def _seconds(signal: Signal) -> np.ndarray:
    """The left channel, a whole second to a row."""
    return signal[0, : signal.shape[1] // RATE * RATE].reshape(-1, RATE)


def _peak(signal: Signal) -> float:
    return decibels(np.abs(signal).max())


def _onset(signal: Signal) -> float:
    """Seconds until the sound is within 40 dB of its peak."""
    level = np.abs(signal).max(axis=0)
    return np.argmax(level > level.max() / 100) / RATE


def _burst_peak(signal: Signal) -> float:
    """The highest peak that starting the sound on each of 60 frames a second can reach."""
    level, frame = np.abs(signal).max(axis=0), samples(1 / 60)
    return decibels(sum(level[start : start + frame].max() for start in range(0, len(level), frame)))


def _pitch(signal: Signal) -> float:
    """The strongest frequency, to a quarter of a hertz."""
    return np.argmax(np.abs(np.fft.rfft(signal[0], 4 * RATE))) / 4


def _seam_click(signal: Signal) -> float:
    """How far the sharpest corner where the loop joins stands above those of the 50 ms on either side."""
    side = samples(0.05)
    corners = np.abs(np.diff(np.hstack((signal[:, -side:], signal[:, :side])), 2)).max(axis=0)
    seam = np.arange(side - 4, side + 2)
    return decibels(corners[seam].max()) - decibels(np.delete(corners, seam).max())


def _share_in_key(signal: Signal) -> float:
    """The part of the power between 100 and 2000 Hz that lies within a quarter tone of a white key."""
    power = (np.abs(np.fft.rfft(_seconds(signal) * np.hanning(RATE))) ** 2).sum(axis=0)[100:2000]
    degrees = np.round(12 * np.log2(np.arange(100, 2000) / hertz("C4"))) % 12
    return power[np.isin(degrees, list(SEMITONES.values()))].sum() / power.sum()
