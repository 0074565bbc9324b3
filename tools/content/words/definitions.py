"""Writes a word's dictionary entry: up to three short senses, one a line, each with its part of speech."""

import re
from dataclasses import dataclass, replace
from functools import cache
from pathlib import Path

from words import wordnet
from words.forms import FORM_NAMES, form_name, is_circular
from words.wordlists import dictionary_words, is_clean

MOST_SENSES = 3

_TERSE, _LONGEST_SENSE = 28, 112
# A clause is shown whole or not at all, up to this length: the dictionary's page has room for three such
# senses, and one cut inside reads as missing its point, or as saying something else (KNEE as "hinge joint in
# the human leg connecting the tibia and fibula", where WordNet goes on "with the femur").
LONGEST_WHOLE_SENSE = 260
PART_NAMES = {"noun": "noun", "verb": "verb", "adj": "adjective", "adv": "adverb"}
_SHORT_STEMS = ("AD", "AX", "BE", "DO", "GO", "OX", "UP")
# An inflection borrows its stem's tag counts, which would otherwise bury the word's own senses.
_STEM_WEIGHT = 0.3
_WELL_KNOWN = 8
_UNSUITABLE = re.compile(
    r"(?<!either )sex(?! or age)|offensive (term|name|word)|obscen|vulgar|derogat|disparag|pejorat|"
    r"\bslurs?\b|prostitut|copulat|erotic|intercourse|(attractive|ugly|unpleasant) (young )?(woman|girl)|"
    r"street names?|slang|marijuana|cannabis|heroin\b|cocaine|narcotic|genital|buttocks|promiscu|seduc|"
    r"lascivious|defecat|urinat|masturbat|castrat|effeminate|"
    r"woman's breast|mentally (deficient|subnormal)|subnormal|black (person|people|man|woman)|virginity|"
    r"nakedness|unclothed|amorous|dissolute|immoral woman|retardation|insane|indecent|sensuality|fondle|"
    r"not acknowledg\w+ (the|your) god|uncivilized|racial (group|ancestry)|"
    r"(recreational|illegal|illicit) drug|"
    r"professional killer|a murderer|kill by|(person|man) who is (a stupid|deemed)|stupid \w* ?person|"
    r"(terms?|name) for a (young )?woman|dismissive term|uncomplimentary|(pretty young|graceful) girl|"
    r"evil-looking|eliminate urine|retain urine|\bgay (or|feeling)",
    re.IGNORECASE,
)
# A short clause that says what the sense is said of: "of textiles; having a rough surface" before it, STOKE's
# "stir up or tend; of a fire" after it. Before, it only leads in; after, the clause before it says something
# else without it, so the two are shown together. A longer one, as THICK's "of a specific thickness", is a
# meaning of its own.
_SAID_OF = r"(?:used )?of [\w ]{3,14}"
QUALIFIER = re.compile(
    rf"(?:(?:used|said|as|especially|chiefly|usually|mostly|often|typically|primarily|mainly|in the case) ){{1,2}}"
    rf"of\b(?! or\b).*|{_SAID_OF}"
)
_USAGE_REMARK = re.compile(rf"{_SAID_OF}|primarily \w+ senses?|extended meanings")


@dataclass(frozen=True)
class _Candidate:
    line: str
    weight: float
    leading: bool  # the best sense of its lemma and part of speech


@cache
def own_definitions(name: str = "own_definitions") -> dict[str, str]:
    lines = (Path(__file__).parent / f"{name}.txt").read_text().splitlines()
    rows = (line.split(" | ") for line in lines if not line.startswith("#"))
    return {word: "\n".join(_named(word, *sense.split(": ", 1)) for sense in senses) for word, *senses in rows}


_PARTS = {name: part for part, name in PART_NAMES.items()}
_FORM_NAME = f"(?:{'|'.join(FORM_NAMES)})"
_NAMED_FORM = re.compile(rf"^({_FORM_NAME}) of ([A-Z]+)\b")


