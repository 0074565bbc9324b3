"""The art of the butterfly event: three scenes with their trees, 27 butterflies and three pupas."""

from collections.abc import Iterator

from pictures.generators.butterfly import backdrops, pupas, trees, wings
from pictures.svg import Svg


def drawings() -> Iterator[tuple[str, Svg]]:
    for scene, (paint, style, kinds) in enumerate(zip(backdrops.SCENES, trees.STYLES, wings.KINDS)):
        yield f"butterfly/{scene}/backdrop", paint()
        yield f"butterfly/{scene}/banner", trees.banner(style)
        for stage in range(trees.STAGES):
            yield f"butterfly/{scene}/tree{stage}", trees.tree(style, trees.perches(scene), stage)
        for number, kind in enumerate(kinds):
            yield f"butterfly/{scene}/wing{number}", wings.wing(kind)
            yield f"butterfly/{scene}/body{number}", wings.body(kind)
    for stage in range(trees.STAGES):
        yield f"butterfly/stage{stage}", trees.tree(trees.STYLES[0], trees.perches(0), stage, 0.2)
    for number, look in enumerate(pupas.LOOKS):
        yield f"butterfly/pupa{number}", pupas.pupa(look)
        yield f"butterfly/stalk{number}", pupas.stalk(look)
