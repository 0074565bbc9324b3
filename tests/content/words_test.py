"""The dictionary's check against senses that explain a word by itself, that stop short, or that stand in for a
leading sense lost to the circular rule, on the built dictionary with faults planted in a copy of it."""

import os
import re
import shutil
import sqlite3
import tempfile
import unittest
from contextlib import closing
from pathlib import Path
from unittest import mock

from words import checks
from words.database import DATABASE
from words.definitions import own_definitions, shorten
from words.forms import form_name, is_circular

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
    ("BOOK", "a written work kept in a bookcase", True),  # a compound of the word, at either end
    ("KEY", "a button on a keyboard", True),
    ("POLICE", "the force of policemen and officers", True),
    ("BOAT", "a small sailboat", True),
    ("CURB", "a line of curbstones", True),
    ("MOUNT", "a mountain", False),  # words that only look like a compound of it
    ("PLY", "the act of supplying", False),
    ("ALPHA", "the first letter of the Greek alphabet", False),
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
    ("LAUGH", "produce laughter", True),  # a longer word made on it, which WordNet does not tie to it
    ("LAUGHED", "produce laughter", True),
    ("RESPOND", "show a response or a reaction to something", True),
    ("TESTIFY", "give testimony in a court of law", True),
    ("LILY", "any liliaceous plant", True),
    ("ISLE", "a small island", False),  # words that only begin alike
    ("EVER", "at all times; on every occasion", False),
    ("TEACHER", "a person whose occupation is teaching", False),  # a form of its base
    ("EXACTLY", "with exactness", False),  # both made on EXACT
    ("STAIRS", "steps going up a stairway", True),  # a compound of what it is a form of
]

