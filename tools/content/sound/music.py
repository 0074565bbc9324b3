"""The five pieces of music, as lead sheets. Each ends on a chord that leads back to its beginning."""

from sound.arranging import Backing, Piece, Strain
from sound.notation import Instrument


def _menu() -> Piece:
    """A welcoming song over a falling bass: question, answer, a bridge on the flute, and the answer again."""
    opening = "E5:1.5 D5:.5 E5:1 G5 | D5:3 B4:1 | C5:1.5 B4:.5 C5:1 E5 |"
    question = Strain(
        "C G/B Am F C/E Dm7 Gsus G",
        opening + "A4:3 r:1 | G4 C5 E5 G5 | F5:1.5 E5:.5 D5:1 C5 | D5:4 | r:2 B4:1 D5",
    )
    answer = Strain(
        "C G/B Am F C/E Dm7 G C",
        opening + "A5:3 G5:.5 F5 | G5:1.5 E5:.5 C5:1 E5 | F5:1.5 E5:.5 D5:1 A4 | B4:2 D5 | C5:3 r:1",
    )
    bridge = Strain(
        "F G Em Am Dm7 C/E F G",
        "r:1 A4 C5 F5 | G5:1.5 F5:.5 D5:2 | r:1 G4 B4 E5 | E5:1.5 D5:.5 C5:2 |"
        "r:1 D5 F5 A5 | G5:2 E5:1 C5 | A4 C5 F5 E5 | D5:3 r:1",
    )
    turn = Strain("Am7 Fmaj7 Gsus G", "r:2 E5:1 G5 | A5:2 E5 | G5:1.5 D5:.5 C5:2 | B4:3 r:1")
    piano = Instrument.PIANO
    return Piece(
        tempo=84,
        beats_per_bar=4,
        form=(
            (question, piano),
            (answer, piano),
            (bridge, Instrument.FLUTE),
            (answer, piano),
            (turn, Instrument.CELESTA),
        ),
        backing=(
            Backing(Instrument.GUITAR, "1 2 3 4 . 2 3 2", -4),
            Backing(Instrument.STRINGS, "234", -11),
            Backing(Instrument.BASS, "0", -8),
        ),
    )


def _game() -> Piece:
    """Heard for hours while thinking, so it is the longest and slowest, with room between its phrases."""
    theme = Strain(
        "Cadd9 Em7 Fmaj7 Cadd9 Am7 Em7 Fmaj7 Gsus",
        "r:1 G4 E5:1.5 D5:.5 | B4:4 | r:1 A4 C5:1.5 A4:.5 | G4:4 |"
        "r:1 A4 E5:1.5 D5:.5 | B4:2 G4 | A4:3 C5:1 | D5:3 r:1",
    )
    reply = Strain(
        "Cadd9 Em7 Fmaj7 C/E Dm7 Am7 Gsus C",
        "r:1 G4 E5:1.5 D5:.5 | G5:4 | r:1 A5 G5:1.5 E5:.5 | C5:4 |"
        "r:1 A4 F5:1.5 E5:.5 | C5:2 A4 | G4 D5 | C5:3 r:1",
    )
    middle = Strain(
        "Am7 Fmaj7 C G/B Am7 Fmaj7 Dm7 G",
        "E5:3 C5:1 | A4:3 r:1 | G4 C5 E5:2 | D5:3 r:1 | E5:3 G5:1 | A5:2 E5 | F5:1 E5 D5 A4 | B4:3 r:1",
    )
    breath = Strain(
        "Fmaj7 C/E Dm7 Am7 Fmaj7 C/E Gsus G",
        "r:2 A4:1 C5 | G4:4 | r:2 F4:1 A4 | E4:4 | r:2 A4:1 C5 | E5:4 | D5:4 | r:4",
    )
    piano = Instrument.PIANO
    return Piece(
        tempo=66,
        beats_per_bar=4,
        form=(
            (theme, piano),
            (reply, piano),
            (middle, Instrument.GUITAR),
            (reply, piano),
            (breath, Instrument.HARP),
        ),
        backing=(
            Backing(Instrument.ELECTRIC_PIANO, "0 1 2 3 4 . 3 .", -3),
            Backing(Instrument.STRINGS, "123", -13),
        ),
    )


