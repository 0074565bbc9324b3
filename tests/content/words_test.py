"""The dictionary's check against senses that explain a word by itself, on the built dictionary with faults
planted in a copy of it."""

import os
import re
import shutil
import sqlite3
import tempfile
import unittest
from contextlib import closing
from pathlib import Path

from words import checks
from words.database import DATABASE
from words.definitions import shorten
from words.forms import is_circular

RESOURCES = Path(os.environ.get("LEXMARROW_RESOURCES", "build/resources"))

# A word, a sense of it, and whether the sense explains the word by itself.
SENSES = [
    ("HEAL", "heal or recover", True),
    ("KNIT", "make by knitting", True),  # a form longer than any wheel
    ("STAND", "be standing; be upright", True),
    ("ORIENT", "be oriented", True),
    ("WORSHIP", "be one who worships", True),
    ("DESERVE", "be worthy or deserving", True),
    ("KNITTED", "make by knitting", True),  # the sense a form borrows from its stem
    ("REEQUIP", "re-equip a plant", True),
    ("CONNECT", "make a logical or causal connection", True),  # a derivative of the word
    ("AMEND", "make amendments to", True),
    ("AGREE", "be in agreement", True),
    ("AMEND", "make amendments to a law", True),
    ("AMEND", "to make amendments to a law", True),
    ("KING", "ruler of a kingdom", True),
    ("CENTER", "an area that is approximately central within some larger region", True),  # CENTRAL
    ("MEDICAL", "relating to the study or practice of medicine", False),  # MEDICINE is the base
    ("LAD", "a boy too small to climb a ladder", False),  # LADDER is no comparative of LAD
    ("EXIST", "have an existence, be extant", True),
    ("SINNER", "a person who sins", False),  # a derivative explained by its base
    ("KNITTED", "form of KNIT: to make fabric by looping yarn", False),
    ("BEST", "better than all others", False),
    ("THE", "used to point to a particular thing", False),
    ("ARE", "the form of being used with you", True),
    ("KNIT", "to knit something", True),  # the word itself
    ("UNSCREW", "loosen something by unscrewing it", True),
    ("REDO", "do again", False),  # a prefixed word explained by its base
    ("SCREW", "turn so as to fasten; the reverse of unscrewing", True),  # and the base by it
    ("HAPPY", "not unhappy", True),
    ("TURN", "go back; return", False),  # RETURN is no TURN again
    ("BIG", "bigger than most", True),  # a comparative, and irregular ones from WordNet's lists of exceptions
    ("GOOD", "better than average", True),
    ("MOUSE", "any of the small rodents called mice", True),
    ("TEACH", "pass on what one was taught", True),
    ("DECIDE", "reach, make, or come to a decision about something", True),  # a derivative with a new stem
    ("SOLVE", "find the solution to or understand the meaning of", True),
    ("DESCRIBE", "give a description of", True),
    ("EXPLAIN", "serve as a reason or explanation for", True),
    ("APPLY", "put into application", True),
    ("DEEP", "having great depth", True),
    ("STRONG", "having strength or power greater than average", True),
    ("ABLE", "having the necessary skill or ability", True),
    ("PRONOUNCE", "speak with a given pronunciation", True),
    ("ADMIT", "grant admission to", True),
    ("RECEIVE", "give a reception to", True),
    ("FLY", "make a flight through the air", True),  # derivatives that WordNet does not link
    ("CHOOSE", "make a choice", True),
    ("PROVE", "be the proof of", True),
    ("BREATHE", "take a breath", True),
    ("SUCCEED", "attain success or reach a desired goal", True),
    ("HOT", "full of heat", True),
    ("HEAL", "get healthy again", True),  # a word made from a word made from it
    ("DECIDED", "reach a decision", True),  # a form that inherits its stem's sense
    ("BOOK", "a bound work longer than a booklet", True),  # a derivative anywhere in the sense
    ("BOOK", "a bookish thing", True),  # one that WordNet does not tie to it
    ("DEAR", "dearly loved", True),
    ("HAPPY", "full of happiness", True),
    ("BOOK", "a written work kept in a bookcase", False),  # a compound names another thing
    ("DECISION", "the act of deciding", False),  # the base of a derivative with a new stem
    ("SOLUTION", "a way of solving a problem", False),
    ("DEPTH", "how deep something is", False),
    ("ABILITY", "the quality of being able to do something", False),
    ("STRENGTH", "the quality of being strong", False),
    ("PRONUNCIATION", "the way a word is pronounced", False),
    ("HAPPINESS", "the state of being happy", False),
    ("UNHAPPY", "not happy", False),
    ("CHOICE", "the act of choosing", False),
    ("BREATH", "the air that is breathed in and out", False),
    ("SUCCESS", "the act of succeeding in an aim", False),
]

