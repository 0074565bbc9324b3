"""Writes the committed catalogue. Run `python3 -m levels.generate` in tools/content.

Saved games point into the pages, and any change to a word list reshuffles them all. Once the game is in
players' hands, redo single levels with levels.mend instead.
"""

import argparse
from concurrent.futures import ProcessPoolExecutor
from itertools import islice
from pathlib import Path

from levels import catalogue, tables
from levels.compose import compose
from levels.difficulty import Brief, briefs
from levels.level import TUTORIAL, Level, page_text
from levels.wheels import WheelPlan
from steps import ROOT

_ATTEMPTS_PER_WHEEL = 4
_MOST_ATTEMPTS = 400


def _recompose(brief: Brief, wheel: str, plan: WheelPlan, taken: set[frozenset[str]]) -> Level:
    for attempt in range(1, _MOST_ATTEMPTS):
        if attempt % _ATTEMPTS_PER_WHEEL == 0:
            wheel = plan.deal(brief)
        if (level := compose(brief, wheel, attempt)) and level.answers not in taken:
            return level
    raise RuntimeError(f"no board meets {brief}")


def make_levels(section_sizes: list[int], jobs: int) -> list[Level]:
    """Drafts all levels side by side, then redoes in order those that failed or repeat another's answers."""
    wanted, plan = briefs(section_sizes), WheelPlan()
    wheels = [plan.deal(brief) for brief in wanted]
    with ProcessPoolExecutor(jobs) as pool:
        drafts = list(pool.map(compose, wanted, wheels, chunksize=100))
    levels, taken = [TUTORIAL], {TUTORIAL.answers}
    for brief, wheel, level in zip(wanted, wheels, drafts):
        if level is None or level.answers in taken:
            level = _recompose(brief, wheel, plan, taken)
        levels.append(level)
        taken.add(level.answers)
    return levels


def _write(path: Path, text: str) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def _write_table(path: Path, rows: list[tables.Row]) -> None:
    _write(path, "".join(",".join(map(str, row)) + "\n" for row in rows))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "resources")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--tables-only", action="store_true", help="leave the pages as they are")
    options = parser.parse_args()

    chapters = catalogue.chapters()
    sizes = [section.size for chapter in chapters for section in chapter.sections]
    _write_table(options.out / catalogue.CHAPTER_TABLE, tables.chapter_table(chapters))
    _write_table(options.out / catalogue.THEME_TABLE, tables.theme_table(chapters))
    _write_table(options.out / catalogue.GIFT_TABLE, tables.gift_table(sum(sizes)))
    if not options.tables_only:
        levels = iter(make_levels(sizes, options.jobs))
        for path, size in zip(catalogue.page_paths(), sizes):
            _write(options.out / path, page_text(list(islice(levels, size))))
    print(f"{len(chapters)} chapters, {len(sizes)} sections, {sum(sizes)} levels")


if __name__ == "__main__":
    main()
