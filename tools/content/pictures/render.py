"""Rasterises SVG with rsvg-convert, several pictures at a time."""

import io
import os
import subprocess
from collections.abc import Callable, Iterable
from concurrent.futures import ThreadPoolExecutor
from typing import TypeVar

import numpy as np
from PIL import Image

Item = TypeVar("Item")


def rasterise(name: str, svg: str) -> Image.Image:
    """The drawing at its own width and height; `name` says which one is at fault if it cannot be read."""
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"{name}: {result.stderr.decode().strip()}")
    return Image.open(io.BytesIO(result.stdout))


def without_fringe(picture: Image.Image) -> Image.Image:
    """Spreads the colours at the edges into the clear pixels beside them.

    Clear pixels come out black, and scaling a texture would blend that black into a dark outline.
    """
    pixels = np.array(picture.convert("RGBA"))
    coloured = pixels[..., 3] > 0
    for step, axis in ((1, 0), (-1, 0), (1, 1), (-1, 1)) * 3:
        reached = np.roll(coloured, step, axis) & ~coloured
        pixels[reached, :3] = np.roll(pixels, step, axis)[reached, :3]
        coloured |= reached
    return Image.fromarray(pixels)


def in_parallel(work: Callable[[Item], None], items: Iterable[Item]) -> None:
    """Threads are enough, as the time goes into child processes and codecs. Raises the first failure."""
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        list(pool.map(work, items))
