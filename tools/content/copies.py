"""The build steps that only copy files."""

import shutil
from pathlib import Path

from steps import COMMITTED, FONT_FILES, ROOT


def copy_committed(out: Path) -> None:
    """Copies the committed resources, without the art sources and notes."""
    resources = ROOT / "resources"
    for source in COMMITTED.files():
        if source.is_relative_to(resources):
            _copy(source, out / source.relative_to(resources))


def copy_fonts(out: Path) -> None:
    """Copies the fonts, so that the game does not depend on where a system keeps them."""
    for source in map(Path, FONT_FILES):
        _copy(source, out / "fonts" / source.name)


def _copy(source: Path, target: Path) -> None:
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, target)
