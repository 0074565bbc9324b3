"""Writes a word's dictionary entry: up to three short senses, one a line, each with its part of speech."""

import re
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from words import wordnet
from words.wordlists import dictionary_words, is_clean

MOST_SENSES = 3
LONGEST_SENSE = 120

_PART_NAMES = {"noun": "noun", "verb": "verb", "adj": "adjective", "adv": "adverb"}
_SHORT_VERBS = ("BE", "DO", "GO")
# An inflection borrows its stem's tag counts, which would otherwise bury the word's own senses.
_STEM_WEIGHT = 0.3
_UNSUITABLE = re.compile(
    r"sex|offensive|obscen|vulgar|derogat|disparag|pejorat|\bslurs?\b|prostitut|copulat|erotic|intercourse|"
    r"street names?|slang|marijuana|cannabis|heroin\b|cocaine|narcotic|genital|buttocks|promiscu|seduc|"
    r"lascivious|defecat|urinat|masturbat|castrat|effeminate|(attractive|ugly|unpleasant) (young )?(woman|girl)|"
    r"woman's breast|mentally (deficient|subnormal)|subnormal|black (person|people|man|woman)|virginity",
    re.IGNORECASE,
)
_CLAUSE_START = re.compile(
    r",|:| (?:that|which|who|whose|with|having|used|usually|especially|esp\.|often|typically|such as|as in|"
    r"and (?:used|having|usually|often)|so as|in order|consisting|containing|characterized|including)\b"
)


@dataclass(frozen=True)
class _Candidate:
    line: str
    weight: float
    leading: bool  # the best sense of its lemma and part of speech


@cache
def own_definitions() -> dict[str, str]:
    lines = (Path(__file__).parent / "own_definitions.txt").read_text().splitlines()
    rows = (line.split(" | ") for line in lines if not line.startswith("#"))
    return {word: "\n".join(_line(*sense.split(": ", 1)) for sense in senses) for word, *senses in rows}


def _line(part: str, text: str) -> str:
    return f"({part}) {text}"


def shorten(gloss: str) -> str | None:
    """The gloss without examples and asides, cut between clauses if long; none if no cut makes it short."""
    text = re.sub(r"\([^()]*\)", "", gloss.split('"')[0]).replace("`", "'")
    text = re.split(r";|--|,? ?e\.g\.| - ", text)[0]
    text = " ".join(text.split()).replace(" ,", ",").strip(" :,.")
    if len(text) > LONGEST_SENSE - 20:
        cuts = [match.start() for match in _CLAUSE_START.finditer(text, 25, LONGEST_SENSE - 10)]
        text = text[: cuts[-1]].rstrip(",") if cuts else text
        text = re.sub(r"( (and|or|but|is|are|that|which|of|in|to|for|by|usually|especially))+$", "", text)
    return text if 2 < len(text) <= LONGEST_SENSE and not re.search(r"[()<>]", text) else None


def _suitable(sense: wordnet.Sense) -> bool:
    meaning = sense.gloss.split('"')[0]
    return not sense.offensive and is_clean(meaning) and not _UNSUITABLE.search(meaning)


def _candidates(lemma: str, part: str, prefix: str = "", weight: float = 1.0) -> list[_Candidate]:
    found: list[_Candidate] = []
    for sense in wordnet.senses(lemma, part):
        if _suitable(sense) and (text := shorten(sense.gloss)):
            line = _line(_PART_NAMES[part], prefix + text)
            found.append(_Candidate(line, weight * (sense.uses + 1 / (2 + sense.rank)), not found))
    return found


def _borrowed(word: str) -> list[_Candidate]:
    """The leading sense of each word that this one is an inflection of."""
    found = []
    for stem in wordnet.stems(word):
        if stem.lemma in dictionary_words() or stem.lemma in _SHORT_VERBS:
            prefix = f"{'plural' if stem.part == 'noun' else 'form'} of {stem.lemma}: "
            found += _candidates(stem.lemma, stem.part, prefix, _STEM_WEIGHT)[:1]
    return found


def define(word: str) -> str | None:
    """The word's entry, or none if we have no suitable sense for it."""
    if word in own_definitions():
        return own_definitions()[word]
    own = [candidate for part in wordnet.PARTS_OF_SPEECH for candidate in _candidates(word, part)]
    by_weight = sorted(own + _borrowed(word), key=lambda candidate: -candidate.weight)
    # Each part of speech gets its say before any gets a second; a later sense must have been met in use.
    leading = [candidate for candidate in by_weight if candidate.leading]
    further = [candidate for candidate in by_weight if not candidate.leading]
    met = [candidate for candidate in further if candidate.weight >= 1]
    chosen = (leading + (met or further[: 2 - min(len(leading), 2)]))[:MOST_SENSES]
    return "\n".join(dict.fromkeys(each.line for each in by_weight if each in chosen)) or None
