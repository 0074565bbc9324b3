#!/usr/bin/python3
"""Completes the game's resources: runs, side by side, every step of steps.py whose inputs have changed.

This runs on every build, so finding that there is nothing to do must stay cheap: a step's code is imported
only in the process that runs it.
"""

import argparse
import hashlib
import importlib
import json
import shutil
import sys
import time
import traceback
from concurrent import futures
from pathlib import Path

from steps import ROOT, STEPS, Step


class Stamp:
    """What a step last made, and from which inputs."""

    def __init__(self, step: Step, out: Path) -> None:
        self._out = out
        self._path = out / ".stamps" / f"{step.name}.json"
        try:
            stored = json.loads(self._path.read_text())
            self.digest, self.outputs = stored["digest"], stored["outputs"]
        except (OSError, ValueError, KeyError):
            self.digest, self.outputs = "", []

    def is_current(self, digest: str) -> bool:
        return digest == self.digest and all((self._out / name).exists() for name in self.outputs)

    def write(self, digest: str, outputs: list[str]) -> None:
        self._path.parent.mkdir(parents=True, exist_ok=True)
        self._path.write_text(json.dumps({"digest": digest, "outputs": outputs}, indent=0))


def digest_of(step: Step) -> str:
    """Hashes names and contents, never times or the checkout's place, so that a copied build stays valid."""
    digest = hashlib.sha1(step.entry.encode())
    for path in step.files():
        name = path.relative_to(ROOT) if path.is_relative_to(ROOT) else path.name
        content = path.read_bytes()
        digest.update(f"\0{name}\0{len(content)}\0".encode())
        digest.update(content)
    return digest.hexdigest()


def run(step: Step, digest: str, out: Path) -> str:
    """Runs a step in a folder of its own, so that a failure leaves the last good files in place."""
    started = time.monotonic()
    staging = out / ".staging" / step.name
    shutil.rmtree(staging, ignore_errors=True)
    staging.mkdir(parents=True)
    module, function = step.entry.split(":")
    folders = (staging, out) if step.incremental else (staging,)
    getattr(importlib.import_module(module), function)(*folders)

    stamp = Stamp(step, out)
    for name in stamp.outputs:
        (out / name).unlink(missing_ok=True)
    outputs = move_files(staging, out)
    stamp.write(digest, outputs)
    return f"{len(outputs)} files in {time.monotonic() - started:.1f} s"


def move_files(staging: Path, out: Path) -> list[str]:
    """Moves a step's files into place and returns their names."""
    names = sorted(str(path.relative_to(staging)) for path in staging.rglob("*") if path.is_file())
    for name in names:
        (out / name).parent.mkdir(parents=True, exist_ok=True)
        (staging / name).replace(out / name)
    shutil.rmtree(staging)
    return names


def run_all(stale: dict[Step, str], out: Path) -> bool:
    """Runs each step in a process of its own and tells whether all succeeded."""
    print(f"content: building {', '.join(step.name for step in stale)}", flush=True)
    succeeded = True
    with futures.ProcessPoolExecutor(len(stale)) as pool:
        running = {pool.submit(run, step, digest, out): step for step, digest in stale.items()}
        for done in futures.as_completed(running):
            if error := done.exception():
                traceback.print_exception(error)
                succeeded = False
            print(f"content: {running[done].name}: {'FAILED' if error else done.result()}", flush=True)
    return succeeded


def main() -> int:
    names = [step.name for step in STEPS]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill, as build/resources")
    parser.add_argument("--only", nargs="+", choices=names, default=names, help="leave out the other steps")
    parser.add_argument("--force", action="store_true", help="run steps even if their inputs are unchanged")
    options = parser.parse_args()
    out = options.out.resolve()

    try:
        digests = {step: digest_of(step) for step in STEPS if step.name in options.only}
    except FileNotFoundError as error:
        sys.exit(f"content: {error}")
    stale = {
        step: digest
        for step, digest in digests.items()
        if options.force or not Stamp(step, out).is_current(digest)
    }
    return 0 if not stale or run_all(stale, out) else 1


if __name__ == "__main__":
    sys.exit(main())
