"""The build step that paints every landscape of the catalogue and its thumbnail."""

import importlib
from pathlib import Path

from PIL import Image

from pictures.catalogue import BACKGROUND_FOLDER, LANDSCAPES, THUMBNAIL_FOLDER, THUMBNAIL_SIZE, Landscape
from pictures.render import in_parallel, rasterise


def paint(landscape: Landscape) -> Image.Image:
    compositions = importlib.import_module(f"pictures.landscapes.kinds.{landscape.kind}")
    scene = getattr(compositions, landscape.subject.replace(" ", "_"))()
    return rasterise(landscape.subject, str(scene)).convert("RGB")


def build(out: Path) -> None:
    def make(landscape: Landscape) -> None:
        picture = paint(landscape)
        _save(picture, out / BACKGROUND_FOLDER, landscape.name)
        _save(picture.resize(THUMBNAIL_SIZE, Image.LANCZOS), out / THUMBNAIL_FOLDER, landscape.name)

    in_parallel(make, LANDSCAPES)


def _save(picture: Image.Image, folder: Path, name: str) -> None:
    """Smooth skies show bands at the usual quality, and coloured edges smear when subsampled."""
    folder.mkdir(parents=True, exist_ok=True)
    picture.save(folder / f"{name}.jpg", quality=94, subsampling=0)
