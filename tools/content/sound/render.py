"""The build step: mixes every effect and piece of music and encodes it as Sound/<name>.ogg."""

import subprocess
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

from sound import audio
from sound.arranging import Piece, arrange
from sound.audio import Signal
from sound.effects import EFFECTS, Effect
from sound.music import MUSIC
from sound.notation import Part
from sound.sampler import perform
from sound.synthesis import rain

RAIN = "white_noise_rain"
RAIN_SECONDS = 12
LOOP_LOUDNESS = -26  # LUFS: under the effects when both volumes are full.
STAGE = (-0.3, 0.3, 0)  # Where the backing instruments sit; the tune is in the middle.
UPBEAT = 0.1  # Seconds before the first beat at which a piece starts: encoding blurs an attack at the seam.
WORKERS = 3  # The other steps of the build run at the same time.


def build(out: Path) -> None:
    (out / "Sound").mkdir()
    with ProcessPoolExecutor(WORKERS) as pool:
        jobs = [pool.submit(_write_music, out, name) for name in MUSIC]
        jobs += [pool.submit(_write_effects, out), pool.submit(_write_rain, out)]
        for job in jobs:
            job.result()


def path_of(resources: Path, name: str) -> Path:
    return resources / "Sound" / f"{name}.ogg"


def _write_music(out: Path, name: str) -> None:
    _encode(_mix_piece(MUSIC[name]), path_of(out, name))


def _write_effects(out: Path) -> None:
    parts = [layer for effect in EFFECTS.values() for layer in effect.layers if isinstance(layer, Part)]
    recordings = dict(zip(parts, perform(parts)))
    for name, effect in EFFECTS.items():
        _encode(_mix_effect(effect, recordings), path_of(out, name))


def _write_rain(out: Path) -> None:
    left = rain(RAIN_SECONDS)
    right = np.roll(left, len(left) // 3)
    _encode(audio.levelled(np.array([left, right]), LOOP_LOUDNESS, audio.mean_loudness), path_of(out, RAIN))


def _mix_piece(piece: Piece) -> Signal:
    """Parts are measured before they are mixed, so that the balance is the score's, not the sound font's."""
    parts = arrange(piece)
    positions = STAGE[: len(piece.backing)] + (0,) * (len(parts) - len(piece.backing))
    dry = audio.mix([
        audio.panned(audio.levelled(recording, part.level, audio.mean_loudness), position)
        for part, recording, position in zip(parts, perform(parts), positions)
    ])
    loop = audio.looped(audio.in_room(dry, decay=2.4, wet=-8), audio.samples(piece.seconds()))
    loop = np.roll(loop, audio.samples(UPBEAT), axis=1)
    return audio.levelled(loop, LOOP_LOUDNESS, audio.mean_loudness)


def _mix_effect(effect: Effect, recordings: dict[Part, Signal]) -> Signal:
    signals = [recordings[layer] if isinstance(layer, Part) else layer.signal for layer in effect.layers]
    dry = audio.mix([
        audio.levelled(signal, layer.level, audio.peak_loudness)
        for signal, layer in zip(signals, effect.layers)
    ])
    onset = np.argmax(np.abs(dry) > np.abs(dry).max() / 300)
    # One side of the room for both ears, or each note of a scale would lean a different way.
    room = audio.in_room(dry[onset:], decay=1.1, wet=-15)[0]
    wet = audio.panned(audio.resized(room, audio.samples(effect.seconds)), 0)
    return audio.levelled(audio.faded(wet, 0.001, effect.seconds * 0.4), effect.loudness, audio.peak_loudness)


def _encode(stereo: Signal, path: Path) -> None:
    if np.abs(stereo).max() >= 1:
        raise ValueError(f"{path.name} would clip")
    pcm = np.round(stereo.T * 32767).astype("<i2").tobytes()
    # The stream's serial number is random unless given, and the build must be repeatable.
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={audio.RATE}", "--quality=5", "--serial=1"]
    subprocess.run([*command, "-o", path, "-"], input=pcm, check=True)
