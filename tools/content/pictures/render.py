"""Rasterises SVG with rsvg-convert, several pictures at a time."""

import os
import subprocess
from collections.abc import Callable, Iterable
from concurrent.futures import ThreadPoolExecutor
from typing import TypeVar

Item = TypeVar("Item")


def to_png(name: str, svg: str) -> bytes:
    """The drawing at its own width and height; `name` says which one is at fault if it cannot be read."""
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"{name}: {result.stderr.decode().strip()}")
    return result.stdout


def in_parallel(work: Callable[[Item], None], items: Iterable[Item]) -> None:
    """Threads are enough, as the time goes into child processes and codecs. Raises the first failure."""
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        list(pool.map(work, items))
