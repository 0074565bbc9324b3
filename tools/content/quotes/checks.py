"""Checks the built quote levels, reading them the way the game does."""

import json
import re
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path
from statistics import mean

from quotes import blanks, fortunes
from quotes.levels import MAIN_FILE, MAIN_LEVELS, TUTORIAL_FILE, TUTORIAL_LEVELS, Record, tutorial_key
from words import wordlists

LEAST_DISTINCT = 1500
LONGEST_AUTHOR = 28
STRETCH = 400  # levels over which the number of blanks must have risen

_BLANK = re.compile(r"\s*[+-]?\d+\s*")
_NAME = re.compile(r"[A-Z][\w .'-]+")
_COMPUTER_TALK = re.compile(r"\b(comput|programm|software|hardware|unix|linux|debug|compiler)", re.IGNORECASE)


@dataclass(frozen=True)
class Level:
    place: str
    tokens: list[str]
    author: str
    plates: list[list[str]]
    answers: list[str]

    @property
    def text(self) -> str:
        answers = iter(self.answers)
        return "".join(next(answers, "") if _BLANK.fullmatch(token) else token for token in self.tokens)


def _parse(place: str, record: Record) -> Level:
    match record:
        case {"b": str(text), "c": str(author), "d": list(parts)}:
            split = [str(part).split(",") for part in parts]
            return Level(place, text.split("&"), author, [p[:-1] for p in split], [p[-1] for p in split])
    raise ValueError(f"{place}: needs the texts b and c and the list d")


def _read(resources: Path) -> list[Level]:
    tutorial, main = (json.loads((resources / name).read_bytes()) for name in (TUTORIAL_FILE, MAIN_FILE))
    records = [(TUTORIAL_FILE, tutorial.get(tutorial_key(level))) for level in range(TUTORIAL_LEVELS)]
    records += [(MAIN_FILE, record) for record in main]
    return [_parse(f"{name}: level {level}", record) for level, (name, record) in enumerate(records)]


def _text_faults(level: Level) -> Iterator[str]:
    if len(level.text) not in fortunes.LENGTHS:
        yield f"the quotation has {len(level.text)} characters"
    if not fortunes.PLAIN_TEXT.fullmatch(level.text):
        yield "the quotation is not a plain sentence"
    if not wordlists.is_clean(level.text) or _COMPUTER_TALK.search(level.text):
        yield "the quotation has a blocked word or is about computers"
    if not _NAME.fullmatch(level.author) or len(level.author) > LONGEST_AUTHOR:
        yield f"{level.author!r} is no author's name"
    # Blanks stand between two "&", so literal text and blanks take turns.
    marks = [bool(_BLANK.fullmatch(token)) for token in level.tokens]
    if marks != [False, True] * len(level.answers) + [False]:
        yield f'its "&" and numbers do not mark {len(level.answers)} blanks'


def _blank_faults(level: Level) -> Iterator[str]:
    if not 1 <= len(level.answers) <= blanks.MOST_BLANKS:
        yield f"{len(level.answers)} blanks"
    words = [word.text.upper() for word in blanks.words_of(level.text)]
    for plate, answer in zip(level.plates, map(str.upper, level.answers)):
        if not blanks.is_meaningful(answer):
            yield f"{answer} is not a meaningful, known word of 3 to 7 letters"
        if words.count(answer) != 1:
            yield f"{answer} is not a whole word that the quotation has once"
        if sorted(plate) != sorted(answer):
            yield f"the plate {plate} is not the upper-case letters of {answer}"
        if "".join(plate) == answer or not wordlists.is_clean("".join(plate)):
            yield f"the plate of {answer} spells {''.join(plate)}"


def _repeat_faults(levels: list[Level]) -> Iterator[str]:
    digests = [fortunes.Quotation(level.text, level.author).digest for level in levels]
    distinct = len(set(digests))
    if distinct < LEAST_DISTINCT:
        yield f"{MAIN_FILE}: only {distinct} distinct quotations"
    asked: dict[str, set[str]] = {}
    for number, (digest, level) in enumerate(zip(digests, levels)):
        if digest in asked and number < distinct:
            yield f"{level.place}: the quotation returns while others have yet to come"
        old = asked.setdefault(digest, set()).intersection(level.answers)
        if old and 2 * len(old) >= len(level.answers):
            yield f"{level.place}: the quotation returns with too many of its old blanks"
        asked[digest].update(level.answers)


def _rise_faults(levels: list[Level]) -> Iterator[str]:
    counts = [len(level.answers) for level in levels[TUTORIAL_LEVELS:]]
    means = [mean(counts[start : start + STRETCH]) for start in range(0, len(counts), STRETCH)]
    for stretch in range(1, len(means)):
        if means[stretch] <= means[stretch - 1]:
            yield f"{levels[TUTORIAL_LEVELS + stretch * STRETCH].place}: the blanks stop rising from here"


def check(resources: Path) -> Iterator[str]:
    levels = _read(resources)
    if len(levels) != TUTORIAL_LEVELS + MAIN_LEVELS:
        yield f"{MAIN_FILE}: {len(levels) - TUTORIAL_LEVELS} levels, not {MAIN_LEVELS}"
    if [(len(answer), len(set(answer.upper()))) for answer in levels[0].answers] != [(4, 4)]:
        yield f"{levels[0].place}: the guide needs one blank of four distinct letters"
    for level in levels:
        yield from (f"{level.place}: {fault}" for fault in (*_text_faults(level), *_blank_faults(level)))
    yield from _repeat_faults(levels)
    yield from _rise_faults(levels)
