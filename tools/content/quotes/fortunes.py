"""Reads short quotations out of Debian's fortunes package."""

import hashlib
import re
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

FOLDER = Path("/usr/share/games/fortunes")
# The other files of the package hold computer jokes, riddles and lines from television.
FILES = (
    "art", "cookie", "definitions", "education", "food", "fortunes", "humorists", "kids", "law",
    "literature", "love", "magic", "medicine", "men-women", "miscellaneous", "news", "paradoxum", "people",
    "pets", "platitudes", "politics", "science", "songs-poems", "sports", "wisdom", "work",
)
SOURCES = tuple(FOLDER / name for name in FILES)
LENGTHS = range(25, 131)
# No digits and no "&": in a level's text they would be read as blanks.
PLAIN_TEXT = re.compile(r"""[A-Z"][A-Za-z ,.;:!?'"()—-]*[.!?"]""")

_ATTRIBUTION = re.compile(r"(.*\S)\s*(?:\n\s*|\t|(?<=[.!?\"]) +)--? ?([A-Za-z].*)", re.DOTALL)
_AFTER_NAME = re.compile(r"""\s*(?:[,(\[;:]| "| _| --? | (?:in|on|from|to|at|about|quoted) |\d).*""")


@dataclass(frozen=True)
class Quotation:
    text: str
    author: str

    @property
    def digest(self) -> str:
        """Names the quotation by its letters alone, so that copies punctuated differently are one."""
        letters = re.sub("[^a-z]", "", self.text.lower())
        return hashlib.sha256(letters.encode()).hexdigest()[:10]


def _tidy_text(raw: str) -> str:
    """Turns typewriter text into one line without enclosing quotation marks."""
    text = " ".join(raw.replace("`", "'").split())
    if enclosed := re.fullmatch(r'"([^"]*)"\.?', text):
        text = enclosed[1].strip()
    text = re.sub(r"\s*--+\s*| - ", " — ", text)
    text = re.sub(r"\s*\.{3,}\s*(?=\w)", "... ", text)
    text = re.sub(r" (?=[,.;:!?])", "", text)
    return text + "." if text[-1:].isalpha() else text


def _tidy_author(raw: str) -> str:
    """Keeps the name and drops the work, dates and remarks that follow it."""
    name = _AFTER_NAME.sub("", " ".join(raw.split()))
    return re.sub(r"\.(?=[A-Z])", ". ", name).rstrip(" .")


def _parse(entry: str) -> Quotation:
    match = _ATTRIBUTION.fullmatch(entry.strip())
    text, author = match.groups() if match else (entry, "")
    return Quotation(_tidy_text(text), _tidy_author(author))


def _entries() -> Iterator[Quotation]:
    for path in SOURCES:
        yield from map(_parse, path.read_text(encoding="utf-8", errors="replace").split("\n%\n"))


def candidates() -> dict[str, Quotation]:
    """Every entry that fits a level, by digest. Of several copies, the first with an author stands."""
    found: dict[str, Quotation] = {}
    for quotation in _entries():
        if len(quotation.text) in LENGTHS and PLAIN_TEXT.fullmatch(quotation.text):
            known = found.get(quotation.digest)
            if known is None or (quotation.author and not known.author):
                found[quotation.digest] = quotation
    return found
