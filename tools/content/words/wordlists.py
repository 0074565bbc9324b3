"""The word lists that everything else draws on. All words are upper-case."""

import re
import unicodedata
from functools import cache
from pathlib import Path

LISTS = Path(__file__).parent / "lists"
SCOWL = Path("/usr/share/dict/scowl")

SHORTEST, LONGEST = 3, 7
EASY_SIZE, DICTIONARY_SIZE = 20, 70

_PLAYABLE = re.compile(f"[a-z]{{{SHORTEST},{LONGEST}}}")
_AMERICAN = ("english", "american")
_ALL_SPELLINGS = (*_AMERICAN, "british", "variant_1", "variant_2")


def _in_order(name: str) -> list[str]:
    lines = (LISTS / f"{name}.txt").read_text().upper().splitlines()
    return [word for line in lines if not line.startswith("#") for word in line.split()]


@cache
def read_list(name: str) -> frozenset[str]:
    """The words of one of our own lists; a line that starts with # is a comment."""
    return frozenset(_in_order(name))


@cache
def answer_ranks() -> dict[str, int]:
    """The words that a board may require, each with its place by frequency: 0 is the commonest."""
    return {word: rank for rank, word in enumerate(_in_order("answers"))}


def blocked_words() -> frozenset[str]:
    """Slurs, obscenities and sexual words, of any length."""
    return read_list("blocked")


def is_clean(text: str) -> bool:
    """Whether running text is free of blocked words."""
    return blocked_words().isdisjoint(re.findall("[A-Z]+", text.upper()))


@cache
def scowl_words(size: int, spellings: tuple[str, ...] = _AMERICAN) -> frozenset[str]:
    """Unblocked words that fit a wheel, up to a SCOWL size: 10 is the commonest, 70 a large dictionary."""
    files = [path for spelling in spellings for path in SCOWL.glob(f"{spelling}-words.*")]
    if not files:
        raise FileNotFoundError(f"no word lists in {SCOWL}: install the package scowl")
    chosen = [path for path in files if int(path.suffix[1:]) <= size]
    words = (word for path in chosen for word in path.read_text(encoding="latin-1").split())
    return frozenset(word.upper() for word in words if _PLAYABLE.fullmatch(word)) - blocked_words()


def _plain(word: str) -> str:
    """The word without its accents, as a wheel spells it: CAFE for café."""
    return unicodedata.normalize("NFKD", word).encode("ascii", "ignore").decode()


@cache
def _accented_words(size: int) -> frozenset[str]:
    """The words that SCOWL spells with accents, up to a size, spelled without them. No board asks for these:
    the levels were made without them."""
    files = [path for spelling in _ALL_SPELLINGS for path in SCOWL.glob(f"{spelling}-words.*")]
    chosen = [path for path in files if int(path.suffix[1:]) <= size]
    words = (word for path in chosen for word in path.read_text(encoding="utf-8").split())
    plain = (_plain(word) for word in words if not word.isascii())
    return frozenset(word.upper() for word in plain if _PLAYABLE.fullmatch(word)) - blocked_words()


@cache
def dictionary_words() -> frozenset[str]:
    """Every word that the game accepts. British and accented spellings count: nobody likes a good word
    refused, and a wheel has no CAFÉ."""
    spelled = scowl_words(DICTIONARY_SIZE, _ALL_SPELLINGS) | _accented_words(DICTIONARY_SIZE)
    return spelled | read_list("accepted")


@cache
def easy_words() -> frozenset[str]:
    """The answers fit for a beginner."""
    return scowl_words(EASY_SIZE).intersection(answer_ranks())
