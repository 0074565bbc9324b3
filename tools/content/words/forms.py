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


_SUFFIXES = ("ED", "ING", "ER", "EST")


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
    suffixes = [suffix for suffix in _SUFFIXES if re.search("[AEIOUY]", form.removesuffix(suffix))]
    suffixed = (root for suffix in suffixes for root in wordnet.before_suffix(form, suffix))
    roots = [*wordnet.before_s(form), *suffixed]
    # -ER and -EST compare adjectives; on a noun or a verb they make another word: BATTER is no form of BAT.
    compared = {root for suffix in ("ER", "EST") for root in wordnet.before_suffix(form, suffix)}
    regular = [root for root in roots if root not in compared or wordnet.senses(root, "adj")]
    return frozenset({form, *regular} | {lemma for lemma in irregular if _spelled_alike(form, lemma)})


# Words that only tie a clause together, and the verbs that hand its meaning to their object: in "make
# amendments to" and "be in agreement" the meaning is all in the noun.
_LINKS = frozenset(
    "a an the one s some any in into as at on upon of to for with by about from or and it its something "
    "someone somebody oneself".upper().split()
)
_LIGHT_VERBS = frozenset(
    "be become make give have take do get feel show express cause provide act undergo inflict impose put "
    "reach come perform".upper().split()
)
# The links that may stand inside a light verb's object: "a logical or causal connection".
_JOINS = frozenset({"A", "AN", "THE", "ONE", "S", "OR", "AND"})


def _words(text: str) -> list[str]:
    """The words of running text, a hyphenated one also in its parts: RE-EQUIP as REEQUIP, RE and EQUIP."""
    tokens = re.findall("[a-z]+(?:-[a-z]+)*", text)
    spellings = (dict.fromkeys((token.replace("-", ""), *token.split("-"))) for token in tokens)
    return [part.upper() for parts in spellings for part in parts]


def _derivative_of(form: str, lemmas: frozenset[str]) -> bool:
    return any(wordnet.derivatives(lemma) & _shapes(form) for lemma in lemmas)


def _carried_words(clause: str) -> list[str]:
    """The words that carry a clause's meaning: its last, and in a clause that is one light verb and its
    object, the object up to the first word that only ties: CONNECTION in "make a logical or causal
    connection". HAVE in "have an existence, be extant" is followed by another way of saying it."""
    words = _words(clause)
    carried = [word for word in words if word not in _LINKS][-1:]
    words = words[1:] if words[:1] == ["TO"] else words
    if words and words[0] in _LIGHT_VERBS and "," not in clause:
        rest = words[2:] if words[1:2] and words[1] in _LINKS else words[1:]
        ties = (index for index, word in enumerate(rest) if word in _LINKS - _JOINS)
        carried += rest[: next(ties, len(rest))]
    return carried


def is_circular(word: str, sense: str) -> bool:
    """Whether a sense explains the word by the word itself or one of its forms, at any length (HEAL as "heal
    or recover", KNIT as "make by knitting", REEQUIP as "re-equip a plant"), or rests a clause on a word made
    from it (AMEND as "make amendments to", AGREE as "be in agreement"). KING as "ruler of a kingdom" leans
    on KINGDOM; CENTER as "an area that is central" and SINNER as "a person who sins" do not.
    A pointer in capitals names the word on purpose, as in "form of HEAL: to make well again"."""
    lemmas = lemmas_of(word)
    if any(lemmas & _shapes(each) for each in _words(sense)):
        return True
    return any(_derivative_of(each, lemmas) for clause in sense.split(";") for each in _carried_words(clause))
