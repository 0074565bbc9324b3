"""Tells base forms from inflections, so that a board is not padded with forms of one word, and a definition
does not explain a word by itself."""

import re
from collections import defaultdict
from functools import cache

from words import wordnet
from words.wordlists import answer_ranks, dictionary_words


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


@cache
def _inflections() -> dict[str, frozenset[str]]:
    """The dictionary's inflections of each lemma: HEALS, HEALED and HEALING of HEAL."""
    found = defaultdict(set)
    for word in dictionary_words():
        for stem in wordnet.stems(word):
            found[stem.lemma].add(word)
    return {lemma: frozenset(words) for lemma, words in found.items()}


@cache
def forms_of(word: str) -> frozenset[str]:
    """The word, what it is an inflection of, and their inflections that are spelled alike: HEALED gives HEAL,
    HEALS and HEALING, and ARE gives BE, BEING and BEEN; BEST gives GOOD, but not BETTER."""
    lemmas = {word} | {stem.lemma for stem in wordnet.stems(word)}
    spelled_alike = (
        form
        for lemma in lemmas
        for form in _inflections().get(lemma, ())
        if form.startswith(lemma[:3] if len(lemma) > 3 else lemma)
    )
    return frozenset(lemmas.union(spelled_alike))


def is_circular(word: str, sense: str) -> bool:
    """Whether a sense explains the word by the word itself or one of its forms: HEAL as "heal or recover",
    REEQUIP as "re-equip a plant".
    A pointer in capitals names the word on purpose, as in "form of HEAL: to make well again"."""
    tokens = re.findall("[a-z]+(?:-[a-z]+)*", sense)
    words = {part for token in tokens for part in (token.replace("-", ""), *token.split("-"))}
    return not forms_of(word).isdisjoint(map(str.upper, words))