def _named(word: str, part: str, text: str) -> str:
    """Our own sense, with a form that points to its lemma named as the language makes it: "form of SEE" is
    written once, and SAW shows "past tense of SEE"."""
    pointer = _NAMED_FORM.match(text)
    if pointer and part in _PARTS and (name := form_name(word, pointer[2], _PARTS[part])):
        text = name + text[len(pointer[1]) :]
    return _line(part, text)


def hand_written(word: str) -> str | None:
    return own_definitions().get(word) or own_definitions("extra_definitions").get(word)


def own_sense(word: str, part: str) -> str | None:
    """Our own first sense of the word as that part of speech, unless it only points to another word."""
    match = re.search(rf"^\({part}\) (?!{_FORM_NAME} of [A-Z])(.*)", hand_written(word) or "", re.MULTILINE)
    return match[1] if match else None


def _line(part: str, text: str) -> str:
    return f"({part}) {text}"


# Words after which a sentence asks for more: an article, a conjunction, a determiner, a preposition. A sense
# may end on a preposition that it ends on in WordNet too ("make amendments to"), never on one whose object
# was cut away ("cultivated in").
_ARTICLES_AND_CONJUNCTIONS = frozenset(
    "a an the and or but nor e.g. i.e. especially usually typically whose its their our my every".split()
)
_ASKS_FOR_MORE = _ARTICLES_AND_CONJUNCTIONS | frozenset(
    "of in on at to for from by with without into onto upon about over under between among through during before "
    "after against like as such than per via toward towards within across along around beyond this these those some "
    "any each that which who whom when where while if because although whether is are was were be been".split()
)


def asks_for_more(text: str, strictly: bool = False) -> bool:
    """Whether the text stops on a word that asks for more; strictly, on one that no sentence ends on."""
    words = text.rstrip(" ,:;").lower().split()
    if words[-2:] == ["such", "as"]:
        return True
    return bool(words) and words[-1] in (_ARTICLES_AND_CONJUNCTIONS if strictly else _ASKS_FOR_MORE)


def before_examples(gloss: str) -> str:
    """The gloss before its first example: a quotation outside brackets, as in BEHALF's "(usually expressed as
    "on behalf of")", which belongs to the gloss."""
    depth = 0
    for place, character in enumerate(gloss):
        depth += {"(": 1, ")": -1}.get(character, 0)
        if character == '"' and depth <= 0:
            return gloss[:place]
    return gloss


def _tidy(text: str) -> str:
    text = " ".join(text.replace("`", "'").replace("_", " ").split()).replace(" ,", ",")
    text = text.replace("( ", "(").replace(" )", ")")
    # A word said twice is a slip of WordNet's ("measure by by titration"), save where grammar wants it.
    return re.sub(r"\b(?!had\b)([a-z]+) \1\b", r"\1", text).strip(" :,.")


# WordNet's abbreviations, which read as a stutter in a clause kept whole ("such as e.g. trees") and as a
# fault anywhere to a player: each is dropped where the rest reads on without it, or written out.
_WRITTEN_OUT = (
    (r"\s*\(e\.g\.,?[^()]*\)", ""),  # an aside that is only an example: "elevated (e.g., mountainous) land"
    (r"^(as )?e\.g\.,? ", ""),  # a clause that opens on one: "short and thick; as e.g. having short legs"
    (r"\b(such as|like|including) e\.g\.,? ", r"\1 "),
    (r"\bas e\.g\.,? (?=(a|an|the) )", "such as "),  # "hair of most mammals as e.g. a cat"
    (r"\b(of|from|on|in|into|by|with|to|for|at|off|which|that) e\.g\.,? ", r"\1 "),
    (r",? \b(as )?e\.g\.,? ", ", for example "),
    (r",? \bi\.e\.,? ", ", that is, "),
    (r"\betc\b(?!\.)", "etc."),
)