def _first_garden() -> Piece:
    """A light waltz for flute and harp."""
    opening = "G4:1 C5 E5 | G5:2 E5:1 | A5:1.5 G5:.5 F5:1 | G5:2 r:1 |"
    first = Strain(
        "C C F C/E Dm7 Am Gsus G", opening + "F5:1.5 E5:.5 D5:1 | E5 C5 A4 | C5:1.5 D5:.5 C5:1 | B4:2 r:1"
    )
    second = Strain("C C F C/E Dm7 G C C", opening + "F5:1 A5 F5 | D5:1.5 C5:.5 B4:1 | C5:3 | r:3")
    trio = Strain(
        "Am Em F C Am Em F G Am Em F C/E Dm7 F Gsus G",
        "E5:2 A5:1 | G5:2 E5:1 | F5:.5 G5 A5:1 F5 | E5:3 | C5:2 E5:1 | B4:2 G4:1 | A4:.5 B4 C5:1 F5 | D5:3 |"
        "E5:2 A5:1 | B5:2 G5:1 | A5:.5 B5 C6:1 A5 | G5:3 | F5:2 D5:1 | C5:2 A4:1 | D5:3 | r:3",
    )
    flute = Instrument.FLUTE
    return Piece(
        tempo=100,
        beats_per_bar=3,
        form=((first, flute), (second, flute), (trio, Instrument.CELESTA), (first, flute), (second, flute)),
        backing=(
            Backing(Instrument.HARP, "0 23 34", -3),
            Backing(Instrument.STRINGS, "123", -12),
        ),
    )


def _second_garden() -> Piece:
    """A boat song in six-eight that drifts in from the fourth degree; a beat here is a quaver."""
    opening = "A4:2 C5:1 E5:3 | D5:2 B4:1 G4:3 | G4:2 B4:1 D5:2 E5:1 | C5:5 r:1 |"
    outward = Strain(
        "Fmaj7 G Em7 Am Dm7 Em Fmaj7 G",
        opening + "F4:2 A4:1 D5:2 C5:1 | B4:3 G4 | A4:2 C5:1 E5:2 C5:1 | D5:5 r:1",
    )
    homeward = Strain(
        "Fmaj7 G Em7 Am Dm7 G C Cadd9", opening + "F5:2 E5:1 D5:2 A4:1 | B4:2 C5:1 D5:3 | C5:6 | r:6"
    )
    ripples = Strain(
        "Am7 Em7 Fmaj7 C Dm7 Am7 Gsus G",
        "E5:1 G5 A5 E5:3 | D5:1 E5 G5 B4:3 | C5:1 E5 G5 A5:2 G5:1 | E5:6 |"
        "D5:1 F5 A5 F5:3 | C5:1 E5 G5 E5:3 | D5:2 C5:1 D5:2 G5:1 | D5:6",
    )
    return Piece(
        tempo=144,
        beats_per_bar=6,
        form=(
            (outward, Instrument.VIBRAPHONE),
            (homeward, Instrument.CLARINET),
            (ripples, Instrument.PIANO),
            (homeward, Instrument.VIBRAPHONE),
        ),
        backing=(
            Backing(Instrument.GUITAR, "1 2 3 4 3 2", -4),
            Backing(Instrument.STRINGS, "234", -13),
            Backing(Instrument.BASS, "0", -8),
        ),
    )


def _third_garden() -> Piece:
    """A lullaby in the relative minor, which brightens for its middle strain."""
    opening = "A5:1 E5 C6:1.5 B5:.5 | A5:2 E5 | G5:1 E5 C5:1.5 E5:.5 | D5:4 |"
    dusk = Strain(
        "Am Fmaj7 C G Dm7 Am Fmaj7 Em",
        opening + "F5:1 D5 A5:1.5 G5:.5 | E5:2 C5 | A4:1 C5 E5 A5 | G5:2 B4",
    )
    stars = Strain(
        "F G C Am F C/E Dm7 Em7",
        "A4:1.5 C5:.5 F5:2 | B4:1.5 D5:.5 G5:2 | E5:1 G5 E5 D5 | C5:3 r:1 |"
        "A4:1.5 C5:.5 A5:2 | G5:1.5 E5:.5 C5:2 | D5:1 F5 E5 D5 | B4:3 r:1",
    )
    sleep = Strain(
        "Am Fmaj7 C G Dm7 Em7 Am Em7", opening + "F5:1 A5 F5 D5 | E5:2 B4 | A4:4 | r:2 E5:1 G5"
    )
    celesta = Instrument.CELESTA
    return Piece(
        tempo=72,
        beats_per_bar=4,
        form=((dusk, celesta), (stars, Instrument.PIANO), (sleep, celesta)),
        backing=(
            Backing(Instrument.HARP, "0 1 2 3 4 3 2 .", -3),
            Backing(Instrument.STRINGS, "123", -10),
        ),
    )


MUSIC = {
    "music_game": _game(),
    "music_menu": _menu(),
    "music_butterfly_1": _first_garden(),
    "music_butterfly_2": _second_garden(),
    "music_butterfly_3": _third_garden(),
}
