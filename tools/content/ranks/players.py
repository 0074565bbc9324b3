"""Invents the players of the rank list and the name pool, and writes both into the committed resources.

Run from tools/content as `python3 -m ranks.players`.
"""

import json
from pathlib import Path
from random import Random

from steps import ROOT

RANK_FILE = "Rank/rankNew.json"
POOL_FILE = "Rank/user_name_pool.json"
ROWS, POOL_SIZE = 200, 600
AVATARS = range(1, 16)  # avatar 0 is that of a player who has chosen none
LONGEST_NAME = 16  # as the name editor allows

UPDATE_TIME = {"date": "2026-12-01", "playersNum": 48000}
# The first row holds the highest title; the last can be reached in a few weeks of play.
TOP_SCORE, LAST_SCORE = 352000, 12000

GIVEN_NAMES = """
    Ada Aiko Alma Amara Anders Anika Arlo Asha Astrid Basil Bea Bruno Calla Carmen Cedric Chidi Clara Cleo
    Cora Dalia Dante Dara Diego Dora Edie Elena Eli Elsa Emeka Enzo Esme Ezra Farah Felix Fern Finn Flora
    Freya Gemma Gideon Greta Gus Hana Harvey Hazel Hugo Ida Idris Imani Ines Iris Ivo Jade Jasper Jonah Juno
    Kai Kenji Kira Lars Leila Leo Lina Lucia Luis Mabel Maeve Marco Mateo Maya Mei Milo Mina Nadia Nell Nico
    Nina Noor Nora Olive Omar Opal Oscar Otis Paloma Pearl Petra Pia Priya Quinn Rafa Ravi Remy Rosa Rowan
    Ruby Sana Sasha Silas Sofia Sven Talia Tariq Tess Theo Tomas Uma Vera Viola Wade Wren Yara Yuki Zane Zoe
""".split()
QUALITIES = """
    Amber Brave Breezy Bright Calm Clever Cosmic Cozy Dapper Dreamy Early Gentle Golden Happy Humble Jolly
    Lucky Mellow Merry Misty Nimble Plucky Quiet Rapid Rustic Silver Sleepy Snowy Sunny Swift Velvet Witty
""".split()
CREATURES = """
    Acorn Badger Birch Clover Comet Cricket Falcon Finch Fox Gecko Heron Koala Lark Lynx Maple Marmot Moose
    Newt Otter Owl Panda Pebble Penguin Puffin Quill Raven Robin Sparrow Teapot Tulip Walrus Willow
""".split()
PASTIMES = "Reads Spells Plays Rhymes Solves Writes".split()
RELATIVES = "Aunt Captain Coach Doc Grandma Nana".split()
WOMEN = "Ada Alma Bea Cora Dora Edie Flora Greta Hazel Ida Mabel Nell Olive Pearl Rosa Vera".split()


def _name(random: Random) -> str:
    """A name in one of the styles in which people name themselves."""
    given, quality, creature = map(random.choice, (GIVEN_NAMES, QUALITIES, CREATURES))
    weights = {
        given: 3,
        f"{given} {random.choice('ABCDEFGHJKLMNPRSTVW')}": 4,
        f"{given.lower()}{random.randint(2, 64)}": 2,
        f"{given} {random.choice(PASTIMES)}": 1,
        f"{random.choice(RELATIVES)} {random.choice(WOMEN)}": 1,
        f"{quality} {creature}": 4,
        f"{quality}{creature}": 2,
    }
    return random.choices(list(weights), list(weights.values()))[0]


def invent_names(count: int, random: Random) -> list[str]:
    """Names that differ in more than case and spacing."""
    names: dict[str, str] = {}
    while len(names) < count:
        name = _name(random)
        names.setdefault(name.replace(" ", "").lower(), name)
    return list(names.values())


def _score(place: float) -> int:
    """Far apart at the top and crowded at the bottom, as on a real list."""
    depth = (place / ROWS) ** 0.55
    return round(TOP_SCORE * (LAST_SCORE / TOP_SCORE) ** depth)


def rank_rows(names: list[str], random: Random) -> list[dict[str, str | int]]:
    return [
        {
            "user_brilliance": _score(place + 0.8 * random.random()),
            "user_game_name": name,
            "user_game_picture": random.choice(AVATARS),
            "#account_id": f"packaged-{place + 1:03}",
        }
        for place, name in enumerate(names)
    ]


def _array(rows: list[dict]) -> str:
    """A row per line, for the sake of diffs."""
    return "[\n" + ",\n".join(f"  {json.dumps(row)}" for row in rows) + "\n]"


def write(resources: Path) -> None:
    random = Random("players")
    names = invent_names(ROWS + POOL_SIZE, random)
    random.shuffle(names)  # the plain given names run out first
    rows = _array(rank_rows(names[:ROWS], random))
    (resources / RANK_FILE).parent.mkdir(parents=True, exist_ok=True)
    (resources / RANK_FILE).write_text(f'{{"UpdateTime": {json.dumps(UPDATE_TIME)}, "Data": {rows}}}\n')
    (resources / POOL_FILE).write_text(_array([{"user_name": name} for name in names[ROWS:]]) + "\n")


if __name__ == "__main__":
    write(ROOT / "resources")
