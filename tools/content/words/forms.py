"""Tells base forms from inflections, so that a board is not padded with forms of one word, and a definition
does not explain a word by itself."""

import os
import re
from functools import cache

from words import lexicon, wordnet
from words.wordlists import LISTS, answer_ranks, dictionary_words, read_list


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


def _tensed(root: str, suffix: str) -> bool:
    """-ED and -ING make forms of verbs: BREATHED is a form of BREATHE, not of the noun BREATH."""
    return suffix not in ("ED", "ING") or bool(wordnet.senses(root, "verb")) or not wordnet.is_known(root)


@cache
def _shapes(form: str) -> frozenset[str]:
    """What a word of running text may be an inflection of, judged by its shape alone and at any length, so
    that KNITTING is a form of KNIT whether or not a wheel could spell it."""
    irregular = (lemma for part in wordnet.PARTS_OF_SPEECH for lemma in wordnet.irregular_lemmas(form, part))
    # What is left of the word has a vowel of its own: THING is no form of THE.
    suffixes = [suffix for suffix in _SUFFIXES if re.search("[AEIOUY]", form.removesuffix(suffix))]
    split = ((root, suffix) for suffix in suffixes for root in wordnet.before_suffix(form, suffix))
    suffixed = (root for root, suffix in split if _tensed(root, suffix))
    roots = [*wordnet.before_s(form), *suffixed]
    # -ER and -EST compare adjectives; on a noun or a verb they make another word: BATTER is no form of BAT.
    compared = {root for suffix in ("ER", "EST") for root in wordnet.before_suffix(form, suffix)}
    regular = [root for root in roots if root not in compared or wordnet.senses(root, "adj")]
    return frozenset({form, *regular} | {lemma for lemma in irregular if _spelled_alike(form, lemma)})


def _vowel_y(stem: str) -> bool:
    """Whether the stem's Y ends a syllable of its own, so that it turns to I before -ER: ITCHY, not FLY."""
    return re.fullmatch("[A-Z]*[AEIOU][A-Z]*[^AEIOUY]Y", stem) is not None


def is_compared(form: str, stem: str) -> bool:
    """Whether the form is the comparative or superlative of the adjective or adverb, as the language makes it.
    Any word ending in -ER or -EST looks like one, so the lexicon says which are: BIGGER is, while OUTER is an
    adjective of its own and LITTER, SHUTTER and OFFER are nouns and verbs. A form that WordNet's exceptions list
    counts where the lexicon knows the stem as an adjective (FLATTER of FLAT, not OFFER of OFF); one that
    neither lexicon knows only where it is spelled by the rule without a doubled letter (ITCHIER, not FLIER)."""
    tags = lexicon.tags(form)
    if tags & {lexicon.COMPARATIVE, lexicon.SUPERLATIVE}:
        return True
    listed = any(stem in wordnet.irregular_lemmas(form, part) for part in ("adj", "adv"))
    if listed:
        return not tags or "a" in lexicon.tags(stem)
    if tags:
        return False
    rest = re.sub("E?(ST|R)$", "", form)
    return rest in (stem, stem.removesuffix("E")) or (_vowel_y(stem) and rest == stem[:-1] + "I")


_BE = "BE"
# What a sense says a form is of the word it names: "(verb) past tense of SEE: ".
FORM_NAMES = (
    "plural",
    "-s form",
    "-ing form",
    "past tense and past participle",
    "past tense",
    "past participle",
    "comparative",
    "superlative",
    "form",
)
_PAST_NAMES = {"sp": "past tense", "pp": "past participle"}


