"""Checks database.db and the word lists behind it."""

import hashlib
import itertools
import re
import sqlite3
from collections.abc import Iterator
from contextlib import closing
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from words import wordnet
from words.database import DATABASE, UNDEFINED
from words.definitions import (
    EXAMPLE_TAIL,
    LABEL,
    LONGEST_WHOLE_SENSE,
    MOST_SENSES,
    PART_NAMES,
    QUALIFIER,
    asks_for_more,
    before_examples,
    dropped_beside,
    dropped_leading,
    hand_written,
    keeps_aside,
    own_definitions,
    own_sense,
)
from words.derived import derive
from words.forms import FORM_NAMES, form_name, is_circular
from words.wordlists import LONGEST, SHORTEST, answer_ranks, blocked_words, dictionary_words, is_clean

_FEWEST_WORDS = 35_000
# A whole sense with its part of speech and, in a form, its base: "(adjective) form of LONGEST: ".
_LONGEST_LINE = LONGEST_WHOLE_SENSE + 30
_COLUMNS = ["key", "valueType", "valueInt", "valueString", "valueFloat", "valueLong"]
_KEY = re.compile(f"[A-Z]{{{SHORTEST},{LONGEST}}}")
# What a sense says before its explanation: "(verb) past tense of HEAL: ".
_POINTER = re.compile(rf"^\(\w+\) (({'|'.join(FORM_NAMES)}) of [A-Z]+: )?")
_FORM = re.compile(rf"^\((\w+)\) ({'|'.join(FORM_NAMES)}) of ([A-Z]+)\b", re.MULTILINE)
_PARTS = {name: part for part, name in PART_NAMES.items()}
# A sense's part of speech and, where it points to its base, the base whose sense it shows.
_BASE = re.compile(r"^\((\w+)\) (?:[a-z -]+ of ([A-Z]+): )?")
_WORDNET_PARTS = {"noun": "noun", "verb": "verb", "adjective": "adj", "adverb": "adv"}
_LABELLED = re.compile(rf"(^|; )({LABEL.pattern})", LABEL.flags)
_SENSE = re.compile(
    r"\((noun|verb|adjective|adverb|pronoun|determiner|article|preposition|conjunction|interjection)\) [^<>]+"
)