def _written_out(text: str) -> str:
    for pattern, replacement in _WRITTEN_OUT:
        text = re.sub(pattern, replacement, text)
    return text


# An aside that changes what its clause says, and so stays with it: WEEKDAY as "any day except Sunday (and
# sometimes except Saturday)", RULING's "(as opposed to the decision itself)", and a particle of the verb, as
# in "originate (in)". Others only give an example, a field or a remark, and go.
_QUALIFYING = re.compile(
    r"\((?:(?:and|or|but|not|nor|except|unless|rather than|as opposed to|instead of|unlike)\b[^()]*|"
    r"(?:in|to|with|on|into|onto|of|for|from|at|by|up|out|off|about|upon|over)(?: or \w+)?)\)"
)
# A remark on usage that stands where a meaning should: "informal intensifiers", "informal terms for money",
# "an archaic term for a boundary". The meaning is what the term is for, if anything.
LABEL = re.compile(
    r"(?:an? )?(?:(?:chiefly|informal|colloquial|archaic|obsolete|old-fashioned|nonstandard|dialect|regional|"
    r"literary|humorous|euphemistic|alternative|British|English|American|South African|Australian|Scottish|"
    r"Irish|Canadian|US) )+(?:terms?|names?|words?|usage|intensifiers?|expressions?|abbreviations?)"
    r"(?: for\b|$|(?=;))",
    re.IGNORECASE,
)


# A word whose object an aside may be: FORMAT's "determine the arrangement of (data) for storage".
_TAKES_OBJECT = re.compile(r"\b(of|to|for|with|into|onto|on|upon|from|about|at|by|in|between|among|over)\s*$")


def keeps_aside(before: str, aside: str) -> bool:
    """Whether an aside in brackets stays with its clause: it changes what the clause says, or it is the
    object of the preposition before it."""
    return _QUALIFYING.fullmatch(aside) is not None or _TAKES_OBJECT.search(before) is not None


# An example that runs to the end of its clause, and is not inside an aside: "cultivated in e.g. China".
EXAMPLE_TAIL = r",? ?\be\.g\.(?![^()]*\)).*"


def _kept_or_dropped(aside: re.Match[str]) -> str:
    return aside[0] if keeps_aside(aside.string[: aside.start()], aside[0]) else ""


def _trimmed(clause: str) -> str:
    """The clause without its asides and examples, or whole where what is left would stop short: "cultivated in
    e.g. China" keeps its example and "separate (a small unit) from a larger" its aside. An aside that
    qualifies the clause or is an object is kept; one within another goes first."""
    text = clause
    for _ in range(2):
        text = re.sub(r"\([^()]*\)", _kept_or_dropped, text)
    text = re.sub(r"\bused e\.g\.", "used", text)
    text = _tidy(re.sub(rf"{EXAMPLE_TAIL}|[<>]", "", text))
    whole = _tidy(re.sub("[<>]", "", clause))
    stops_short = asks_for_more(text) and not asks_for_more(whole)
    # An aside straight after a verb is its object.
    object_cut = re.match(r"\s*\w+ \([^()]*\) \w", clause) is not None
    return _written_out(whole if stops_short or object_cut else text)


def _unlabelled(clause: str) -> str:
    label = LABEL.match(clause)
    # What a term is for may be a word in quotes: CRITTER, "a regional term for 'creature'".
    return clause[label.end() :].strip(" '") if label else clause


# What is left of a clause that only led in to its example: ROUNDUP's "a summary list; as in e.g. "a news
# roundup"".
_LEAD_IN = re.compile(r"(as in|such as|as|like)( e\.g\.?)?")


