"""The sounds that no instrument makes: air, water, metal and insects. All are mono."""

import numpy as np

from sound.audio import RATE, Signal, band, clock, faded, looped, mix, noise, samples
from sound.notation import hertz


def _oscillate(frequency: np.ndarray) -> Signal:
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def _struck(signal: Signal) -> Signal:
    """A quick attack and a decay that has run out by the signal's end."""
    return faded(signal * np.exp(-np.linspace(0, 6, len(signal))), 0.002, 0.005)


def _swell(count: int, crest: float) -> np.ndarray:
    """An envelope that crests at a fraction of its length, and is audible from its first moment."""
    return np.interp(np.linspace(0, 1, count), (0, 0.02, crest, 1), (0, 0.35, 1, 0)) ** 2


def blip(start: str, end: str, seconds: float) -> Signal:
    """A round tone that slides quickly onto its pitch: a bubble when rising, a knock when falling."""
    slide = np.exp(-clock(seconds) / (seconds / 14))
    return _struck(_oscillate(hertz(end) * (hertz(start) / hertz(end)) ** slide))


def glide(start: str, end: str, seconds: float) -> Signal:
    """A whistle that moves evenly between two pitches."""
    count = samples(seconds)
    return _oscillate(np.geomspace(hertz(start), hertz(end), count)) * _swell(count, 0.7)


def clink(pitch: str, seconds: float) -> Signal:
    """A small piece of metal: its overtones are not harmonic, and the higher die sooner."""
    time = clock(seconds)
    modes = ((1, 1, 0), (2.01, 0.25, 12), (2.76, 0.3, 25), (4.07, 0.1, 50))
    phase = 2 * np.pi * hertz(pitch) * time
    return _struck(sum(size * np.sin(ratio * phase) * np.exp(-damp * time) for ratio, size, damp in modes))


def puff(low: float, high: float, seconds: float) -> Signal:
    """A burst of noise between two frequencies: a tick when short, a rumble when long and low."""
    return _struck(noise(seconds, band(low, high)))


def whoosh(start: float, end: float, seconds: float, crest: float = 0.5) -> Signal:
    """Air whose colour moves between two frequencies, made by fading through a row of noise bands."""
    centres = np.geomspace(start, end, 6)
    position = np.linspace(0, len(centres) - 1, samples(seconds))
    bands = [
        noise(seconds, lambda f: band(centre, centre)(f) ** 2, index) * np.exp(-((position - index) ** 2))
        for index, centre in enumerate(centres)
    ]
    return mix(bands) * _swell(len(position), crest)


def flutter(beats_per_second: float, seconds: float) -> Signal:
    """Small wings."""
    return whoosh(700, 1600, seconds, 0.3) * np.cos(np.pi * beats_per_second * clock(seconds)) ** 4


def buzz(pitch: str, seconds: float, waver: float) -> Signal:
    """A reedy drone that wavers `waver` times a second: a bee when slow, a spark when fast."""
    wobble = np.sin(2 * np.pi * waver * clock(seconds))
    frequency = hertz(pitch) * (1 + 0.02 * wobble)
    drone = sum(_oscillate(frequency * harmonic) / harmonic**1.2 for harmonic in range(1, 12))
    return drone * (1 + 0.3 * wobble) * _swell(len(drone), 0.4)


def rain(seconds: float) -> Signal:
    """Steady rain with single drops in it, as a loop."""
    random = np.random.RandomState(7)
    drops = np.zeros(samples(seconds + 1))
    for start in random.randint(0, samples(seconds), int(seconds * 40)):
        colour = random.uniform(900, 4000)
        drop = puff(colour, colour, 0.03) * random.uniform(0.3, 1.6) ** 2
        drops[start : start + len(drop)] += drop
    wash = noise(seconds, lambda f: band(300, 5000)(f) / np.sqrt(f + 300))
    return wash + looped(drops, len(wash))