def form_name(form: str, lemma: str, part: str) -> str | None:
    """What the form is of the lemma as that part of speech ("plural", "past tense", "comparative"), "form" where
    the kind is not known, or none where the language does not make it so. WordNet's exceptions list SAW and
    SEEN for SEE, and the lexicon tells the past tense from the participle; a regular -ED is both."""
    if part == "noun":
        return "plural"
    if part in ("adj", "adv"):
        if not is_compared(form, lemma):
            return None
        return "superlative" if form.endswith("ST") else "comparative"
    irregular = wordnet.irregular_forms(lemma, part)
    if form.endswith("ING") and (lemma in wordnet.before_suffix(form, "ING") or form in irregular):
        return "-ing form"
    roles = lexicon.past_roles(form)
    if lemma == _BE:  # Its forms tell person and number apart as no other verb's do.
        return "form"
    if form.endswith("S") and not roles and (lemma in wordnet.before_s(form) or form in irregular):
        return "-s form"
    if roles == {lexicon.SIMPLE_PAST, lexicon.PARTICIPLE}:
        # Where the lexicon lets one form be both, another form of the lemma may be the one or the other: RAN is
        # the past tense beside the participle RUN, SUNG the participle beside SANG.
        others = {lexicon.past_roles(each) for each in (irregular | {lemma}) - {form}}
        roles -= {role for role in roles if frozenset({role}) in others}
    if roles:
        return " and ".join(_PAST_NAMES[role] for role in sorted(roles, key=list(_PAST_NAMES).index))
    return "past tense and past participle" if lemma in wordnet.before_suffix(form, "ED") else "form"
    if form.endswith("S") and not past and (lemma in wordnet.before_s(form) or form in irregular):
        return "-s form"
    if form.endswith("ED") and lemma in wordnet.before_suffix(form, "ED"):
        return "past tense and past participle"
    pasts = {each for each in irregular if not each.endswith(("ING", "S"))} - {form}
    if past:
        participle = any(lexicon.tags(each) and lexicon.PAST not in lexicon.tags(each) for each in pasts)
        return "past tense" if participle else "past tense and past participle"
    if lexicon.tags(form) and any(lexicon.PAST in lexicon.tags(each) for each in pasts):
        return "past participle"
    return "form"


def _words(text: str) -> list[str]:
    """The words of running text, a hyphenated one also in its parts: RE-EQUIP as REEQUIP, RE and EQUIP."""
    tokens = re.findall("[a-z]+(?:-[a-z]+)*", text)
    spellings = (dict.fromkeys((token.replace("-", ""), *token.split("-"))) for token in tokens)
    return [part.upper() for parts in spellings for part in parts]


# The endings of derivatives whose stem changes before them: DECISION, SOLUTION, DEPTH, ABILITY.
_DERIVING = sorted(
    "ATION ITION TION SION ION MENT NESS ITY TY TH ANCE ENCE ANCY ENCY AL IAL ICAL IC IVE ORY ER OR AR ANT "
    "ENT ABLE IBLE OUS URE AGE ISM IST Y ISH FUL LESS IZE EN".split(),
    key=len,
    reverse=True,
)


def _altered(stem: str, base: str, vowels_only: bool) -> bool:
    """Whether a derivative's stem is the base with its vowels or its end changed, as suffixes change them:
    DEP of DEEP, ABIL of ABLE, PRONUNCI of PRONOUNCE; DECIS of DECIDE, SOLU of SOLVE, APPLIC of APPLY."""
    consonants = {re.sub("[AEIOUY]", "", each) for each in (stem, base)}
    if stem[:1] == base[:1] and len(consonants) == 1:
        return True
    kept = len(os.path.commonprefix([stem, base]))
    # A longer base may lose more of its end: RECEP of RECEIVE.
    lost = min(3, kept - 1)
    return not vowels_only and kept >= 3 and len(base) - kept <= lost and len(stem) - kept <= 2


def _spells_out(derivative: str, base: str) -> bool:
    stem = base[:-1] if len(base) > 3 and base[-1] in "EY" else base
    return len(derivative) > len(base) and derivative.startswith(stem)


def _suffixed(derivative: str, base: str, vowels_only: bool = False) -> bool:
    suffixes = (suffix for suffix in _DERIVING if derivative.endswith(suffix))
    stems = (derivative.removesuffix(suffix) for suffix in suffixes if len(derivative) > len(suffix) + 2)
    return len(derivative) >= len(base) and any(_altered(stem, base, vowels_only) for stem in stems)


