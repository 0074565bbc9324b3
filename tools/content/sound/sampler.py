"""Plays parts on the sampled instruments of a sound font."""

import struct
import subprocess
import tempfile
from collections.abc import Iterator, Sequence
from pathlib import Path

import numpy as np

from sound.audio import RATE, Signal, faded, samples
from sound.notation import Part
from steps import SOUND_FONT

RELEASE = 1.5
GAP = 0.1
TICKS_PER_SECOND = 1000

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
ALL_SOUND_OFF = 120
END_OF_TRACK = b"\x00\xff\x2f\x00"

Event = tuple[float, bytes]


def perform(parts: Sequence[Part]) -> list[Signal]:
    """Each part as a dry mono signal.

    Starting the synthesizer costs more than a short part does, so the parts are played one after another in
    a single run and cut apart again.
    """
    events: list[Event] = []
    spans: list[slice] = []
    start = 0.0
    for part in parts:
        end = start + max(note.start + note.length for note in part.notes) + RELEASE
        events += _events(part, start, end)
        spans.append(slice(samples(start), samples(end)))
        start = end + GAP
    recording = _synthesize(_midi_file(events))
    return [faded(recording[span], 0, RELEASE / 2) for span in spans]


def _events(part: Part, start: float, end: float) -> Iterator[Event]:
    yield start, bytes((PROGRAM, part.instrument))
    struck_next: dict[int, float] = {}
    for note in sorted(part.notes, key=lambda note: -note.start):
        # A key is let go before it is struck again, or the late release would end the new note.
        release = min(note.start + note.length, struck_next.get(note.key, np.inf) - 0.002)
        struck_next[note.key] = note.start
        yield start + note.start, bytes((NOTE_ON, note.key, note.velocity))
        yield start + release, bytes((NOTE_OFF, note.key, 0))
    yield end, bytes((CONTROL, ALL_SOUND_OFF, 0))


def _midi_file(events: list[Event]) -> bytes:
    track = bytearray()
    previous = 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - previous) + message
        previous = tick
    track += END_OF_TRACK
    ticks_per_beat = TICKS_PER_SECOND // 2  # A file without a tempo has two beats a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def _variable_length(value: int) -> bytes:
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def _synthesize(midi: bytes) -> Signal:
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "score.mid"), Path(folder, "recording.raw")
        score.write_bytes(midi)
        # The empty command file keeps a developer's own synthesizer settings out of the result.
        command = ["fluidsynth", "-niq", "-f", "/dev/null", "--reverb=0", "--chorus=0", "-r", str(RATE)]
        command += ["-o", "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", recording]
        subprocess.run([*command, SOUND_FONT, score], check=True)
        stereo = np.fromfile(recording, np.float32)
    return stereo[0::2] + stereo[1::2]
