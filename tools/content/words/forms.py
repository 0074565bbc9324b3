"""Tells base forms from inflections, so that a board is not padded with forms of one word."""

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
