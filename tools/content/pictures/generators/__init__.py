"""Art that is drawn by code.

Every module here that has a function `drawings` is found and run by the build. The function yields pairs of
a path below art/ and a `pictures.svg.Svg` or SVG text, so that

    def drawings() -> Iterator[tuple[str, Svg]]:
        yield "tree/oak", draw_oak()

makes the texture "art/tree/oak". Seed any randomness: a drawing is rendered again whenever its text changes.
"""
