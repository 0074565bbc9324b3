"""Chooses the words that a board may require, and writes them to lists/answers.txt, commonest first.

Run `python3 -m words.choose` in tools/content after editing a list. The result is committed, so that only
this command needs the frequency lists of onboard-data and python3-zxcvbn.
"""

import textwrap
from collections import Counter
from functools import cache
from pathlib import Path

from zxcvbn.frequency_lists import FREQUENCY_LISTS

from words import wordnet
from words.definitions import define, own_definitions
from words.wordlists import EASY_SIZE, LISTS, dictionary_words, read_list, scowl_words

ANSWER_SIZE = 35
_KEYBOARD_MODEL = Path("/usr/share/onboard/models/en_US.lm")
_HEADER = "# The words that a board may require, commonest first. Made by choose.py: do not edit.\n"


@cache
def _rankings() -> list[dict[str, int]]:
    """Each word's place in written text, in speech, in an encyclopedia and in WordNet's tagged texts."""
    rows = (line.split() for line in _KEYBOARD_MODEL.read_text().splitlines())
    typed = Counter({row[1]: int(row[0]) for row in rows if len(row) == 2 and row[0].isdigit()})
    tagged = +Counter({word.lower(): _tag_count(word) for word in sorted(dictionary_words())})
    orders = [[word for word, _ in counts.most_common() if word.islower()] for counts in (typed, tagged)]
    orders += [FREQUENCY_LISTS["us_tv_and_film"], FREQUENCY_LISTS["english_wikipedia"]]
    return [{word.upper(): place for place, word in enumerate(order, 1)} for order in orders]


def _tag_count(word: str) -> int:
    return sum(wordnet.use_count(word, part) for part in wordnet.PARTS_OF_SPEECH)


def _sightings(word: str) -> int:
    return sum(word in ranking for ranking in _rankings())


def _rarity(word: str) -> float:
    """The mean of the two best places, so that no single list's quirk decides."""
    places = sorted(ranking.get(word, 40_000) for ranking in _rankings())
    return (places[0] + places[1]) / (3 if word in scowl_words(EASY_SIZE) else 2)


def _is_fair(word: str) -> bool:
    """A base form must have been seen in use; an inflection too, and its stem must be fair itself."""
    if word in read_list("obscure") or word in read_list("unwelcome") or not define(word):
        return False
    if word in read_list("familiar") or word in own_definitions():
        return True
    stems = [stem.lemma for stem in wordnet.stems(word)]
    if word not in scowl_words(ANSWER_SIZE) or not read_list("unwelcome").isdisjoint(stems):
        return False
    if not stems or _tag_count(word) > 0:
        return _sightings(word) > 0
    return _sightings(word) >= (1 if word in scowl_words(EASY_SIZE) else 2) and any(map(_is_fair, stems))


def main() -> None:
    answers = sorted(filter(_is_fair, dictionary_words()), key=lambda word: (_rarity(word), word))
    (LISTS / "answers.txt").write_text(_HEADER + textwrap.fill(" ".join(answers).lower(), 110) + "\n")
    print(f"{len(answers)} answer words")


if __name__ == "__main__":
    main()
