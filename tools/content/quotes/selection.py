"""Our choice among the quotations of the fortunes package."""

from dataclasses import replace
from pathlib import Path

from quotes import fortunes
from quotes.fortunes import Quotation

CHOSEN = Path(__file__).parent / "chosen.txt"


def chosen_quotations() -> list[Quotation]:
    """The quotations of chosen.txt in its order, with the authors as corrected there."""
    candidates = fortunes.candidates()
    quotations = []
    for number, line in enumerate(CHOSEN.read_text(encoding="utf-8").splitlines(), start=1):
        if not line or line.startswith("#"):
            continue
        digest, _, author = line.partition(" ")
        if digest not in candidates:
            # Skipping it would shift every later level under the players' saved games.
            raise ValueError(f"{CHOSEN.name}:{number}: the fortunes package has no quotation {digest}")
        quotations.append(replace(candidates[digest], author=author) if author else candidates[digest])
    return quotations
