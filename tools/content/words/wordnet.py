"""Reads the WordNet database: the senses of a lemma, the lemmas of an inflected form, and the words made from
a lemma."""

import re
from collections import defaultdict
from dataclasses import dataclass
from functools import cache
from pathlib import Path

FOLDER = Path("/usr/share/wordnet")
PARTS_OF_SPEECH = ("noun", "verb", "adj", "adv")

# How a pointer names the part of speech of the synset it points to.
_POINTER_PARTS = {"noun": "n", "verb": "v", "adj": "a", "adv": "r"}
_PARTS = {letter: part for part, letter in _POINTER_PARTS.items()}
_KEY_PARTS = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}
_VOWELS = "AEIOU"
_ANIMAL_FILE = "05"
_OFFENSIVE_DOMAINS = ("obscenity", "disparagement", "ethnic_slur")


@dataclass(frozen=True)
class Sense:
    gloss: str
    uses: int  # how often the sense was met in WordNet's tagged texts
    rank: int  # its place among the lemma's senses of this part of speech
    offensive: bool
    animal: bool


@dataclass(frozen=True)
class Stem:
    lemma: str
    part: str


def _lines(name: str) -> list[str]:
    return [line for line in (FOLDER / name).read_text().splitlines() if not line.startswith(" ")]


@cache
def _synsets(part: str) -> dict[str, str]:
    return {line[:8]: line for line in _lines(f"data.{part}")}


def _closed(lemma: str, part: str) -> str:
    """The compound written as one word, as FLAREUP for flare-up and BLUEJAY for blue_jay. Only a noun may lose
    a space: SOFAR is no "so far", nor CARRYON "carry on"."""
    return lemma.replace("-", "") if part != "noun" else re.sub("[-_]", "", lemma)


@cache
def _index(part: str) -> dict[str, list[str]]:
    """The synsets of each lemma. A word that WordNet spells only as a compound takes the compound's."""
    rows = [line.split() for line in _lines(f"index.{part}")]
    index = {_closed(row[0], part).upper(): row[-int(row[2]) :] for row in rows if not row[0].isalpha()}
    index = {word: offsets for word, offsets in index.items() if word.isalpha()}
    index.update({row[0].upper(): row[-int(row[2]) :] for row in rows if row[0].isalpha()})
    return index


@cache
def _uses() -> dict[tuple[str, str, int], int]:
    uses = {}
    for key, number, count in map(str.split, _lines("cntlist.rev")):
        lemma, position = key.split("%")
        uses[lemma.upper(), _KEY_PARTS[position[0]], int(number) - 1] = int(count)
    return uses


@cache
def _irregular(part: str) -> dict[str, list[str]]:
    forms = defaultdict(list)
    for form, *lemmas in (line.upper().split() for line in _lines(f"{part}.exc")):
        forms[form] += lemmas
    return dict(forms)


def _members(fields: list[str], part: str) -> list[str]:
    """The words of a synset's line, in their order and case, as the dictionary spells them."""
    return [_closed(re.sub(r"\(.*", "", word), part) for word in fields[4 : 4 + 2 * int(fields[3], 16) : 2]]


_DERIVATION, _ATTRIBUTE = "+", "="


def _tied(sources: list[str], targets: list[str], ends: str) -> tuple[list[str], list[str]]:
    """The words that a pointer ties: the two its ends number, or with "0000" every word of each synset."""
    if ends == "0000":
        return sources, targets
    return [sources[int(ends[:2], 16) - 1]], [targets[int(ends[2:], 16) - 1]]


@cache
def _relations(relation: str) -> dict[str, frozenset[str]]:
    """The words that WordNet links to each word by a pointer, in both directions: by derivation CONNECT
    and CONNECTION, SIN and SINNER; as an attribute STRONG and STRENGTH, THIN and THICKNESS."""
    lines = {
        (_POINTER_PARTS[part], offset): line.split()
        for part in PARTS_OF_SPEECH
        for offset, line in _synsets(part).items()
    }
    members = {key: [word.upper() for word in _members(words, _PARTS[key[0]])] for key, words in lines.items()}
    found = defaultdict(set)
    for key, fields in lines.items():
        count_at = 4 + 2 * int(fields[3], 16)
        pointers = fields[count_at + 1 : count_at + 1 + 4 * int(fields[count_at])]
        for symbol, offset, part, ends in zip(*[iter(pointers)] * 4):
            if symbol == relation and (part, offset) in members:
                sources, targets = _tied(members[key], members[part, offset], ends)
                for source in sources:
                    found[source].update(targets)
    return {word: frozenset(related - {word}) for word, related in found.items()}