def _clauses(gloss: str) -> list[str]:
    """The gloss without its examples, asides, labels and remarks on usage."""
    clauses: list[str | None] = []
    for clause in (_unlabelled(_trimmed(each)) for each in re.split(";|--| - ", before_examples(gloss))):
        if clauses and QUALIFIER.fullmatch(clause):
            # It goes with the clause it qualifies, and with that clause if that one goes.
            clauses[-1] = clauses[-1] and f"{clauses[-1]}; {clause}"
        elif _USAGE_REMARK.fullmatch(clause) or _LEAD_IN.fullmatch(clause) or len(clause) <= 2:
            clauses.append(None)
        else:
            clauses.append(clause)
    return [clause for clause in clauses if clause]


@cache
def shorten(gloss: str, judged: str | None = None) -> str | None:
    """The first clause, helped by the second where it says too little alone; none if what it would show
    explains the judged word by itself or is too long to show whole. A later clause that explains it is left
    out, and only that clause: KING as "a male sovereign; ruler of a kingdom" is "a male sovereign". What
    follows a first one may be no more than a remark on it, so that one takes the gloss with it."""
    first, *later = _clauses(gloss) or [""]
    clauses = [first, *(clause for clause in later if not (judged and is_circular(judged, clause)))]
    both = "; ".join(clauses[:2])
    shown = both if len(first) < _TERSE and len(both) <= _LONGEST_SENSE else first
    too_long = len(shown) > LONGEST_WHOLE_SENSE
    return None if not first or too_long or (judged and is_circular(judged, shown)) else shown


def _suitable(sense: wordnet.Sense) -> bool:
    meaning = sense.gloss.split('"')[0]
    return not sense.offensive and is_clean(meaning) and not _UNSUITABLE.search(meaning)


def _creature_first(senses: tuple[wordnet.Sense, ...]) -> list[wordnet.Sense]:
    """WordNet puts a beaver's fur and a trout's flesh before the animal; a player would not."""
    animal = next((sense for sense in senses if sense.animal), None)
    if animal is None or not re.search(r"\b(flesh|fur|meat)\b", senses[0].gloss):
        return list(senses)
    first = replace(animal, uses=senses[0].uses, rank=0)
    return [first, *(sense for sense in senses if sense != animal)]


def _weight(sense: wordnet.Sense) -> float:
    return sense.uses + 1 / (2 + sense.rank)


def _candidates(
    lemma: str, part: str, judged: str | None, prefix: str = "", weight: float = 1.0
) -> list[_Candidate]:
    """The lemma's senses as that part of speech, less those that explain the judged word by itself."""
    found: list[_Candidate] = []
    for sense in _creature_first(wordnet.senses(lemma, part)):
        text = shorten(sense.gloss, judged) if _suitable(sense) else None
        if text:
            line = _line(PART_NAMES[part], prefix + text)
            found.append(_Candidate(line, _weight(sense) * weight, not found))
    return found


def _borrowed(word: str, judged: str | None, unlisted: bool) -> list[_Candidate]:
    """The leading sense of each word that this one is an inflection of, among the dictionary's words or else,
    as ABAMPS of ABAMP, among those that only WordNet knows."""
    found = []
    for stem in wordnet.stems(word):
        listed = stem.lemma in dictionary_words() or stem.lemma in _SHORT_STEMS
        plausible = listed or (len(stem.lemma) > 2 and is_clean(stem.lemma))
        name = form_name(word, stem.lemma, stem.part)
        if listed != unlisted and plausible and name:
            prefix = f"{name} of {stem.lemma}: "
            own = own_sense(stem.lemma, PART_NAMES[stem.part])
            if own and judged and is_circular(judged, own):
                own = None
            # Our own sense only borrows the weight of WordNet's leading one, whatever that says.
            leading = _candidates(stem.lemma, stem.part, None if own else judged, prefix, _STEM_WEIGHT)[:1]
            for candidate in leading:
                line = _line(PART_NAMES[stem.part], prefix + own) if own else candidate.line
                found.append(replace(candidate, line=line))
    return [candidate for candidate in found if candidate.weight >= _STEM_WEIGHT] or found[:1]