def is_made_from(derivative: str, base: str, vowels_only: bool = False) -> bool:
    """Whether the one word is made from the other by a suffix: CONNECTION spells CONNECT out, MARRIAGE spells
    MARRY, DECISION and PRONUNCIATION change the stem before the suffix. SIN is made from neither SINNER nor
    SINNING, nor DECIDE from DECISION; ANGER and ANGRY, each the other with a suffix changed, are
    made from a third. A word that names a quality, as THICKNESS for THIN, only changes the base's vowels."""
    if _spells_out(derivative, base):
        return True
    return _suffixed(derivative, base, vowels_only) and not _suffixed(base, derivative)


@cache
def _listed_derivatives() -> dict[str, frozenset[str]]:
    lines = (LISTS / "derivatives.txt").read_text().upper().splitlines()
    rows = [line.split() for line in lines if not line.startswith("#")]
    return {base: frozenset(derived) for base, *derived in rows}


@cache
def _made_from(lemma: str) -> frozenset[str]:
    """The words made from the lemma in one step: those WordNet ties to it that are made from it, and those
    listed in lists/derivatives.txt, which WordNet does not tie or whose stem changes too far: CHOICE of
    CHOOSE, PROOF of PROVE."""
    derived = {word for word in wordnet.related(lemma) if is_made_from(word, lemma)}
    derived |= {word for word in wordnet.measured_by(lemma) if is_made_from(word, lemma, vowels_only=True)}
    return frozenset(derived | _listed_derivatives().get(lemma, frozenset()))


@cache
def derivatives(lemma: str) -> frozenset[str]:
    """The words made from the lemma, as CONNECTION from CONNECT, DECISION from DECIDE and DEPTH from DEEP,
    and those made from them in turn: OWNERSHIP from OWNER, HEALTHY from HEALTH."""
    made = _made_from(lemma)
    return made.union(*map(_made_from, made))


# Suffixes that make a word from any other and keep it whole before them, so that a word ending so is made
# from what it spells, tied by WordNet or not: BOOKISH, SLOWLY, FORGIVENESS, RIBLIKE.
_PRODUCTIVE = ("ISH", "LESS", "FUL", "NESS", "LIKE", "LY", "HOOD", "SHIP")


# Prefixes that make the opposite of a word, which no sense of the word should lean on: UNSCREW, MISHEAR.
# RE and DIS are left out: RETURN is no TURN again, nor DISEASE a lack of EASE.
_NEGATING = ("UN", "NON", "MIS")


def _negated(form: str, lemmas: frozenset[str]) -> bool:
    """Whether the word, or what it is a form of, is one of the lemmas with a negating prefix: UNSCREWING."""
    bases = (shape[len(prefix) :] for shape in _shapes(form) for prefix in _NEGATING if shape.startswith(prefix))
    return any(len(base) > 2 and base in lemmas for base in bases)


def _plainly_made(form: str, lemmas: frozenset[str]) -> bool:
    bases = {form.removesuffix(suffix) for suffix in _PRODUCTIVE if form.endswith(suffix)}
    respelled = any(base[-1:] == "I" and base[:-1] + "Y" in lemmas for base in bases)
    return not bases.isdisjoint(lemmas) or respelled or _negated(form, lemmas)


# Below this length a word begins too many others by chance: ARM and ARMY, CAR and CARTOON.
_SHORTEST_PREFIX = 4


def _stems(lemma: str) -> set[str]:
    """What words made on the lemma begin with: LAUGH of LAUGHTER, ISL of ISLAND, LILI of LILIACEOUS, TESTI of
    TESTIMONY and, for a longer lemma, all but its last letter: RESPON of RESPONSE."""
    stems = {lemma}
    if lemma.endswith("E"):
        stems.add(lemma[:-1])
    if lemma.endswith("Y"):
        stems.add(lemma[:-1] + "I")
    if lemma.endswith("FY"):
        stems.add(lemma[:-2])
    if len(lemma) >= 6:
        stems.add(lemma[:-1])
    return stems


def _shares_a_base(form: str, lemma: str) -> bool:
    """Whether the two are made on a shorter word that both begin with: EXACTLY and EXACTNESS on EXACT."""
    common = os.path.commonprefix([form, lemma])
    bases = {common, common + "E"} - {lemma}
    return len(common) < len(lemma) and not bases.isdisjoint(dictionary_words())


