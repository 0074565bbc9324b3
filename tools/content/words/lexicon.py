"""Reads the English lexicon of the link grammar parser, which tags each form with what it is: BIGGER as a
comparative, SAW as a past tense, OUTER as a plain adjective. WordNet gives what a form is made from; this
tells which forms the language makes."""

import re
from functools import cache
from pathlib import Path

FOLDER = Path("/usr/share/link-grammar/en")
FILES = ("4.0.dict", "words/words.*")

COMPARATIVE, SUPERLATIVE, PAST = "a-c", "a-s", "v-d"
SIMPLE_PAST, PARTICIPLE = "sp", "pp"

# A word and its tag, as "bigger.a-c" or "saw.v-d"; a tag may carry marks of its own, as in "saw.v-d[!]".
_TAGGED = re.compile(r"(?<![\w'.-])([a-z]+)\.([a-z][a-z0-9-]*)")


@cache
def _tags() -> dict[str, frozenset[str]]:
    found: dict[str, set[str]] = {}
    for pattern in FILES:
        for path in sorted(FOLDER.glob(pattern)):
            for word, tag in _TAGGED.findall(path.read_text(errors="replace")):
                found.setdefault(word.upper(), set()).add(tag)
    return {word: frozenset(tags) for word, tags in found.items()}


def tags(word: str) -> frozenset[str]:
    """What the lexicon takes the word for; nothing where it does not know the word."""
    return _tags().get(word, frozenset())


# What an entry's expression lets its verbs be: "<verb-sp>" a simple past, "<verb-pp>" a past participle (HAD
# SEEN), "<verb-sp,pp>" both; "<verb-s-sp,pp>" as much for a verb of saying.
_PAST_ROLES = re.compile(r"<verb-(?:[a-z]-)?(sp,pp|sp|pp)>")


@cache
def _roles() -> dict[str, frozenset[str]]:
    """The past roles of each verb form, from the entries of the main dictionary: a list of words, or files of
    them, a colon and an expression, which ends at a semicolon."""
    text = re.sub("%.*", "", (FOLDER / FILES[0]).read_text(errors="replace"))
    found: dict[str, set[str]] = {}
    for entry in text.split(";"):
        heads, colon, expression = entry.partition(":")
        roles = {role for match in _PAST_ROLES.findall(expression) for role in match.split(",")}
        if not colon or not roles:
            continue
        words = _TAGGED.findall(heads)
        for listed in re.findall(r"/en/(words/\S+)", heads):
            words += _TAGGED.findall((FOLDER / listed).read_text(errors="replace"))
        for word, tag in words:
            if tag.startswith("v"):
                found.setdefault(word.upper(), set()).update(roles)
    return {word: frozenset(roles) for word, roles in found.items()}


def past_roles(word: str) -> frozenset[str]:
    """Whether the verb form is a simple past, a past participle or both: SAW, SEEN, SOUGHT, and RUN beside RAN."""
    return _roles().get(word, frozenset())