PLANTED = {
    "KNIT": "(verb) make by knitting\n(verb) to join closely together",
    "STAND": "(verb) be standing; be upright",
    "WORSHIP": "(verb) be one who worships",
    "KNITTED": "(verb) past tense and past participle of KNIT: make by knitting",
    "CONNECT": "(verb) make a logical or causal connection",
    "AMEND": "(verb) make amendments to",
    "AGREE": "(verb) be in agreement",
    "SINNER": "(noun) a person who sins",
    "UNSCREW": "(verb) loosen something by unscrewing it",
    "GOOD": "(adjective) better than average",
    "TEACH": "(verb) pass on what one was taught",
    "DECIDE": "(verb) reach, make, or come to a decision about something",
    "SOLVED": "(verb) past tense and past participle of SOLVE: find the solution to or understand the meaning of",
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

    def test_a_gloss_keeps_an_aside_or_an_example_whose_cut_would_leave_it_stopping_short(self) -> None:
        glosses = [
            (
                "a tropical evergreen shrub or small tree extensively cultivated in e.g. China and Japan and India; "
                'source of tea leaves; "tea has fragrant white flowers"',
                "a tropical evergreen shrub or small tree extensively cultivated in China and Japan and India",
            ),
            (
                'separate (a small unit) from a larger, especially for a special assignment; "detach a regiment"',
                "separate (a small unit) from a larger, especially for a special assignment",
            ),
            (
                "as the agent of or on someone's part "
                '(usually expressed as "on behalf of" rather than "in behalf of"); "he signed on behalf of the child"',
                "as the agent of or on someone's part",
            ),
            ('make amendments to; "amend the document"', "make amendments to"),
            ("an ornament (as a ring) worn on the finger", "an ornament worn on the finger"),
        ]
        for gloss, shown in glosses:
            with self.subTest(gloss=gloss):
                self.assertEqual(shorten(gloss), shown or gloss)

    def test_an_abbreviation_kept_with_its_clause_is_dropped_or_written_out_and_a_doubled_word_said_once(self) -> None:
        glosses = [
            ("rid of obstructions such as e.g. trees and brush", "rid of obstructions such as trees and brush"),
            ("a stiff hair of mammals as e.g. a cat", "a stiff hair of mammals such as a cat"),
            ("mobile appendages on the head of e.g. insects", "mobile appendages on the head of insects"),
            ("filaments by which e.g. a mussel makes itself fast", "filaments by which a mussel makes itself fast"),
            ("short and thick; as e.g. having short legs", "short and thick; having short legs"),
            ("not even or uniform as e.g. in shape or texture", "not even or uniform, for example in shape or texture"),
            ("elevated (e.g., mountainous) land", "elevated land"),
            ("having awns i.e. bristlelike appendages", "having awns, that is, bristlelike appendages"),
            ("a groove or furrow in cloth etc", "a groove or furrow in cloth etc."),
            ("failing to speak etc when expected to", "failing to speak etc. when expected to"),
            ("in favor of (an action or proposal etc.)", "in favor of (an action or proposal etc.)"),  # kept whole
            ("measure by by titration", "measure by titration"),  # a word said twice
            ("forbid the distribution of ( a movie)", "forbid the distribution of (a movie)"),
            ("he had had enough", "he had had enough"),
        ]
        for gloss, shown in glosses:
            with self.subTest(gloss=gloss):
                self.assertEqual(shorten(gloss), shown)

    def test_the_check_names_each_planted_answer_explained_by_itself(self) -> None:
        # The planted senses are not WordNet's, so only their leaning on the word is asked about here.
        faults = [fault for fault in planted_faults(PLANTED) if "cut short of its gloss" not in fault]
        said = (re.search(r"answer word (\w+) is explained by itself", fault) for fault in faults)
        named = {match[1] for match in said if match}
        self.assertEqual(named, CIRCULAR, faults)
        self.assertEqual(len(faults), len(CIRCULAR), faults)

    def test_the_check_names_each_planted_sense_cut_short_or_standing_in_for_a_lost_leading_one(self) -> None:
        planted = {
            "TEA": "(noun) a tropical evergreen shrub or small tree extensively cultivated in",  # an answer
            "WHISKER": "(noun) a long stiff hair growing from the snout or brow of most mammals as",
            "ROSTRUM": "(noun) a beaklike projection of the head of certain insects such as",  # an extra word
            "CATGUT": "(noun) a strong cord made from the gut of animals and",
            "LAUGH": "(verb) produce laughter",
            "RESPOND": "(verb) show a response or a reaction to something",
            "BLISTER": "(noun) a small bubble of skin filled with liquid\n(verb) to form blisters",  # a later sense
            "SOUTH": "(noun) the direction to the right of the rising sun\n(adverb) toward the south",
            "CLEARED": "(adjective) rid of objects or obstructions such as e.g. trees and brush",  # stutters
            "HACKLE": "(noun) a long slender feather on the necks of e.g. turkeys",
            "UNEVEN": "(adjective) not even or uniform as for example in shape",
            "CHART": "(noun) a map for sailors, showing depths etc",
            "POSTAGE": "(noun) a stamp to show that that the fee was paid",
        }
        # Without our own senses, TEA shows its plant, MIX "open to members of all races" and WHISKER a small distance.
        with mock.patch.dict(own_definitions()):
            for word in ("TEA", "MIX", "LAUGH", "WHISKER"):
                own_definitions().pop(word, None)
            # Our own senses of the words set aside are still in the dictionary, but no longer ours.
            faults = [fault for fault in planted_faults(planted) if not re.search(r" (LAUGH|MIX|TEAS)\w* has", fault)]
        expected = {
            "TEA has a sense cut short of its gloss",
            "WHISKER has a sense cut short of its gloss",
            "ROSTRUM has a sense cut mid-sentence",
            "ROSTRUM has a sense cut short of its gloss",
            "CATGUT has a sense cut mid-sentence",
            "HACKLE has a sense cut short of its gloss",  # the stutters are not WordNet's words either
            "UNEVEN has a sense cut short of its gloss",
            "CHART has a sense cut short of its gloss",
            "POSTAGE has a sense cut short of its gloss",
            "LAUGH is explained by itself",
            "RESPOND is explained by itself",
            "BLISTER is explained by itself",
            "SOUTH is explained by itself",
            "CLEARED has a sense that stutters",
            "HACKLE has a sense that stutters",
            "UNEVEN has a sense that stutters",
            "CHART has a sense that stutters",
            "POSTAGE has a sense that stutters",
            "TEA lost the leading sense of TEA",
            "MIX lost the leading sense of MIX",
            "MIXED lost the leading sense of MIX",
            "MIXES lost the leading sense of MIX",
            "MIXING lost the leading sense of MIX",
        }
        # The own senses set aside are no longer judged; that is the own-sense check's to say.
        said = {re.sub(r"^database.db: (the answer word )?|, \(.*|: \(.*", "", fault) for fault in faults}
        self.assertEqual({fault for fault in said if not fault.startswith("own_senses")}, expected, faults)

    def test_the_check_names_each_planted_sense_shorter_than_its_gloss_or_a_label(self) -> None:
        planted = {
            "OVERLAY": "(noun) protective covering consisting, for example",  # cut inside a clause
            "KNEE": "(noun) hinge joint in the human leg connecting the tibia and fibula",
            "ACIDS": "(noun) plural of ACID: any of various water-soluble compounds having a sour taste",
            "HAME": "(noun) stable gear consisting of either of two curved supports",  # an extra word
            "WEEKDAY": "(noun) any day except Sunday",  # an aside that qualifies it
            "FORMAT": "(verb) determine the arrangement of for storage and display",  # one that is an object
            "DRAINED": "(adjective) emptied or exhausted of (as by drawing off",  # an example cut inside an aside
            "OFFBEAT": "(adjective) informal terms; strikingly unconventional",  # a label
            "FLAMING": "(adjective) informal intensifiers",
            "BOODLE": "(noun) informal terms for money",
            "CHAPMAN": "(noun) archaic term for an itinerant peddler",
            "STOKE": "(verb) stir up or tend",  # without the clause that says what is stoked
        }
        expected = {
            "OVERLAY has a sense cut short of its gloss",
            "KNEE has a sense cut short of its gloss",
            "ACIDS has a sense cut short of its gloss",
            "HAME has a sense cut short of its gloss",
            "WEEKDAY has a sense cut short of its gloss",
            "FORMAT has a sense cut short of its gloss",
            "DRAINED has a sense cut short of its gloss",
            "OFFBEAT has a usage label for a sense",
            "FLAMING has a usage label for a sense",
            "BOODLE has a usage label for a sense",
            "CHAPMAN has a usage label for a sense",
            "STOKE has a sense cut short of its gloss",
        }
        faults = planted_faults(planted)
        said = {re.sub(r"^database.db: |: \(.*", "", fault) for fault in faults}
        self.assertEqual(said, expected, faults)

    def test_the_check_names_an_answer_that_lost_the_everyday_sense_of_any_part_of_speech_it_shows(self) -> None:
        planted = {
            "STRAP": "(noun) a strip for binding things\n(verb) beat severely with a whip or rod",  # beside its noun
            "READIED": "(verb) past tense and past participle of READY: prepare for eating by applying heat",
            "RIOTING": "(verb) -ing form of RIOT: engage in boisterous, drunken merrymaking",  # as often met
        }
        # Without our own senses, and with TEA, which has its own, waiting for one.
        waiting = checks.waiting_for_own_sense() | {"TEA"}
        with mock.patch.dict(own_definitions()), mock.patch.object(checks, "waiting_for_own_sense", lambda: waiting):
            for word in ("STRAP", "READY", "RIOT"):
                own_definitions().pop(word)
            faults = planted_faults(planted)
        said = {re.sub(r"^database.db: the answer word |, \(.*| for a .*", "", fault) for fault in faults}
        expected = {
            "STRAP lost the leading sense of STRAP",
            "READIED lost the leading sense of READY",
            "RIOTING lost the leading sense of RIOT",
            "TEA waits in waiting_for_own_sense.txt",
        }
        self.assertEqual({fault for fault in said if " lost " in fault or " waits " in fault}, expected, faults)

    def test_a_gloss_is_shown_by_whole_clauses_with_the_asides_that_qualify_it_and_without_its_label(self) -> None:
        glosses = [
            ("any day except Sunday (and sometimes except Saturday)", None),
            ("the reason for a court's judgment (as opposed to the decision itself)", None),
            ("originate (in)", None),
            ("a mixture (as of gases) in a 75:15:10 ratio", "a mixture in a 75:15:10 ratio"),
            ("determine the arrangement of (data) for storage and display", None),  # an object
            (
                'emptied or exhausted of (as by drawing off e.g. water or other liquid); "a drained marsh"',
                "emptied or exhausted of (as by drawing off water or other liquid)",  # an example inside an aside
            ),
            ('informal terms; strikingly unconventional; "off-the-wall"', "strikingly unconventional"),
            ("an informal word (abstracted from words with this ending) for some branch", "some branch"),
            ('informal intensifiers; "what a bally nuisance"', ""),
            ("a regional term for 'creature'", "creature"),
            ("colloquial British abbreviation", ""),
            ('a summary list; as in e.g. "a news roundup"', "a summary list"),
            ("a strip of land" + " and wide" * 40, ""),  # too long to show whole
            ("stir up or tend; of a fire", None),  # a clause that says what the first is said of goes with it
            ("take out of a game; of players; sit out", "take out of a game; of players"),
            ("of textiles; having a rough surface", "having a rough surface"),  # before it, it only leads in
            (  # a longer one is a meaning of its own, and may go
                "having parts closely crowded together; of a specific thickness or of great extent",
                "having parts closely crowded together",
            ),
        ]
        for gloss, shown in glosses:
            with self.subTest(gloss=gloss):
                self.assertEqual(shorten(gloss), gloss if shown is None else shown or None)


class Forms(unittest.TestCase):
    def test_a_form_is_named_as_the_language_makes_it_and_none_is_made_where_it_does_not(self) -> None:
        forms = [
            ("BIGGEST", "BIG", "adj", "superlative"),
            ("ITCHIER", "ITCHY", "adj", "comparative"),  # unknown to the lexicon, spelled by the rule
            ("FLATTER", "FLAT", "adj", "comparative"),  # a verb too
            ("BETTER", "GOOD", "adj", "comparative"),
            ("LITTER", "LIT", "adj", None),
            ("OFFER", "OFF", "adj", None),  # though WordNet's exceptions list it
            ("OUTER", "OUT", "adj", None),
            ("SHUTTER", "SHUT", "adj", None),
            ("FLIER", "FLY", "adj", None),
            ("SAW", "SEE", "verb", "past tense"),
            ("SEEN", "SEE", "verb", "past participle"),
            ("SOUGHT", "SEEK", "verb", "past tense and past participle"),
            ("RAN", "RUN", "verb", "past tense"),  # beside the participle RUN
            ("SUNG", "SING", "verb", "past participle"),
            ("HEALED", "HEAL", "verb", "past tense and past participle"),
            ("STOPPING", "STOP", "verb", "-ing form"),
            ("SEES", "SEE", "verb", "-s form"),
            ("FILES", "FILE", "noun", "plural"),
        ]
        for form, lemma, part, name in forms:
            with self.subTest(form=form):
                self.assertEqual(form_name(form, lemma, part), name)

    def test_the_check_names_each_planted_false_or_unnamed_form(self) -> None:
        planted = {
            "LITTER": "(noun) rubbish left lying about\n(adjective) comparative of LIT: provided with artificial light",
            "OUTER": "(adjective) form of OUT: no longer burning or lit",
            "SAW": "(verb) form of SEE: to notice with the eyes",
            "BIGGEST": "(adjective) form of BIG: large in size",
            "SEEN": "(verb) past tense of SEE: to notice with the eyes",
            "ANGERED": "(adjective) made very cross",  # named rightly or no form at all: no fault
            "HEALING": "(verb) -ing form of HEAL: to make well again",
        }
        # The planted senses are made up, not WordNet's, so the check also finds them cut short of its glosses.
        faults = [fault for fault in planted_faults(planted) if "cut short of its gloss" not in fault]
        said = {re.sub(r"^database.db: |: \(.*", "", fault) for fault in faults}
        expected = {
            "LITTER shows a false form",
            "OUTER shows a false form",
            "SAW does not say which form it is",
            "BIGGEST does not say which form it is",
            "SEEN does not say which form it is",
        }
        self.assertEqual(said, expected)


class OwnSenses(unittest.TestCase):
    def test_what_ships_is_judged_against_the_counts_of_use(self) -> None:
        self.assertEqual(list(checks.own_sense_faults()), [])

    def test_the_check_names_each_own_sense_that_is_unjudged_rare_without_reason_or_changed(self) -> None:
        # FILE's verb as it was, its rarest sense: 3 uses against 50 for filing papers away.
        walking, vessel = "to walk one behind another", "a drinking vessel"
        file = {"FILE": re.sub(r"^\(verb\) .*", f"(verb) {walking}", own_definitions()["FILE"], flags=re.MULTILINE)}
        glass = {"GLASS": f"(noun) {vessel}"}
        judged_walking, judged_vessel = checks.fingerprint(walking), checks.fingerprint(vessel)
        cases = [
            (file, {("FILE", "verb"): (3, judged_walking, "")}, "FILE (verb) gives WordNet's sense 3, 3 uses,"),
            (file, {("FILE", "verb"): (3, judged_walking, "walking in file")}, None),
            (file, {}, "FILE (verb) has changed since it was judged"),  # judged as filing papers away
            (glass, {}, "GLASS (noun) is not judged"),
            (glass, {("GLASS", "noun"): (None, judged_vessel, "")}, "GLASS (noun) gives a meaning of our own"),
            (glass, {("GLASS", "noun"): (1, judged_vessel, "")}, None),
            (glass, {("GLASS", "noun"): (40, judged_vessel, "")}, "GLASS (noun) is judged to give a sense 40"),
            ({}, {("GLASS", "noun"): (1, judged_vessel, "")}, "GLASS (noun) is judged, but is no own word"),
            ({}, {("ABOUND", "adjective"): (1, judged_vessel, "")}, "ABOUND (adjective) is judged, but has no own"),
        ]
        for own, judged, expected in cases:
            with self.subTest(own=own, judged=judged):
                judgements = {key: checks.Judgement(*judgement) for key, judgement in judged.items()}
                with mock.patch.dict(own_definitions(), own), mock.patch.dict(checks.judged_senses(), judgements):
                    faults = list(checks.own_sense_faults())
                named = [fault.startswith(str(expected)) for fault in faults]
                self.assertEqual(named, [True] if expected else [], faults)


def planted_faults(planted: dict[str, str]) -> list[str]:
    """The check's faults on a copy of the built dictionary with the given entries in it."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(RESOURCES / DATABASE, folder)
        with closing(sqlite3.connect(Path(folder) / DATABASE)) as database, database:
            rows = [(sense, word) for word, sense in planted.items()]
            database.executemany("UPDATE Word SET valueString = ? WHERE key = ?", rows)
        faults = list(checks.check(Path(folder)))
    # A planted word may wait for a sense of our own that its planted sense does not need.
    return [fault for fault in faults if not re.search(rf"word ({'|'.join(planted)}) waits in", fault)]


if __name__ == "__main__":
    unittest.main()