def _begins_with(form: str, shapes: frozenset[str], lemma: str) -> bool:
    """Whether the word is a longer one made on the lemma, tied by WordNet or not, judged by its beginning:
    LAUGHTER of LAUGH. A compound is no word made on the lemma by a suffix (BOOKCASE: _compounded judges it),
    nor is a word made on the lemma's own base (BREATHING of BREATH), and lists/underived.txt holds the words
    that only begin alike: ISLAND is not made on ISLE."""
    if len(lemma) < _SHORTEST_PREFIX or not any(map(form.startswith, _stems(lemma))):
        return False
    if any(len(shape) <= len(lemma) or lemma in derivatives(shape) for shape in shapes):
        return False
    rest = form.removeprefix(lemma)
    compound = rest != form and len(rest) > 2 and rest in dictionary_words()
    return not compound and shapes.isdisjoint(read_list("underived")) and not _shares_a_base(form, lemma)


# The least length of a compound's other part: KEY in KEYBOARD, MAN in POLICEMAN, never the S of a plural.
_SHORTEST_PART = 3


def _compounded(shapes: frozenset[str], lemma: str) -> bool:
    """Whether a word of a sense is a compound with the lemma as one of its two parts, which teaches nothing of
    the lemma: BOOK as "a work kept in a bookcase", KEY as "a lever on a keyboard", BOAT as "a sailboat".
    lists/underived.txt holds the words that only begin alike, where the lemma is no real part: CARTOON."""
    for shape in shapes - {lemma}:
        parts = (shape.removeprefix(lemma), shape.removesuffix(lemma))
        others = (part for part in parts if part != shape and len(part) >= _SHORTEST_PART)
        if any(other in dictionary_words() for other in others) and shape not in read_list("underived"):
            return True
    return False


def _made_on(form: str, shapes: frozenset[str], word: str, lemmas: frozenset[str]) -> bool:
    """Whether a word of a sense begins like a longer word made on the judged word or, for an inflection, on
    what it is an inflection of: LAUGHTER for LAUGH and LAUGHED, not TEACHING for TEACHER."""
    bases = lemmas - {word} or lemmas
    return any(_begins_with(form, shapes, base) for base in bases)


def _leans_on(form: str, word: str, lemmas: frozenset[str], derived: frozenset[str]) -> bool:
    """Whether a word of a sense is the judged word, one of its forms or a word made from it. An irregular
    form counts for its own lemma whatever its spelling (MICE for MOUSE, BETTER for GOOD), and for the lemma's
    other forms only where spelled alike: BEST is no form of BETTER."""
    shapes = _shapes(form)
    irregular = any(word in wordnet.irregular_lemmas(form, part) for part in wordnet.PARTS_OF_SPEECH)
    if irregular or not shapes.isdisjoint(lemmas | derived) or _plainly_made(form, lemmas):
        return True
    if any(_compounded(shapes, lemma) for lemma in lemmas if len(lemma) >= _SHORTEST_PART):
        return True
    return _made_on(form, shapes, word, lemmas)


@cache
def is_circular(word: str, sense: str) -> bool:
    """Whether a sense explains the word by the word itself or one of its forms, at any length (HEAL as "heal
    or recover", KNIT as "make by knitting", REEQUIP as "re-equip a plant", GOOD as "better than average"), or
    by a word made from it, however the suffix changed the stem (AMEND as "make amendments to", DECIDE as
    "come to a decision", DEEP as "having great depth", CENTER as "an area that is central"). KING as
    "ruler of a kingdom" leans on KINGDOM; SINNER as "a person who sins" and DECISION as "the act of
    deciding" do not. A compound of the word leans on it too: BOOK as "a work kept in a bookcase", POLICE as
    "the force of policemen". A longer word that begins like the word counts as made from it where WordNet does
    not tie the two: LAUGH as "produce laughter", RESPOND as "show a response".
    A pointer in capitals names the word on purpose, as in "form of HEAL: to make well again"."""
    lemmas = lemmas_of(word)
    derived = frozenset().union(*map(derivatives, lemmas))
    return any(_leans_on(each, word, lemmas, derived) for each in _words(sense))
