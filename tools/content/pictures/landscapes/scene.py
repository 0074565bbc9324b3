"""The canvas that a landscape is painted on, with its palette and its own seeded randomness."""

import math
import random
from collections.abc import Callable, Iterator

from pictures.catalogue import BACKGROUND_SIZE
from pictures.colour import mix
from pictures.svg import Point, Svg

WIDTH, HEIGHT = BACKGROUND_SIZE
Span = tuple[float, float]
FULL_WIDTH: Span = (-30, WIDTH + 30)
# The height of the ground at each x.
Skyline = Callable[[float], float]


def _ramp(colours: list[str], position: float) -> str:
    scaled = min(max(position, 0), 1) * (len(colours) - 1)
    index = min(int(scaled), len(colours) - 2)
    return mix(colours[index], colours[index + 1], scaled - index)


class Scene(Svg):
    """Starts as a bare sky. `sky` lists colours from the top to the horizon, `land` from far to near."""

    def __init__(self, sky: str, land: str, light: str = "#FFF4D6", horizon: float = 1450) -> None:
        super().__init__(WIDTH, HEIGHT)
        self.random = random.Random(sky)
        self.sky = sky.split()
        self.light = light
        self.haze = self.sky[-1]
        self.horizon = horizon
        self.light_x = WIDTH * 0.3
        self._land = land.split()
        stops = (self.sky_at(horizon * step / 24) for step in range(25))
        self.rect(0, 0, WIDTH, HEIGHT, self.vertical(0, horizon, *stops))

    def tone(self, depth: float) -> str:
        """The colour of land, from 0 at the horizon to 1 at the viewer's feet; below 0 it fades into haze."""
        return _ramp(self._land, depth) if depth >= 0 else mix(self._land[0], self.haze, min(-depth * 2, 1))

    def sky_at(self, y: float) -> str:
        """The pale colours are kept close to the horizon, so that white tiles stand out higher up."""
        share = max(y, 0) / self.horizon
        return _ramp(self.sky, 0.68 * share + 0.32 * share**4)

    def between(self, low: float, high: float) -> float:
        return self.random.uniform(low, high)

    def scatter(self, count: int, heights: Span, across: Span = FULL_WIDTH) -> Iterator[tuple[float, ...]]:
        """Random (x, y, nearness) from back to front, thicker in the distance; nearness runs from 0 to 1."""
        for nearness in sorted(self.random.random() ** 1.4 for _ in range(count)):
            yield self.between(*across), heights[0] + (heights[1] - heights[0]) * nearness, nearness

    def noise(self, wavelength: float, octaves: int = 1) -> Skyline:
        """A smooth random wave of about -1 to 1; each octave adds finer detail."""
        waves = [
            (math.tau / wavelength * 1.93**octave, self.between(0, math.tau), 0.48**octave)
            for octave in range(octaves)
        ]
        return lambda x: 0.8 * sum(size * math.sin(x * rate + phase) for rate, phase, size in waves)

    def roughen(self, points: list[Point], amount: float, rounds: int = 3) -> list[Point]:
        """Breaks straight lines into crags by pushing each midpoint aside, again and again."""
        for _ in range(rounds):
            finer = points[:1]
            for (x, y), (next_x, next_y) in zip(points, points[1:]):
                push = self.between(-amount, amount)
                middle = ((x + next_x) / 2 - (next_y - y) * push, (y + next_y) / 2 + (next_x - x) * push)
                finer += [middle, (next_x, next_y)]
            points = finer
        return points

    def mirror(self, y: float) -> None:
        """Paints everything so far once more, upside down below `y` and smeared as by water."""
        painted = list(self._body)
        smear = self.define(
            "filter",
            '<feGaussianBlur stdDeviation="7 2"/>',
            filterUnits="userSpaceOnUse",
            color_interpolation_filters="sRGB",
            x=0,
            y=y - 20,
            width=WIDTH,
            height=HEIGHT,
        )
        with self.group(clip_path=self.clip(f"M0 {y}H{WIDTH}V{HEIGHT}H0Z")):
            # The smear thins out at the picture's edges, so a sharp copy has to lie beneath it.
            for effect in ("none", smear):
                with self.group(filter=effect), self.group(transform=f"matrix(1 0 0 -1 0 {2 * y})"):
                    self._body += painted
