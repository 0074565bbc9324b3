"""Builds the two quote level files."""

import json
from bisect import bisect_right
from pathlib import Path
from random import Random

from quotes import blanks
from quotes.blanks import Word
from quotes.fortunes import Quotation
from quotes.selection import chosen_quotations

TUTORIAL_FILE = "QuoteLevel/QuoteGuide.json"
MAIN_FILE = "QuoteLevel/VelmoraQuote.json"
TUTORIAL_LEVELS, MAIN_LEVELS = 4, 2000

# The levels from which there may be one blank more, and from which blanks are a letter longer.
MORE_BLANKS_FROM = (3, 40, 450, 1550, 1600)
LONGER_BLANKS_FROM = (12, 200)
FIRST_BLANK_LENGTH = 4
BREATHER_EVERY = 4  # such a level has one blank less

Record = dict[str, str | list[str]]


def tutorial_key(level: int) -> str:
    return f"level_{level + 1:04}"


def wished_blanks(level: int) -> int:
    most = 1 + bisect_right(MORE_BLANKS_FROM, level)
    return max(1, most - (level % BREATHER_EVERY == 0))


def _record(quotation: Quotation, plates: dict[Word, str]) -> Record:
    """The stored form: `b` is the text with numbered blanks, `c` the author, `d` each plate and answer."""
    text, read = "", 0
    for number, word in enumerate(plates, start=1):
        text += f"{quotation.text[read:word.start]}&{number}&"
        read = word.end
    parts = [",".join([*plate, word.text]) for word, plate in plates.items()]
    text += quotation.text[read:]
    return {"a": quotation.digest, "b": text, "c": quotation.author, "d": parts, "e": "", "f": "", "g": ""}


def _guided_level(quotation: Quotation) -> Record:
    """The guide traces exactly four letters, and cannot visit one twice."""
    words = blanks.blankable(quotation.text)
    word = max(word for word in words if len(word.text) == len(set(word.text)) == 4)
    return _record(quotation, {word: blanks.guide_plate(word.text)})


def _choose(level: int, quotation: Quotation, asked: list[Word]) -> list[Word]:
    """The blanks of a level. Words `asked` in an earlier level only fill up, and stay a minority."""
    random = Random(f"{quotation.digest} {level}")
    count = min(wished_blanks(level), blanks.room_for_blanks(quotation.text))
    length = FIRST_BLANK_LENGTH + bisect_right(LONGER_BLANKS_FROM, level)
    fresh = blanks.choose(_fresh_words(quotation, asked), count, length, random)
    return sorted(fresh + blanks.choose(asked, min(count - len(fresh), len(fresh) - 1), length, random))


def _fresh_words(quotation: Quotation, asked: list[Word]) -> list[Word]:
    return [word for word in blanks.blankable(quotation.text) if word not in asked]


def _level(quotation: Quotation, words: list[Word]) -> Record:
    random = Random(quotation.digest)
    return _record(quotation, {word: blanks.scramble(word.text, random) for word in words})


def make_levels(quotations: list[Quotation]) -> list[Record]:
    """A level per quotation; then those with the most words left over return, with other blanks."""
    guided, *others = quotations
    asked = {quotation: _choose(level, quotation, []) for level, quotation in enumerate(others, start=1)}
    levels = [_guided_level(guided), *(_level(quotation, words) for quotation, words in asked.items())]

    by_words_left = sorted(others, key=lambda quotation: -len(_fresh_words(quotation, asked[quotation])))
    returning = set(by_words_left[: TUTORIAL_LEVELS + MAIN_LEVELS - len(levels)])
    for quotation in filter(returning.__contains__, others):
        levels.append(_level(quotation, _choose(len(levels), quotation, asked[quotation])))
    return levels


def build(out: Path) -> None:
    levels = make_levels(chosen_quotations())
    tutorial = {tutorial_key(level): levels[level] for level in range(TUTORIAL_LEVELS)}
    for name, content in ((TUTORIAL_FILE, tutorial), (MAIN_FILE, levels[TUTORIAL_LEVELS:])):
        (out / name).parent.mkdir(parents=True, exist_ok=True)
        (out / name).write_text(json.dumps(content, ensure_ascii=False) + "\n", encoding="utf-8")
