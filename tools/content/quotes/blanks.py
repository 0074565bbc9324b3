"""Which words of a quotation make good blanks, and how their letters lie on the plate."""

import re
from collections import Counter
from dataclasses import dataclass
from functools import cache
from random import Random

from words import wordlists

MOST_BLANKS = 6
KNOWN_SIZE = 35  # the SCOWL size up to which a player can be expected to know a word

# Finding one of these would tell the player nothing about the quotation.
FILLER = frozenset("""
    about above across after again against ago all almost along already also always among and another any
    anybody anyone are around away because been before being below between both but can cannot could did does
    doing done down during each either else enough even ever every except few for from get gets getting goes
    going got had has hath have having her here hers herself him himself his how however indeed into its
    itself just least less let lot lots many may maybe merely might more most much must myself neither never
    nobody nor not now off often once one ones oneself only onto other others ought our ours out over own per
    perhaps quite rather really same shall she should since some someone such than that the thee their theirs
    them then there these they thing things this those thou though through thus thy till too toward towards
    under unless until unto upon usually very was were what when where whether which while who whoever whom
    whose why will with within without would yet you your yours
""".upper().split())
# Fair blanks, but so common in sayings that any other word makes a better one.
DULL = frozenset("""
    become becomes best better come comes first give gives good keep know like little look made make makes man
    men nothing people put said say says see still take takes tell two want way well
""".upper().split())

_WORD = re.compile(r"[A-Za-z]+(?:['-][A-Za-z]+)*")
_SCRAMBLES_TRIED = 30


@dataclass(frozen=True, order=True)
class Word:
    """A word of a quotation: its number among the words, and its place in the text."""

    number: int
    start: int
    text: str

    @property
    def end(self) -> int:
        return self.start + len(self.text)


def words_of(text: str) -> list[Word]:
    return [Word(number, match.start(), match[0]) for number, match in enumerate(_WORD.finditer(text))]


def is_meaningful(word: str) -> bool:
    """Whether this is a well-known word of 3 to 7 letters that carries some of a sentence's sense."""
    return word.upper() in wordlists.scowl_words(KNOWN_SIZE) and word.upper() not in FILLER


def _stands_free(word: Word, text: str) -> bool:
    """A name is no fair blank, and a mark just before a blank would be laid out as a word of its own."""
    before = text[: word.start]
    if before == "" or before.endswith((". ", "? ", "! ")):
        return word.text[1:].islower()
    return before.endswith(" ") and word.text.islower()


def blankable(text: str) -> list[Word]:
    """The words that may become blanks. One that the text repeats would be given away."""
    counts = Counter(re.findall("[a-z]+", text.lower()))
    return [
        word
        for word in words_of(text)
        if is_meaningful(word.text) and counts[word.text.lower()] == 1 and _stands_free(word, text)
    ]


def room_for_blanks(text: str) -> int:
    """With more than two words in five gone, the rest no longer hints at them."""
    return min(MOST_BLANKS, max(1, len(words_of(text)) * 2 // 5))


def _cost(word: str, wished_length: int) -> int:
    is_hard = word not in wordlists.scowl_words(wordlists.EASY_SIZE)
    return abs(len(word) - wished_length) + is_hard + 3 * (word in DULL)


def choose(words: list[Word], count: int, length: int, random: Random) -> list[Word]:
    """Up to `count` of the words, in reading order: near the wished length, and apart where they can be."""
    cost = {word: _cost(word.text.upper(), length) + 2 * random.random() for word in words}
    chosen: list[Word] = []
    while cost and len(chosen) < count:
        best = min(cost, key=cost.__getitem__)
        chosen.append(best)
        del cost[best]
        for word in cost:
            cost[word] += 4 * (abs(word.number - best.number) == 1)
    return sorted(chosen)


@cache
def _blocked_pattern() -> re.Pattern[str]:
    return re.compile("|".join(sorted(wordlists.blocked_words())))


def _plate_flaws(plate: str, answer: str) -> tuple[bool, ...]:
    """What is wrong with an order of letters, the worst first. A plate is a ring, read from any letter."""
    ring = plate + plate[:-1]
    return (
        plate == answer,
        plate in wordlists.blocked_words(),
        _blocked_pattern().search(ring) is not None,
        answer in ring,
        answer in ring[::-1],
    )


def scramble(word: str, random: Random) -> str:
    """The word's letters in upper case, in an order that neither shows the word nor spells a rude one."""
    answer = word.upper()
    plates = ("".join(random.sample(answer, len(answer))) for _ in range(_SCRAMBLES_TRIED))
    return min(plates, key=lambda plate: _plate_flaws(plate, answer))


def guide_plate(word: str) -> str:
    """Four letters laid so that the tutorial's finger draws a Z: top, left, right, bottom."""
    top, left, right, bottom = word.upper()
    return top + right + bottom + left
