"""Checks database.db and the word lists behind it."""

import re
import sqlite3
from collections.abc import Iterator
from contextlib import closing
from pathlib import Path

from words.database import DATABASE, UNDEFINED
from words.definitions import LONGEST_WHOLE_SENSE, MOST_SENSES
from words.forms import is_circular
from words.wordlists import LONGEST, SHORTEST, answer_ranks, blocked_words, is_clean

_FEWEST_WORDS = 35_000
# A whole sense with its part of speech and, in a form, its base: "(adjective) form of LONGEST: ".
_LONGEST_LINE = LONGEST_WHOLE_SENSE + 30
_COLUMNS = ["key", "valueType", "valueInt", "valueString", "valueFloat", "valueLong"]
_KEY = re.compile(f"[A-Z]{{{SHORTEST},{LONGEST}}}")
# What a sense says before its explanation: "(verb) form of HEAL: ".
_POINTER = re.compile(r"^\(\w+\) ((form|plural) of [A-Z]+: )?")
_SENSE = re.compile(
    r"\((noun|verb|adjective|adverb|pronoun|determiner|article|preposition|conjunction|interjection)\) [^<>]+"
)


def _table_faults(database: sqlite3.Connection) -> Iterator[str]:
    columns = [(row[1], row[2]) for row in database.execute("PRAGMA table_info(Word)")]
    if columns != [(name, "TEXT") for name in _COLUMNS]:
        raise ValueError(f"{DATABASE}: the table Word has the columns {columns}")
    plan = database.execute("EXPLAIN QUERY PLAN SELECT * FROM Word WHERE key = 'WHO'").fetchone()[-1]
    if not plan.startswith("SEARCH"):
        yield "keys are not indexed"


def _entry_faults(word: str, definition: str) -> Iterator[str]:
    if not _KEY.fullmatch(word):
        yield "is not an upper-case word that fits a wheel"
    if word in blocked_words():
        yield "is blocked"
    if not is_clean(definition):
        yield "has a blocked word in its definition"
    senses = definition.split("\n")
    well_formed = all(_SENSE.fullmatch(sense) and len(sense) <= _LONGEST_LINE for sense in senses)
    if definition != UNDEFINED and (len(senses) > MOST_SENSES or not well_formed):
        yield "does not have one to three short senses, each with its part of speech"


def _faults(database: sqlite3.Connection) -> Iterator[str]:
    yield from _table_faults(database)
    definitions = dict(database.execute("SELECT key, coalesce(valueString, '') FROM Word"))
    if len(definitions) < _FEWEST_WORDS:
        yield f"holds only {len(definitions)} words"
    for word, definition in definitions.items():
        yield from (f"{word} {fault}" for fault in _entry_faults(word, definition))
    # The level check holds every answer to this list, so every answer has a definition.
    for word in answer_ranks():
        definition = definitions.get(word, UNDEFINED)
        if definition == UNDEFINED:
            yield f"the answer word {word} has no definition"
        elif is_circular(word, _POINTER.sub("", first_sense := definition.split("\n")[0])):
            yield f"the answer word {word} is explained by itself: {first_sense}"


def check(resources: Path) -> Iterator[str]:
    read_only = f"{(resources / DATABASE).resolve().as_uri()}?mode=ro"
    try:
        with closing(sqlite3.connect(read_only, uri=True)) as database:
            yield from (f"{DATABASE}: {fault}" for fault in _faults(database))
    except sqlite3.Error as error:
        yield f"{DATABASE}: {error}"
