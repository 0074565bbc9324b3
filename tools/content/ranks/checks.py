"""Checks the packaged rank list and the name pool."""

import json
import re
from collections.abc import Iterator
from pathlib import Path

from ranks.players import AVATARS, LONGEST_NAME, POOL_FILE, RANK_FILE, ROWS
from words import wordlists

LEAST_POOL_SIZE = 300

_NAME = re.compile("[A-Za-z0-9]+( [A-Za-z0-9]+)*")


def _name_faults(file: str, names: list[str]) -> Iterator[str]:
    taken = {"you"}  # the player's own default name
    for row, name in enumerate(names):
        if not _NAME.fullmatch(name) or len(name) > LONGEST_NAME:
            yield f"{file}: row {row}: the name editor would refuse {name!r}"
        if not wordlists.is_clean(re.sub("(?<=[a-z])(?=[A-Z])", " ", name)):
            yield f"{file}: row {row}: {name!r} has a blocked word"
        if name.lower() in taken:
            yield f"{file}: row {row}: {name!r} is taken"
        taken.add(name.lower())


def _row_faults(rows: list[dict]) -> Iterator[str]:
    ids = [row.get("#account_id") for row in rows]
    scores = [int(row.get("user_brilliance", 0)) for row in rows]
    for number, row in enumerate(rows):
        if scores[number] <= 0 or (number > 0 and scores[number] >= scores[number - 1]):
            yield f"{RANK_FILE}: row {number}: the score {scores[number]} is not positive and falling"
        if row.get("user_game_picture") not in AVATARS:
            yield f"{RANK_FILE}: row {number}: no such avatar"
        if not ids[number] or ids[number] in ids[:number]:
            yield f"{RANK_FILE}: row {number}: needs an id of its own"


def _rank_list_faults(rank_list: dict) -> Iterator[str]:
    rows, update = rank_list.get("Data", []), rank_list.get("UpdateTime", {})
    if len(rows) != ROWS:
        yield f"{RANK_FILE}: {len(rows)} rows, not {ROWS}"
    if not update.get("date") or update.get("playersNum", 0) < ROWS:
        yield f"{RANK_FILE}: UpdateTime needs a date and at least {ROWS} players"
    yield from _row_faults(rows)
    yield from _name_faults(RANK_FILE, [row.get("user_game_name", "") for row in rows])


def check(resources: Path) -> Iterator[str]:
    yield from _rank_list_faults(json.loads((resources / RANK_FILE).read_bytes()))
    pool = json.loads((resources / POOL_FILE).read_bytes())
    if len(pool) < LEAST_POOL_SIZE:
        yield f"{POOL_FILE}: only {len(pool)} names"
    yield from _name_faults(POOL_FILE, [row.get("user_name", "") for row in pool])
