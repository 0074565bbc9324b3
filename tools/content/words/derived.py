"""Explains an extra word that WordNet lacks by the word it is made from: RECHECK, ACIDLY, BRICKED.

Spelling alone can mislead, so an affix counts only on a stem of the right part of speech, and the words that
merely look made this way are listed in lists/underived.txt.
"""

import re
from collections.abc import Iterator
from functools import cache

from words import wordnet
from words.definitions import PART_NAMES, define, hand_written, own_sense, shows_as
from words.forms import form_name
from words.wordlists import dictionary_words, read_list

# An affix, the part of speech of its stem, and the sense that the two make.
_PREFIXES = (
    ("RE", "verb", "(verb) to {} again"),
    ("MIS", "verb", "(verb) to {} wrongly"),
    ("PRE", "verb", "(verb) to {} beforehand"),
    ("UN", "adj", "(adjective) not {}"),
)
_SUFFIXES = (
    ("LY", "adj", "(adverb) in a way that is {}"),
    ("ISH", "adj", "(adjective) somewhat {}"),
    ("ER", "verb", "(noun) one that {acts}"),
)


@cache
def _is_known(stem: str, part: str) -> bool:
    """Whether the dictionary itself shows the stem as that part of speech."""
    return stem in dictionary_words() and bool(wordnet.senses(stem, part)) and shows_as(stem, part)


def _before(word: str, suffix: str) -> list[str]:
    if suffix == "LY" and word.endswith(suffix):
        return [word[:-3] + "Y"] if word.endswith("ILY") else [word[:-2], word[:-1] + "E"]
    return wordnet.before_suffix(word, suffix)


def _third_person(verb: str) -> str:
    if re.search("[^aeiou]y$", verb):
        return verb[:-1] + "ies"
    return verb + ("es" if verb.endswith(("s", "x", "z", "ch", "sh", "o")) else "s")


def _affixed(word: str) -> Iterator[str]:
    for prefix, part, sense in _PREFIXES:
        if word.startswith(prefix) and _is_known(stem := word.removeprefix(prefix), part):
            yield sense.format(stem.lower())
    for suffix, part, sense in _SUFFIXES:
        stems = (stem.lower() for stem in _before(word, suffix) if _is_known(stem, part))
        yield from (sense.format(stem, acts=_third_person(stem)) for stem in stems)


def _sense(stem: str, part: str) -> str | None:
    """The stem's sense as that part of speech, written by hand or made from its affix."""
    if stem not in dictionary_words():
        return None
    made = "" if define(stem) or stem in read_list("underived") else next(_affixed(stem), "")
    return own_sense(stem, part) or made.partition(f"({part}) ")[2] or None


def _inflected(word: str) -> Iterator[str]:
    plain = wordnet.before_s(word)
    tensed = wordnet.before_suffix(word, "ED") + wordnet.before_suffix(word, "ING")
    compared = wordnet.before_suffix(word, "ER") + wordnet.before_suffix(word, "EST")
    kinds = (("noun", plain), ("verb", plain + tensed), ("adj", compared))
    for part, stems in kinds:
        for stem in stems:
            if (name := form_name(word, stem, part)) and (sense := _sense(stem, PART_NAMES[part])):
                yield f"({PART_NAMES[part]}) {name} of {stem}: {sense}"
    # Many a verb is in WordNet only as a noun, whose sense may not be the verb's: name it and no more.
    for stem in tensed:
        if stem in dictionary_words() and (hand_written(stem) or define(stem, circular=True)):
            yield f"(verb) {form_name(word, stem, 'verb')} of {stem}"


def derive(word: str) -> str | None:
    """One sense, or none if the word is not plainly made from another."""
    if word in read_list("underived"):
        return None
    return next(_affixed(word), None) or next(_inflected(word), None)