PLANTED = {
    "KNIT": "(verb) make by knitting\n(verb) to join closely together",
    "STAND": "(verb) be standing; be upright",
    "WORSHIP": "(verb) be one who worships",
    "KNITTED": "(verb) form of KNIT: make by knitting",
    "CONNECT": "(verb) make a logical or causal connection",
    "AMEND": "(verb) make amendments to",
    "AGREE": "(verb) be in agreement",
    "SINNER": "(noun) a person who sins",
    "UNSCREW": "(verb) loosen something by unscrewing it",
    "GOOD": "(adjective) better than average",
    "TEACH": "(verb) pass on what one was taught",
    "DECIDE": "(verb) reach, make, or come to a decision about something",
    "SOLVED": "(verb) form of SOLVE: find the solution to or understand the meaning of",
    "DEEP": "(adjective) having great depth",
    "CHOOSE": "(verb) make a choice",
    "DEPTH": "(noun) how deep something is",
    "ABILITY": "(noun) the quality of being able to do something",
    "DEAR": "(adjective) dearly loved",
    "CHOICE": "(noun) the act of choosing",
    "MEDICAL": "(adjective) relating to the study or practice of medicine",
}
CIRCULAR = {"KNIT", "STAND", "WORSHIP", "KNITTED", "CONNECT", "AMEND", "AGREE", "UNSCREW", "GOOD", "TEACH"}
CIRCULAR |= {"DECIDE", "SOLVED", "DEEP", "CHOOSE", "DEAR"}


class CircularSenses(unittest.TestCase):
    def test_a_word_is_known_by_its_forms_and_derivatives_but_may_lean_on_its_base(self) -> None:
        for word, sense, circular in SENSES:
            with self.subTest(word=word, sense=sense):
                self.assertEqual(is_circular(word, sense), circular)

    def test_a_gloss_loses_a_later_clause_that_leans_on_the_word_and_all_of_it_for_a_first(self) -> None:
        glosses = [
            ("KING", "a male sovereign; ruler of a kingdom", "a male sovereign"),
            ("WANT", "feel or have a desire for; want strongly", "feel or have a desire for"),
            ("STAND", "be standing; be upright; be vertical", None),
            ("OAK", "the hard durable wood of any oak; used especially for furniture and flooring", None),
        ]
        for word, gloss, shown in glosses:
            with self.subTest(word=word):
                self.assertEqual(shorten(gloss, word), shown)

    def test_the_check_names_each_planted_answer_explained_by_itself(self) -> None:
        with tempfile.TemporaryDirectory() as folder:
            shutil.copy(RESOURCES / DATABASE, folder)
            with closing(sqlite3.connect(Path(folder) / DATABASE)) as database, database:
                rows = [(sense, word) for word, sense in PLANTED.items()]
                database.executemany("UPDATE Word SET valueString = ? WHERE key = ?", rows)
            faults = list(checks.check(Path(folder)))
        said = (re.search(r"answer word (\w+) is explained by itself", fault) for fault in faults)
        named = {match[1] for match in said if match}
        self.assertEqual(named, CIRCULAR, faults)
        self.assertEqual(len(faults), len(CIRCULAR), faults)


if __name__ == "__main__":
    unittest.main()
