"""The build step that makes art/<path>.png of every resources/art/<path>.svg and every generated drawing."""

import hashlib
import importlib
import json
import pkgutil
import shutil
from collections.abc import Iterator
from pathlib import Path

from pictures import generators, render
from steps import ROOT

SOURCES = ROOT / "resources" / "art"
DIGESTS = ".stamps/art-sources.json"


def drawings() -> dict[str, str]:
    """The SVG text of all art, by resource path."""
    found: dict[str, str] = {}
    for path, svg in (*_hand_drawn(), *_generated()):
        if f"art/{path}" in found:
            raise ValueError(f"art/{path} is drawn twice")
        found[f"art/{path}"] = svg
    return found


def build(out: Path, previous: Path) -> None:
    """Renders the drawings that changed since the last build and copies the others from it."""
    sources = drawings()
    renderer = Path(render.__file__).read_bytes()
    digests = {path: hashlib.sha1(renderer + svg.encode()).hexdigest() for path, svg in sources.items()}
    known = _read_digests(previous)

    def make(path: str) -> None:
        target, last = out / f"{path}.png", previous / f"{path}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        if known.get(path) == digests[path] and last.exists():
            shutil.copyfile(last, target)
        else:
            picture = render.rasterise(path, sources[path])
            render.without_fringe(picture).save(target, compress_level=3)

    render.in_parallel(make, sources)
    (out / DIGESTS).parent.mkdir(exist_ok=True)
    (out / DIGESTS).write_text(json.dumps(digests, indent=0))


def _hand_drawn() -> Iterator[tuple[str, str]]:
    for file in sorted(SOURCES.rglob("*.svg")):
        yield file.relative_to(SOURCES).with_suffix("").as_posix(), file.read_text(encoding="utf-8")


def _generated() -> Iterator[tuple[str, str]]:
    for module in pkgutil.iter_modules(generators.__path__, f"{generators.__name__}."):
        if draw := getattr(importlib.import_module(module.name), "drawings", None):
            yield from ((path, str(svg)) for path, svg in draw())


def _read_digests(folder: Path) -> dict[str, str]:
    try:
        return json.loads((folder / DIGESTS).read_text())
    except (OSError, ValueError):
        return {}
