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
    return sum(resized(signal, count) for signal in signals)


def faded(signal: Signal, rise: float, fall: float) -> Signal:
    """With smooth edges of the given lengths in seconds."""
    result = signal.copy()
    result[..., : samples(rise)] *= np.sin(np.linspace(0, np.pi / 2, samples(rise))) ** 2
    result[..., result.shape[-1] - samples(fall) :] *= np.cos(np.linspace(0, np.pi / 2, samples(fall))) ** 2
    return result


def looped(signal: Signal, count: int) -> Signal:
    """Folds what rings on past `count` samples onto the beginning, as it would sound on a second pass."""
    return resized(signal, count) + resized(signal[..., count:], count)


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
    room *= gain(wet) / np.linalg.norm(room[0])
    room[:, 0] = 1
    count = signal.shape[-1] + room.shape[-1]
    size = _fast_size(count)
    softening = band(45, 8000)(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size) * softening, size)[:, :count]


def _fast_size(count: int) -> int:
    """A length of at least `count` with only small prime factors; others transform many times slower."""
    step = 1 << max(count.bit_length() - 4, 0)
    return -(-count // step) * step


def _k_weighting(f: np.ndarray) -> np.ndarray:
    """The ear's weighting of ITU-R BS.1770, closely enough: less bass, and 4 dB more treble."""
    return f**2 / (f**2 + 38**2) * np.sqrt((1 + 2.5 * (f / 1680) ** 4) / (1 + (f / 1680) ** 4))


def _power_curve(signal: Signal, window: float) -> np.ndarray:
    """The weighted power of all channels in a window that slides over the signal."""
    width = samples(window)
    count = max(signal.shape[-1], width)
    weighted = filtered(resized(np.atleast_2d(signal), _fast_size(count)), _k_weighting)
    energy = np.concatenate(([0], np.cumsum((weighted[:, :count] ** 2).sum(axis=0))))
    return (energy[width:] - energy[:-width]) / width


def peak_loudness(signal: Signal) -> float:
    """The loudness in LUFS of the loudest fifth of a second, which is how a short sound is judged."""
    return decibels(np.sqrt(_power_curve(signal, 0.2).max())) - 0.7


def mean_loudness(signal: Signal) -> float:
    """The loudness in LUFS of a long signal, leaving out its rests."""
    power = _power_curve(signal, 0.4)
    return decibels(np.sqrt(power[power > power.mean() / 10].mean())) - 0.7


def levelled(signal: Signal, loudness: float, measure: Callable[[Signal], float]) -> Signal:
    return signal * gain(loudness - measure(signal))