# An abbreviation that a sense should have written out, and the stutters that a kept clause reads as where it
# was left in: "such as e.g. trees", "as for example a cat", "etc" without its point.
_STUTTER = re.compile(
    r"\b(e\.g|i\.e)\.|\betc\b(?!\.)|\b(?!had\b)([a-z]+) \2\b|"
    r"\b(such as|as|like|including|for example|for instance|that is),? (such as|for example|for instance|that is)\b"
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
    yield from _form_faults(word, definition)
    for sense in senses:
        if asks_for_more(_POINTER.sub("", sense), strictly=True):
            yield f"has a sense cut mid-sentence: {sense}"
        if _STUTTER.search(sense):
            yield f"has a sense that stutters: {sense}"
        if _cut_from_wordnet(word, definition, sense):
            yield f"has a sense cut short of its gloss: {sense}"
        if _LABELLED.search(_POINTER.sub("", sense)):
            yield f"has a usage label for a sense: {sense}"


def _form_faults(word: str, definition: str) -> Iterator[str]:
    """A sense that points to the word's lemma must name the form as the language makes it: LITTER is no
    comparative of LIT, and SAW is the past tense of SEE, not a "form" of it."""
    for part, named, lemma in _FORM.findall(definition):
        if part not in _PARTS:
            continue
        made = form_name(word, lemma, _PARTS[part])
        if made is None:
            yield f"shows a false form: ({part}) {named} of {lemma}"
        elif named != made:
            yield f"does not say which form it is: ({part}) {named} of {lemma}, where it is the {made}"


def _canonical(text: str) -> str:
    """The words of a text as a comparison of it with its gloss sees them: WordNet's abbreviations, what they are
    written out as, punctuation, quotes and a word said twice make no difference."""
    text = text.lower().replace("`", "'").replace("_", " ")
    text = re.sub(r"\b(as )?(e\.g|i\.e)\.|\b(for example|that is|such as)\b", " ", text)
    text = " ".join(re.sub(r"[^\w'-]|(?<!\w)'|'(?!\w)", " ", text).split())
    return re.sub(r"\b(?!had\b)(\w+) \1\b", r"\1", text)


def _asides(clause: str) -> list[tuple[int, int]]:
    spans, opened = [], []
    for place, character in enumerate(clause):
        if character == "(":
            opened.append(place)
        elif character == ")" and opened:
            spans.append((opened.pop(), place + 1))
    return spans


_MOST_ASIDES = 6


def _whole_shortenings(clause: str) -> set[str]:
    """What a clause of WordNet's may be shown as: itself less any of its asides that qualify nothing and are
    no object, its example tail or its label."""
    asides = ((start, end) for start, end in _asides(clause) if not keeps_aside(clause[:start], clause[start:end]))
    droppable = list(asides)[:_MOST_ASIDES]
    found = set()
    for dropped in itertools.product((False, True), repeat=len(droppable)):
        gone = {place for (start, end), drop in zip(droppable, dropped) if drop for place in range(start, end)}
        text = " ".join("".join(" " if place in gone else character for place, character in enumerate(clause)).split())
        for shown in (text, re.sub(EXAMPLE_TAIL, "", text)):
            label = LABEL.match(shown)
            # What is left may not stop short where the whole does not: TEA's "cultivated in e.g. China".
            if not asks_for_more(shown) or asks_for_more(clause):
                found |= {_canonical(shown), _canonical(shown[label.end() :] if label else shown)}
    return found


def _taken_whole(text: str, gloss: str) -> bool:
    """Whether the text is the gloss with only whole units left out: clauses, examples, asides that qualify
    nothing, labels. Any other shortening may say something else: KNEE as "hinge joint in the human leg
    connecting the tibia and fibula", where WordNet goes on "with the femur"."""
    whole = re.split(";|--| - ", before_examples(gloss))
    clauses = [_whole_shortenings(clause) for clause in whole]
    place, taken = 0, []
    for shown in map(_canonical, text.split("; ")):
        place = next((at + 1 for at in range(place, len(clauses)) if shown in clauses[at]), -1)
        if place < 0:
            return False
        taken.append(place - 1)
    # A clause that only says what the one before it is said of goes with it: STOKE's "stir up or tend; of a fire".
    qualified = (at for at in taken if at + 1 < len(whole) and QUALIFIER.fullmatch(whole[at + 1].strip(" .,:")))
    return all(at + 1 in taken for at in qualified)


def _cut_from_wordnet(word: str, definition: str, sense: str) -> bool:
    """Whether a sense taken from WordNet leaves out more than whole units of its gloss. A sense of our own, one
    borrowed from our own sense of its base, or one made from an affix is not WordNet's."""
    base = _BASE.match(sense)
    if hand_written(word) or not base:
        return False
    lemma, text = base[2] or word, sense[base.end() :]
    glosses = [each.gloss for each in wordnet.senses(lemma, _WORDNET_PARTS.get(base[1], ""))]
    if not glosses or text in (hand_written(lemma) or "") or any(_taken_whole(text, each) for each in glosses):
        return False
    return definition != derive(word)


def _leading_dropped(word: str, definition: str) -> Iterator[str]:
    """The word, or the one it borrows from, shows a rarer sense where the leading one leans on the word: the
    leading one of all its senses, or of any part of speech it shows, its own or borrowed."""
    listed = (stem.lemma for stem in wordnet.stems(word) if stem.lemma in dictionary_words())
    lost = [(lemma, dropped) for lemma in dict.fromkeys((word, *listed)) if (dropped := dropped_leading(lemma))]
    shown: dict[tuple[str, str], list[str]] = {}
    for sense in [] if hand_written(word) else definition.split("\n"):
        base = _BASE.match(sense)
        lemma, text = (base[2] or word, sense[base.end() :]) if base else (word, "")
        part = _WORDNET_PARTS.get(base[1], "") if base else ""
        if part and text not in (hand_written(lemma) or ""):
            shown.setdefault((lemma, part), []).append(text)
    for (lemma, part), texts in shown.items():
        if dropped := dropped_beside(word, lemma, part, texts):
            lost.append((lemma, dropped))
    for lemma, dropped in dict.fromkeys(lost):
        yield f"the answer word {word} lost the leading sense of {lemma}, {dropped}: write one of our own"


def _answer_faults(word: str, definition: str) -> Iterator[str]:
    if definition == UNDEFINED:
        yield f"the answer word {word} has no definition"
        return
    # A later sense leaning on the word teaches as little as a first one: BLISTER as "to form blisters".
    for sense in definition.split("\n"):
        if is_circular(word, _POINTER.sub("", sense)):
            yield f"the answer word {word} is explained by itself: {sense}"
    lost = list(_leading_dropped(word, definition))
    if word not in waiting_for_own_sense():
        yield from lost
    elif not lost:
        yield f"the answer word {word} waits in {_WAITING} for a sense of our own, but has lost none"


_WAITING = "waiting_for_own_sense.txt"


@cache
def waiting_for_own_sense() -> frozenset[str]:
    """The answers known to show a rarer sense where WordNet's everyday one leans on the word, and not yet given
    a sense of our own: the check names any other, and any of these that no longer needs one."""
    lines = (Path(__file__).parent / _WAITING).read_text().splitlines()
    return frozenset(line for line in lines if line and not line.startswith("#"))


def _faults(database: sqlite3.Connection) -> Iterator[str]:
    yield from _table_faults(database)
    definitions = dict(database.execute("SELECT key, coalesce(valueString, '') FROM Word"))
    if len(definitions) < _FEWEST_WORDS:
        yield f"holds only {len(definitions)} words"
    for word, definition in definitions.items():
        yield from (f"{word} {fault}" for fault in _entry_faults(word, definition))
    # The level check holds every answer to this list, so every answer has a definition.
    for word in answer_ranks():
        yield from _answer_faults(word, definitions.get(word, UNDEFINED))


_JUDGED = "own_senses_judged.txt"


@dataclass(frozen=True)
class Judgement:
    rank: int | None  # WordNet's sense that ours gives, counted from 1; none for a meaning of our own
    fingerprint: str  # of the sense as it was judged
    reason: str


@cache
def judged_senses() -> dict[tuple[str, str], Judgement]:
    """What each of our own first senses was judged to give of WordNet's senses of its part of speech."""
    judged = {}
    for line in (Path(__file__).parent / _JUDGED).read_text().splitlines():
        if line.startswith("#"):
            continue
        word, judgement, fingerprint, *reason = line.split(" | ")
        part, rank = judgement.split(": ")
        if (word, part) in judged:
            raise ValueError(f"{_JUDGED}: {word} ({part}) is judged twice")
        judged[word, part] = Judgement(None if rank == "none" else int(rank), fingerprint, " | ".join(reason))
    return judged


def fingerprint(sense: str) -> str:
    return hashlib.sha1(sense.encode()).hexdigest()[:8]


def comparable_senses(word: str, part: str) -> tuple[wordnet.Sense, ...]:
    """WordNet's senses of the word as that part of speech, where their counts of use single out the most used
    one: the first is it."""
    senses = sorted(wordnet.senses(word, part), key=lambda sense: -sense.uses)
    return tuple(senses) if len(senses) > 1 and senses[0].uses > senses[1].uses else ()


def own_sense_faults() -> Iterator[str]:
    """Our own first sense of each part of speech must give WordNet's most used meaning of it, or say why not:
    FILE's verb is filing papers away, 50 uses, and not walking in file, 3."""
    judged = dict(judged_senses())
    for word in dict.fromkeys([*own_definitions(), *own_definitions("extra_definitions")]):
        for part, name in PART_NAMES.items():
            judgement = judged.pop((word, name), None)
            own = own_sense(word, name)
            senses = comparable_senses(word, part) if own else ()
            if not senses:
                if judgement:
                    yield f"{word} ({name}) is judged, but has no own sense that WordNet's counts can be held to"
                continue
            most = senses[0]
            if judgement is None:
                yield f"{word} ({name}) is not judged: {own}; WordNet's most used is {most.rank + 1}: {most.gloss}"
            elif judgement.fingerprint != fingerprint(own):
                yield f"{word} ({name}) has changed since it was judged, to {fingerprint(own)}: {own}"
            elif judgement.rank is not None and judgement.rank - 1 not in {sense.rank for sense in senses}:
                yield f"{word} ({name}) is judged to give a sense {judgement.rank} that WordNet does not have"
            elif judgement.rank != most.rank + 1 and not judgement.reason:
                given = next((sense for sense in senses if sense.rank + 1 == judgement.rank), None)
                meaning = f"WordNet's sense {judgement.rank}, {given.uses} uses," if given else "a meaning of our own"
                yield f"{word} ({name}) gives {meaning} where {most.rank + 1} has {most.uses}, with no reason: {own}"
    yield from (f"{word} ({part}) is judged, but is no own word" for word, part in judged)


def check(resources: Path) -> Iterator[str]:
    yield from (f"{_JUDGED}: {fault}" for fault in own_sense_faults())
    read_only = f"{(resources / DATABASE).resolve().as_uri()}?mode=ro"
    try:
        with closing(sqlite3.connect(read_only, uri=True)) as database:
            yield from (f"{DATABASE}: {fault}" for fault in _faults(database))
    except sqlite3.Error as error:
        yield f"{DATABASE}: {error}"
