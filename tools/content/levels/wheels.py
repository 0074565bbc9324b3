"""Which letters a level gets, and which answers those letters offer."""

from collections import Counter, defaultdict
from functools import cache
from itertools import combinations
from random import Random

from levels.difficulty import WHEEL_REST, Brief
from words.forms import is_plural, root_of
from words.wordlists import answer_ranks, easy_words

# The first levels are chosen by hand: friendly words, each set with something new to notice.
_OPENING = "CAT NOW TEA STAR PLAY WARM NEST NOTE CARE TEAM SPOT TIME WASH HEART".split()
_CONSIDERED = 24
# Words of about this rank are known to all and still have colour; the very commonest are THEY and WHICH.
_LIVELIEST_RANK = 2000


def letters_of(word: str) -> str:
    """The same for all anagrams, and so a wheel's identity."""
    return "".join(sorted(word))


@cache
def _anagrams(easy: bool) -> dict[str, list[str]]:
    groups = defaultdict(list)
    for word in answer_ranks():
        if not easy or word in easy_words():
            groups[letters_of(word)].append(word)
    return dict(groups)


@cache
def offered(wheel: str, easy: bool, shortest: int) -> list[str]:
    """The answers that the wheel can spell, commonest first."""
    sizes = range(shortest, len(wheel) + 1)
    subsets = {"".join(each) for size in sizes for each in combinations(wheel, size)}
    words = [word for subset in subsets for word in _anagrams(easy).get(subset, ())]
    return sorted(words, key=answer_ranks().__getitem__)


def headwords(wheel: str, easy: bool) -> list[str]:
    """The answers that use the whole wheel. A mere plural would be a let-down."""
    return [word for word in _anagrams(easy)[wheel] if not is_plural(word)]


@cache
def _supply(wheel: str, easy: bool, shortest: int) -> int:
    return len({root_of(word) for word in offered(wheel, easy, shortest) if not is_plural(word)})


@cache
def suitable(size: int, answer_count: int, easy: bool, shortest: int) -> list[str]:
    """Wheels with words to spare, so that the layout has a choice and the player finds extra words."""
    needed = answer_count + 1 + answer_count // 6
    wheels = (wheel for wheel in _anagrams(easy) if len(wheel) == size and headwords(wheel, easy))
    return [wheel for wheel in wheels if _supply(wheel, easy, shortest) >= needed]


class WheelPlan:
    """Deals wheels to levels: the least used first, and never one that a nearby level has."""

    def __init__(self) -> None:
        self._random = Random("wheels")
        self._dealt: dict[int, str] = {}
        self._uses: Counter[str] = Counter()

    def deal(self, brief: Brief) -> str:
        """Dealing to the same level again replaces its wheel."""
        wheel = letters_of(_OPENING[brief.index - 1]) if brief.index <= len(_OPENING) else self._draw(brief)
        self._dealt[brief.index] = wheel
        self._uses[wheel] += 1
        return wheel

    def _draw(self, brief: Brief) -> str:
        nearby = set(map(self._dealt.get, range(brief.index - WHEEL_REST, brief.index + WHEEL_REST + 1)))
        wheels = suitable(brief.wheel_size, brief.answer_count, brief.easy, brief.shortest)
        free = [wheel for wheel in wheels if wheel not in nearby]
        considered = self._random.sample(free, min(_CONSIDERED, len(free)))
        return min(considered, key=lambda wheel: self._staleness(wheel, brief.easy))

    def _staleness(self, wheel: str, easy: bool) -> float:
        """A lively base word comes round a little sooner than a rare or inflected one."""
        headword = headwords(wheel, easy)[0]
        inflected = root_of(headword) != headword
        dullness = abs(answer_ranks()[headword] - _LIVELIEST_RANK) / len(answer_ranks())
        return self._uses[wheel] + dullness + 0.8 * inflected