def related(lemma: str) -> frozenset[str]:
    """The words that WordNet ties to the lemma by derivation, in either direction: which of two is made from
    the other is for their spelling to tell."""
    return _relations(_DERIVATION).get(lemma, frozenset())


def measured_by(lemma: str) -> frozenset[str]:
    """The attributes that an adjective tells the value of, and the adjectives that tell an attribute's:
    DEEP and DEPTH, and as much THIN and THICKNESS."""
    return _relations(_ATTRIBUTE).get(lemma, frozenset())


def is_known(word: str) -> bool:
    return any(_index(part).get(word) for part in PARTS_OF_SPEECH)


def irregular_lemmas(form: str, part: str) -> list[str]:
    """What WordNet's lists of exceptions give as the lemmas of an irregular form: ATE gives EAT."""
    return _irregular(part).get(form, [])


@cache
def _irregular_forms(part: str) -> dict[str, frozenset[str]]:
    forms = defaultdict(set)
    for form, lemmas in _irregular(part).items():
        for lemma in lemmas:
            forms[lemma].add(form)
    return {lemma: frozenset(found - {lemma}) for lemma, found in forms.items()}


def irregular_forms(lemma: str, part: str) -> frozenset[str]:
    """The forms that WordNet's lists of exceptions give for the lemma: SAW and SEEN for SEE."""
    return _irregular_forms(part).get(lemma, frozenset())


@cache
def _offensive_marks() -> tuple[str, ...]:
    """The pointers that mark a synset as an obscenity, a disparagement or an ethnic slur."""
    index = {row[0]: row for row in map(str.split, _lines("index.noun")) if row[0] in _OFFENSIVE_DOMAINS}
    return tuple(f";u {offset}" for row in index.values() for offset in row[-int(row[2]) :])


@cache
def senses(lemma: str, part: str) -> tuple[Sense, ...]:
    """The lemma's senses as a common word. Capitalised ones are left out: WAS is no state, WHO no agency."""
    found = []
    for rank, offset in enumerate(_index(part).get(lemma, ())):
        head, gloss = _synsets(part)[offset].split(" | ", 1)
        fields = head.split()
        if lemma.lower() in _members(fields, part):
            offensive = any(mark in head for mark in _offensive_marks())
            uses = _uses().get((lemma, part, rank), 0)
            found.append(Sense(gloss.strip(), uses, rank, offensive, animal=fields[1] == _ANIMAL_FILE))
    return tuple(found)


def before_suffix(word: str, suffix: str) -> list[str]:
    """What -ED, -ING, -ER or -EST may have been added to, likeliest first: HOPED is HOPE, never HOP."""
    if not word.endswith(suffix):
        return []
    root = word.removesuffix(suffix)
    would_double = re.fullmatch(f"[^{_VOWELS}]*[{_VOWELS}][^{_VOWELS}WXY]", root)
    roots = [root + "E"] if would_double else [root + "E", root]
    if root.endswith("I"):
        roots.append(root[:-1] + "Y")
    if len(root) > 3 and root[-1] == root[-2]:
        roots.append(root[:-1])
    return roots


def before_s(word: str) -> list[str]:
    if not word.endswith("S") or word.endswith("SS"):
        return []
    roots = [word[:-1]]
    if re.search("(S|X|Z|CH|SH|O)ES$", word):
        roots.append(word[:-2])
    if word.endswith("IES"):
        roots.append(word[:-3] + "Y")
    return roots


def _regular_roots(word: str, part: str) -> list[str]:
    if part == "noun":
        return [word[:-3] + "MAN"] if word.endswith("MEN") else before_s(word)
    if part == "verb":
        return before_s(word) + before_suffix(word, "ED") + before_suffix(word, "ING")
    return before_suffix(word, "ER") + before_suffix(word, "EST") if part == "adj" else []


def use_count(lemma: str, part: str) -> int:
    return sum(sense.uses for sense in senses(lemma, part))


@cache
def stems(word: str) -> tuple[Stem, ...]:
    """The lemmas that the word is an inflection of: at most one, the most used, per part of speech."""
    found = []
    for part in PARTS_OF_SPEECH:
        roots = _irregular(part).get(word) or [root for root in _regular_roots(word, part) if len(root) > 1]
        lemmas = [root for root in roots if root != word and senses(root, part)]
        if lemmas:
            found.append(Stem(max(lemmas, key=lambda lemma: use_count(lemma, part)), part))
    return tuple(found)

