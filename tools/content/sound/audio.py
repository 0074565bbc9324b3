"""Signal tools. A signal is an array of samples: flat when mono, of shape (2, n) when stereo."""

from collections.abc import Callable, Sequence

import numpy as np

RATE = 44100

Signal = np.ndarray
Response = Callable[[np.ndarray], np.ndarray]


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def clock(seconds: float) -> np.ndarray:
    """The time of each sample of a signal that long."""
    return np.arange(samples(seconds)) / RATE


def gain(level: float) -> float:
    return 10 ** (level / 20)


def decibels(amplitude: float) -> float:
    return float(20 * np.log10(max(amplitude, 1e-10)))


def resized(signal: Signal, count: int) -> Signal:
    """Cut, or padded with silence, to a number of samples."""
    result = np.zeros((*signal.shape[:-1], count))
    result[..., : signal.shape[-1]] = signal[..., :count]
    return result


def mix(signals: Sequence[Signal]) -> Signal:
    count = max(signal.shape[-1] for signal in signals)
    result = resized(signals[0], count)
    for signal in signals[1:]:
        result[..., : signal.shape[-1]] += signal
    return result


def faded(signal: Signal, rise: float, fall: float) -> Signal:
    """With smooth edges of the given lengths in seconds."""
    result = signal.copy()
    result[..., : samples(rise)] *= np.sin(np.linspace(0, np.pi / 2, samples(rise))) ** 2
    result[..., result.shape[-1] - samples(fall) :] *= np.cos(np.linspace(0, np.pi / 2, samples(fall))) ** 2
    return result


def looped(signal: Signal, count: int) -> Signal:
    """Folds what rings on past `count` samples onto the beginning, as it would sound on a second pass."""
    return mix([signal[..., :count], signal[..., count:]])


def panned(signal: Signal, position: float) -> Signal:
    """A mono signal placed between left (-1) and right (1) at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer((np.cos(angle), np.sin(angle)), signal)


def band(low: float, high: float) -> Response:
    """A gentle band-pass: 12 dB an octave outside the two frequencies."""
    return lambda f: f**2 / np.sqrt((f**4 + low**4) * (1 + (f / high) ** 4))


def filtered(signal: Signal, response: Response) -> Signal:
    """Filters the signal as one period of a loop, so the result loops too."""
    count = signal.shape[-1]
    return np.fft.irfft(np.fft.rfft(signal) * response(np.fft.rfftfreq(count, 1 / RATE)), count)


def noise(seconds: float, response: Response, seed: int = 0) -> Signal:
    """Coloured noise of unit power. RandomState, because its stream never changes between versions."""
    coloured = filtered(np.random.RandomState(seed).standard_normal(samples(seconds)), response)
    return coloured / coloured.std()


def in_room(signal: Signal, decay: float, wet: float) -> Signal:
    """The signal in stereo, with a reverberation `wet` decibels down that dies away over `decay` seconds.

    Sub-bass and hiss are rolled off on the way, which keeps every sound soft and safe for small speakers.
    """
    envelope = gain(-60 * clock(decay) / decay)
    room = faded(np.array([noise(decay, band(250, 4000), side) * envelope for side in (1, 2)]), 0.04, 0)
    room *= gain(wet) / np.sqrt((room[0] ** 2).sum())
    room[:, 0] = 1
    lead = samples(0.1)  # The filter spreads the direct sound a little in both directions.
    softened = filtered(np.pad(room, ((0, 0), (lead, 0))), band(45, 8000))
    return _convolved(signal, softened)[:, lead:]


def _convolved(signal: Signal, impulse: Signal) -> Signal:
    """Works in blocks, since one transform of a whole piece is several times slower."""
    tail = impulse.shape[-1]
    size = 2 << tail.bit_length()
    spectrum = np.fft.rfft(impulse, size)
    result = np.zeros((2, signal.shape[-1] + size))
    for start in range(0, signal.shape[-1], size - tail):
        block = signal[..., start : start + size - tail]
        result[:, start : start + size] += np.fft.irfft(np.fft.rfft(block, size) * spectrum)
    return result[:, : signal.shape[-1] + tail]


def _k_weighting(f: np.ndarray) -> np.ndarray:
    """The ear's weighting of ITU-R BS.1770, closely enough: less bass, and 4 dB more treble."""
    return f**2 / (f**2 + 38**2) * np.sqrt((1 + 2.5 * (f / 1680) ** 4) / (1 + (f / 1680) ** 4))


def _loudness(power: float) -> float:
    return decibels(np.sqrt(power)) - 0.7


def peak_loudness(signal: Signal) -> float:
    """The loudness in LUFS of the loudest fifth of a second, which is how a short sound is judged."""
    width = samples(0.2)
    padded = resized(np.atleast_2d(signal), 1 << (signal.shape[-1] + width).bit_length())
    energy = np.cumsum((filtered(padded, _k_weighting) ** 2).sum(axis=0))
    return _loudness((energy - np.pad(energy[:-width], (width, 0))).max() / width)


def mean_loudness(signal: Signal) -> float:
    """The loudness in LUFS of a long signal, leaving out its rests."""
    width = samples(0.4)
    blocks = (signal[..., start : start + width] for start in range(0, signal.shape[-1] - width, width))
    power = np.array([(filtered(block, _k_weighting) ** 2).sum() / width for block in blocks])
    return _loudness(power[power > power.mean() / 10].mean())


def levelled(signal: Signal, loudness: float, measure: Callable[[Signal], float]) -> Signal:
    return signal * gain(loudness - measure(signal))
