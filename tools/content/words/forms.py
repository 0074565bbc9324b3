"""Tells base forms from inflections, so that a board is not padded with forms of one word, and a definition
does not explain a word by itself."""

import re
from functools import cache

from words import wordnet
from words.wordlists import answer_ranks


@cache
def root_of(word: str) -> str:
    """The answer word that this one is made from by a suffix, or itself. ATE counts apart from EAT."""
    if not word.endswith(("S", "ED", "ING", "ER", "EST")):
        return word
    lemmas = [stem.lemma for stem in wordnet.stems(word)]
    return next((lemma for lemma in lemmas if lemma in answer_ranks() and lemma[:2] == word[:2]), word)


def is_plural(word: str) -> bool:
    """Plurals of nouns and the -S forms of verbs, which are the same thing to a player."""
    return word.endswith("S") and root_of(word) != word


def _spelled_alike(form: str, lemma: str) -> bool:
    """ARE and BEING are forms of BE to a reader, but BETTER is no form of GOOD beside BEST."""
    return form.startswith(lemma[:3] if len(lemma) > 3 else lemma)


@cache
def lemmas_of(word: str) -> frozenset[str]:
    """The word and what WordNet takes it to be an inflection of: HEALED gives HEAL, ARE gives BE. SINNER is
    not SIN and a suffix: only WordNet's own morphology says what the headword is made from."""
    return frozenset({word} | {stem.lemma for stem in wordnet.stems(word)})


@cache
def _shapes(form: str) -> frozenset[str]:
    """What a word of running text may be an inflection of, judged by its shape alone and at any length, so
    that KNITTING is a form of KNIT whether or not a wheel could spell it."""
    irregular = (lemma for part in wordnet.PARTS_OF_SPEECH for lemma in wordnet.irregular_lemmas(form, part))
    # What is left of the word has a vowel of its own: THING is no form of THE.
    suffixes = [suffix for suffix in ("ED", "ING", "ER", "EST") if re.search("[AEIOUY]", form.removesuffix(suffix))]
    regular = wordnet.before_s(form) + [root for suffix in suffixes for root in wordnet.before_suffix(form, suffix)]
    return frozenset({form, *regular} | {lemma for lemma in irregular if _spelled_alike(form, lemma)})


@cache
def _leaned_on(word: str) -> frozenset[str]:
    """The words that may not explain this one: itself, what it is an inflection of, and the derivatives of
    these, since AGREE as "be in agreement" leans on AGREE. The base of a derivative may explain it: SINNER
    as "a person who sins"."""
    lemmas = lemmas_of(word)
    return lemmas.union(*map(wordnet.derivatives, lemmas))


def is_circular(word: str, sense: str) -> bool:
    """Whether a sense explains the word by the word itself, one of its forms or a word made from it: HEAL as
    "heal or recover", KNIT as "make by knitting", REEQUIP as "re-equip a plant", AMEND as "make amendments".
    A pointer in capitals names the word on purpose, as in "form of HEAL: to make well again"."""
    tokens = re.findall("[a-z]+(?:-[a-z]+)*", sense)
    words = {part.upper() for token in tokens for part in (token.replace("-", ""), *token.split("-"))}
    return any(not _leaned_on(word).isdisjoint(_shapes(each)) for each in words)