def _senses(word: str, judged: str | None, unlisted: bool) -> list[_Candidate]:
    """The word's own senses and those it borrows from the dictionary's words; or else what it borrows from
    words that only WordNet knows, a guess of the last resort: LIMEN is no plural of LIMAN."""
    if unlisted:
        return _borrowed(word, judged, unlisted=True)
    own = [candidate for part in wordnet.PARTS_OF_SPEECH for candidate in _candidates(word, part, judged)]
    return own + _borrowed(word, judged, unlisted=False)


def _entry(senses: list[_Candidate]) -> str | None:
    by_weight = sorted(senses, key=lambda candidate: -candidate.weight)
    if by_weight and by_weight[0].weight >= _WELL_KNOWN:
        # Beside an everyday sense, one never met in use is a curiosity: SENT as an Estonian coin.
        by_weight = [candidate for candidate in by_weight if candidate.weight >= 1]
    # Each part of speech gets its say before any gets a second; a later sense must have been met in use.
    leading = [candidate for candidate in by_weight if candidate.leading]
    further = [candidate for candidate in by_weight if not candidate.leading]
    met = [candidate for candidate in further if candidate.weight >= 1]
    chosen = (leading + (met or further[: 2 - min(len(leading), 2)]))[:MOST_SENSES]
    return "\n".join(dict.fromkeys(each.line for each in by_weight if each in chosen)) or None


def define(word: str, circular: bool = False, unlisted: bool = False) -> str | None:
    """The word's entry, or none if we have no suitable sense for it. A sense that uses the word itself says
    little: it is taken only when asked for, and where nothing else explains the word."""
    if word in own_definitions():
        return own_definitions()[word]
    tries = (word, None) if circular else (word,)
    return _entry(next((found for judged in tries if (found := _senses(word, judged, unlisted))), []))


def dropped_leading(word: str) -> str | None:
    """WordNet's leading sense of the word where it explains the word by itself, so that a rarer sense would
    take its place: TEA as "a beverage made by steeping tea leaves in water" gives way to the plant. Such a word
    needs a sense of our own with that meaning."""
    every = [(sense, part) for part in wordnet.PARTS_OF_SPEECH for sense in wordnet.senses(word, part)]
    suitable = [(sense, part) for sense, part in every if _suitable(sense) and shorten(sense.gloss)]
    kept = _senses(word, word, unlisted=False)
    if hand_written(word) or not suitable or not kept:
        return None
    leading, part = max(suitable, key=lambda each: _weight(each[0]))
    if shorten(leading.gloss, word) or _weight(leading) < max(candidate.weight for candidate in kept):
        return None
    return _line(PART_NAMES[part], shorten(leading.gloss) or "")


def dropped_beside(word: str, lemma: str, part: str, shown: list[str]) -> str | None:
    """WordNet's sense of the lemma as that part of speech that leans on the word and was dropped, where it is met
    in use at least as often as the senses shown in its place: READIED shows READY's "prepare for eating by
    applying heat", as often met as "make ready", and RIOTING a merrymaking before WordNet's "take part in a
    riot". Such a word needs a sense of our own with that meaning."""
    senses = [sense for sense in wordnet.senses(lemma, part) if _suitable(sense) and shorten(sense.gloss)]
    showing = [sense for sense in senses if shorten(sense.gloss, word) in shown]
    if not showing:
        return None
    best = max(showing, key=_weight)
    lost = [
        sense
        for sense in senses
        if not shorten(sense.gloss, word) and sense.uses >= best.uses and (sense.uses > 0 or sense.rank < best.rank)
    ]
    return _line(PART_NAMES[part], shorten(max(lost, key=_weight).gloss) or "") if lost else None


def shows_as(word: str, part: str) -> bool:
    """Whether the word's entry shows it as that part of speech, or would but for the senses that explain it by
    itself: BALE as a verb is only "make into a bale"."""
    entry = own_definitions().get(word) or _entry(_senses(word, None, unlisted=False))
    return f"({PART_NAMES[part]})" in str(entry)
