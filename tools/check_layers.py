#!/usr/bin/python3
"""Fails the build when a source file includes something that its layer must not know."""

import re
import sys
from collections.abc import Iterator
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)', re.MULTILINE)
GAME = ("foundation", "shell", "classic", "meta", "quote", "online", "butterfly", "sdk")

# The first prefix that a path starts with gives its layer.
LAYER_OF_PREFIX = {
    "SDL": "SDL",
    "engine/": "engine",
    "services/local/": "local services",
    "services/": "services",
    **{f"{folder}/": "game" for folder in GAME},
    "scene/": "scene",
    "app/": "app",
    "tools/": "tools",
    "tests/": "tests",
}
BELOW_APP = {"SDL", "engine", "services", "local services", "game", "scene"}
MAY_INCLUDE = {
    "engine": {"SDL"},
    "services": {"engine"},
    "local services": {"engine", "services"},
    "game": {"engine", "services"},
    "scene": {"engine", "services", "game"},
    "app": BELOW_APP,
    "tools": BELOW_APP | {"app"},
    "tests": BELOW_APP | {"app", "tools"},
}


def layer_of(path: str) -> str | None:
    return next((layer for prefix, layer in LAYER_OF_PREFIX.items() if path.startswith(prefix)), None)


def sources() -> list[Path]:
    folders = [ROOT / prefix for prefix in LAYER_OF_PREFIX if prefix.endswith("/")]
    return sorted({path for folder in folders for path in folder.rglob("*") if path.suffix in (".h", ".cpp")})


def faults_in(source: Path) -> Iterator[str]:
    name = source.relative_to(ROOT).as_posix()
    layer = layer_of(name)
    text = source.read_text(encoding="utf-8", errors="replace")
    for include in INCLUDE.finditer(text):
        header = include[1]
        if ".." in header:
            fault = "includes are written from the project's root"
        elif layer_of(header) not in {None, layer, *MAY_INCLUDE[layer]}:
            fault = f"{layer} must not include {layer_of(header)}"
        else:
            continue
        line = text.count("\n", 0, include.start()) + 1
        yield f"{name}:{line}: error: {fault} ({header})"


if __name__ == "__main__":
    sys.exit("\n".join(fault for source in sources() for fault in faults_in(source)) or None)
