"""Checks that every picture was rendered, and that text and tiles can be read over the landscapes."""

import itertools
import math
from collections.abc import Iterator
from pathlib import Path

import numpy as np
from PIL import Image

from pictures import catalogue
from pictures.art import drawings
from pictures.catalogue import LANDSCAPES, Landscape
from pictures.colour import LEAST_CONTRAST, WHITE, channels, contrast, from_channels

# Saved games and leaderboards refer to these by number, so none may go missing.
NUMBERED = {"art/avatar": 16, "art/title": 20}
TINTED = ("art/glyph/", "art/fx/")

LEAST_ACCENT_DISTANCE = 90  # from the colour behind the board, in RGB
LEAST_DIFFERENCE = 10  # between two landscapes, as the mean over their pixels' channels
SKETCH_SIZE = (12, 20)


def check(resources: Path) -> Iterator[str]:
    numbered = {f"{folder}/{index}" for folder, count in NUMBERED.items() for index in range(count)}
    for path in sorted(numbered | drawings().keys()):
        yield from (f"{path}.png: {fault}" for fault in _art_faults(path, resources / f"{path}.png"))
    yield from _landscape_faults(resources)


def _art_faults(path: str, file: Path) -> Iterator[str]:
    if not file.is_file():
        yield "is missing"
        return
    pixels = np.asarray(Image.open(file).convert("RGBA"))
    visible = pixels[pixels[..., 3] > 32]
    if not len(visible):
        yield "is blank"
    elif path.startswith(TINTED) and visible[:, :3].min() < 240:
        yield "is not pure white, so it cannot be tinted"


def _landscape_faults(resources: Path) -> Iterator[str]:
    sketches = {}
    for landscape in LANDSCAPES:
        background = f"{catalogue.BACKGROUND_FOLDER}/{landscape.name}.jpg"
        thumbnail = f"{catalogue.THUMBNAIL_FOLDER}/{landscape.name}.jpg"
        sketch = sketches[background] = _sketch(resources / background, catalogue.BACKGROUND_SIZE)
        yield from (f"{background}: {fault}" for fault in _legibility_faults(landscape, sketch))
        if _difference(sketch, _sketch(resources / thumbnail, catalogue.THUMBNAIL_SIZE)) > 2:
            yield f"{thumbnail}: does not show {background}"
    for first, second in itertools.combinations(sketches, 2):
        if _difference(sketches[first], sketches[second]) < LEAST_DIFFERENCE:
            yield f"{second}: looks too much like {first}"


def _legibility_faults(landscape: Landscape, sketch: np.ndarray) -> Iterator[str]:
    top_fifth, board = sketch[:4].reshape(-1, 3), sketch[3:10].reshape(-1, 3)
    if (ratio := min(contrast(WHITE, from_channels(cell)) for cell in top_fifth)) < LEAST_CONTRAST:
        yield f"white text at the top has a contrast of only {ratio:.1f}"
    if (ratio := contrast(WHITE, landscape.accent)) < LEAST_CONTRAST:
        yield f"white letters on its accent have a contrast of only {ratio:.1f}"
    if (distance := math.dist(channels(landscape.accent), board.mean(axis=0))) < LEAST_ACCENT_DISTANCE:
        yield f"its accent is only {distance:.0f} away from the colour behind the board"


def _sketch(file: Path, size: tuple[int, int]) -> np.ndarray:
    """The picture's mean colours on a coarse grid."""
    with Image.open(file) as picture:
        if picture.size != size:
            raise ValueError(f"{file} is {picture.size}, not {size}")
        return np.asarray(picture.convert("RGB").resize(SKETCH_SIZE, Image.BOX), dtype=float)


def _difference(first: np.ndarray, second: np.ndarray) -> float:
    return np.abs(first - second).mean()
