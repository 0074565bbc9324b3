"""The hand-drawn icons, as material for larger pictures."""

from steps import ROOT

# Light, deep and outline colours.
Paint = tuple[str, str, str]
RED: Paint = ("#FF7A7A", "#E62E4D", "#8E1233")


def painted(name: str, paint: Paint = RED) -> str:
    """The icon's SVG text, with its reds exchanged for `paint`."""
    source = (ROOT / "resources/art/icon" / f"{name}.svg").read_text(encoding="utf-8")
    for red, tone in zip(RED, paint):
        source = source.replace(red, tone)
    return source
