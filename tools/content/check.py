#!/usr/bin/python3
"""Validates the built resources, and names the file and level of every fault."""

import argparse
import importlib
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

# Each module has `check(resources: Path) -> Iterable[str]`, which yields one line per fault.
AREAS: list[str] = [
    "levels.checks",
    "words.checks",
    "sound.checks",
    "quotes.checks",
    "ranks.checks",
    "pictures.checks",
]

SHOWN_PER_AREA = 40


def faults_of(area: str, resources: Path) -> list[str]:
    """A file too broken to be read ends its area's check, after the faults found before it."""
    faults: list[str] = []
    try:
        for fault in importlib.import_module(area).check(resources):
            faults.append(fault)
    except (OSError, ValueError) as error:
        faults.append(f"cannot go on: {error}")
    return faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--resources", type=Path, required=True, help="the built resource folder")
    parser.add_argument("areas", nargs="*", default=AREAS, help="check modules to run (default: all)")
    arguments = parser.parse_args()

    with ProcessPoolExecutor() as pool:
        results = list(pool.map(faults_of, arguments.areas, [arguments.resources] * len(arguments.areas)))
    for area, faults in zip(arguments.areas, results):
        print(f"{area}: {len(faults)} faults" if faults else f"{area}: ok")
        for fault in faults[:SHOWN_PER_AREA]:
            print(f"  {fault}")
    return 1 if any(results) else 0


if __name__ == "__main__":
    sys.exit(main())
