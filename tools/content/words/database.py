"""Builds database.db, in which the game looks up extra words and definitions."""

import sqlite3
from contextlib import closing
from pathlib import Path

from words.definitions import define, hand_written
from words.derived import derive
from words.wordlists import dictionary_words

DATABASE = "database.db"
UNDEFINED = "A real word, though this dictionary has no definition for it."

_SCHEMA = """
CREATE TABLE Word (
    key TEXT PRIMARY KEY NOT NULL, valueType TEXT, valueInt TEXT, valueString TEXT, valueFloat TEXT,
    valueLong TEXT
) WITHOUT ROWID
"""


def _entry(word: str) -> str:
    found = hand_written(word) or define(word, circular=True) or derive(word)
    return found or define(word, circular=True, unlisted=True) or UNDEFINED


def build(out: Path) -> None:
    rows = [(word, _entry(word)) for word in sorted(dictionary_words())]
    with closing(sqlite3.connect(out / DATABASE)) as database:
        with database:
            database.execute(_SCHEMA)
            database.executemany("INSERT INTO Word VALUES (?, '', '', ?, '', '')", rows)
        database.execute("VACUUM")
