"""A small SVG writer for art that is drawn by code.

Keyword arguments become attributes, with hyphens for underscores:

    art = Svg(256, 256)
    with art.group(transform="rotate(20 128 128)"):
        art.ellipse(128, 128, 90, 60, art.linear("#FFE066", "#F59E0B"), fill_opacity=0.8)
"""

from collections.abc import Iterable, Iterator, Sequence
from contextlib import contextmanager

Point = tuple[float, float]
# A colour, spaced evenly among its neighbours, or (offset, colour) or (offset, colour, opacity).
Stop = str | tuple[float, str] | tuple[float, str, float]
Value = str | float


def _text(value: Value) -> str:
    return value if isinstance(value, str) else f"{round(value, 3):g}"


def _attributes(values: dict[str, Value]) -> str:
    return "".join(f' {name.replace("_", "-")}="{_text(value)}"' for name, value in values.items())


def _stops(stops: Sequence[Stop]) -> str:
    written = []
    for index, stop in enumerate(stops):
        values = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        written.append(f"<stop{_attributes(dict(zip(('offset', 'stop_color', 'stop_opacity'), values)))}/>")
    return "".join(written)


def polyline(points: Iterable[Point]) -> str:
    """Path data through the points in straight lines."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def curve(points: Sequence[Point]) -> str:
    """Path data from the first point to the last, rounding off the corner at every point between."""
    data = polyline(points[:1])
    for (x, y), (next_x, next_y) in zip(points[1:-1], points[2:]):
        data += f"Q{x:.1f} {y:.1f} {(x + next_x) / 2:.1f} {(y + next_y) / 2:.1f}"
    return data + f"L{points[-1][0]:.1f} {points[-1][1]:.1f}"


class Svg:
    """One drawing; shapes are painted in the order they are added."""

    def __init__(self, width: int, height: int) -> None:
        self.width = width
        self.height = height
        self._definitions: dict[tuple[str, str], str] = {}
        self._body: list[str] = []

    def __str__(self) -> str:
        definitions = [f'<{tag} id="{key}"{rest}</{tag}>' for (tag, rest), key in self._definitions.items()]
        opening = f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">'
        return "\n".join([opening, "<defs>", *definitions, "</defs>", *self._body, "</svg>\n"])

    def define(self, tag: str, content: str, **attributes: Value) -> str:
        """Adds a definition, once however often it is asked for, and returns the `url(...)` of it."""
        definition = (tag, f"{_attributes(attributes)}>{content}")
        return f"url(#{self._definitions.setdefault(definition, f'd{len(self._definitions)}')})"

    def linear(self, *stops: Stop, start: Point = (0, 0), end: Point = (0, 1)) -> str:
        """A gradient across the box of the shape that it fills, downwards unless told otherwise."""
        return self.define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])

    def vertical(self, top: float, bottom: float, *stops: Stop) -> str:
        """A gradient between two heights of the drawing, so that separate shapes can share it."""
        return self.define(
            "linearGradient", _stops(stops), gradientUnits="userSpaceOnUse", x1=0, y1=top, x2=0, y2=bottom
        )

    def radial(self, *stops: Stop, centre: Point = (0.5, 0.5), radius: float = 0.5) -> str:
        return self.define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)

    def clip(self, data: str) -> str:
        """A value for `clip_path` that keeps what lies inside the path."""
        return self.define("clipPath", f'<path d="{data}"/>')

    def add(self, tag: str, **attributes: Value) -> None:
        self._body.append(f"<{tag}{_attributes(attributes)}/>")

    def path(self, data: str, fill: str, **attributes: Value) -> None:
        self.add("path", d=data, fill=fill, **attributes)

    def polygon(self, points: Iterable[Point], fill: str, **attributes: Value) -> None:
        self.path(polyline(points) + "Z", fill, **attributes)

    def line(self, data: str, colour: str, width: float, **attributes: Value) -> None:
        """Strokes the path with round ends and corners."""
        rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
        self.path(data, "none", stroke=colour, stroke_width=width, **rounded, **attributes)

    def rect(self, x: float, y: float, width: float, height: float, fill: str, **attributes: Value) -> None:
        self.add("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)

    def circle(self, x: float, y: float, radius: float, fill: str, **attributes: Value) -> None:
        self.add("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)

    def ellipse(self, x: float, y: float, rx: float, ry: float, fill: str, **attributes: Value) -> None:
        self.add("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)

    def glow(self, x: float, y: float, rx: float, ry: float, colour: str, opacity: float = 1) -> None:
        """A soft patch of light; far cheaper to render than a blur."""
        falloff = _stops([(step / 8, colour, (1 - (step / 8) ** 1.6) ** 3) for step in range(9)])
        # Not sized by the shape's box, which the renderer overestimates inside a turned group.
        fill = self.define("radialGradient", falloff, gradientUnits="userSpaceOnUse", cx=0, cy=0, r=100)
        stretch = f"matrix({rx / 100:.3f} 0 0 {ry / 100:.3f} {x:.1f} {y:.1f})"
        self.circle(0, 0, 100, fill, fill_opacity=opacity, transform=stretch)

    @contextmanager
    def group(self, **attributes: Value) -> Iterator[None]:
        self._body.append(f"<g{_attributes(attributes)}>")
        yield
        self._body.append("</g>")

    @contextmanager
    def placed(
        self, x: float, y: float, scale: float = 1, turn: float = 0, flip: bool = False
    ) -> Iterator[None]:
        """Draws around the origin what is to stand at (x, y), turned clockwise by `turn` degrees."""
        across = -scale if flip else scale
        transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({across:.3f} {scale:.3f})"
        with self.group(transform=transform):
            yield
