"""The steps of the content build. To add one, add a row to STEPS."""

from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


@dataclass(frozen=True)
class Step:
    """One independent piece of the build.

    `entry` is "module:function", imported only when the step runs. The function takes one argument, an empty
    folder, and writes its files there under their resource paths.

    `inputs` are glob patterns for everything the result depends on, the step's own code included: relative
    to the repository, or absolute for files of system packages. Files matching `ignored` do not count.

    An `incremental` step gets the output folder as a second argument, to take unchanged files from.
    """

    name: str
    entry: str
    inputs: tuple[str, ...]
    ignored: tuple[str, ...] = ()
    incremental: bool = False

    def files(self) -> list[Path]:
        """The input files, in a stable order. A missing system file means a missing package, so it raises."""
        found: set[Path] = set()
        for pattern in self.inputs:
            base = Path("/") if pattern.startswith("/") else ROOT
            matches = {path for path in base.glob(pattern.lstrip("/")) if path.is_file()}
            if not matches and base != ROOT:
                raise FileNotFoundError(f"{pattern} is missing; install the packages of packages.txt")
            found |= matches
        return sorted(path for path in found if not any(path.match(pattern) for pattern in self.ignored))


COMMITTED = Step(
    "committed",
    "copies:copy_committed",
    inputs=("tools/content/copies.py", "resources/**/*"),
    ignored=("*.svg", "*.md"),
)

FONT_FILES = (
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
)

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"

DICTIONARY = Step(
    "dictionary",
    "words.database:build",
    inputs=(
        "tools/content/words/*.*",
        "tools/content/words/lists/blocked.txt",
        "tools/content/words/lists/accepted.txt",
        "tools/content/words/lists/underived.txt",
        "tools/content/words/lists/derivatives.txt",
        "/usr/share/dict/scowl/*-words.[1-7]?",
        "/usr/share/wordnet/*",
        "/usr/share/link-grammar/en/4.0.dict",
        "/usr/share/link-grammar/en/words/words.*",
    ),
    ignored=("checks.py", "choose.py"),
)

PICTURE_TOOLS = tuple(f"tools/content/pictures/{name}.py" for name in ("colour", "render", "svg"))

STEPS = (
    COMMITTED,
    DICTIONARY,
    Step("fonts", "copies:copy_fonts", inputs=("tools/content/copies.py", *FONT_FILES)),
    Step("sound", "sound.render:build", ("tools/content/sound/*.py", SOUND_FONT), ignored=("checks.py",)),
    Step(
        "quotes",
        "quotes.levels:build",
        inputs=(
            "tools/content/quotes/*.*",
            "tools/content/words/wordlists.py",
            "tools/content/words/lists/blocked.txt",
            "/usr/share/dict/scowl/*-words.[123]?",
            "/usr/share/games/fortunes/*.u8",
        ),
        ignored=("checks.py",),
    ),
    Step(
        "art",
        "pictures.art:build",
        inputs=(
            *PICTURE_TOOLS,
            "tools/content/pictures/art.py",
            "tools/content/pictures/catalogue.py",
            "tools/content/pictures/generators/**/*.py",
            "tools/content/pictures/landscapes/*.py",
            "resources/art/butterfly/perches.csv",
            "resources/art/**/*.svg",
        ),
        incremental=True,
    ),
    Step("promotion", "pictures.promotion:build", (*PICTURE_TOOLS, "tools/content/pictures/promotion.py")),
    Step(
        "landscapes",
        "pictures.landscapes.build:build",
        inputs=(
            *PICTURE_TOOLS,
            "tools/content/pictures/catalogue.py",
            "tools/content/pictures/landscapes/**/*.py",
        ),
    ),
)
