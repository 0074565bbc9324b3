"""The numbered landscapes: what each shows, where it is stored and which tile colour suits it."""

from typing import NamedTuple

KINDS = ("peaks", "coast", "desert", "forest", "lake", "night", "snow", "meadow")

BACKGROUND_FOLDER = "bg_image"
BACKGROUND_SIZE = (1440, 2400)
# The game loads this one folder whole and finds each thumbnail in it by name.
THUMBNAIL_FOLDER = "level_image/UI16"
THUMBNAIL_SIZE = (360, 600)


class Landscape(NamedTuple):
    number: int
    subject: str
    accent: str  # fill of solved tiles: carries white letters and stands out from the sky

    @property
    def kind(self) -> str:
        return KINDS[(self.number - 1) % len(KINDS)]

    @property
    def name(self) -> str:
        """What the chapter and theme tables call the picture and its thumbnail."""
        return f"UI{self.number}"


ORANGE, CORAL, CRIMSON, ROSE = "#E8622C", "#E8504F", "#D6334C", "#DB3F85"
PURPLE, INDIGO, BLUE = "#8A45D8", "#5450D6", "#1F78DB"
TEAL, GREEN, AMBER = "#0E9494", "#239A55", "#D2740A"

LANDSCAPES = (
    Landscape(1, "pine ridge", ORANGE),
    Landscape(2, "lighthouse point", CORAL),
    Landscape(3, "golden dunes", CRIMSON),
    Landscape(4, "misty pines", AMBER),
    Landscape(5, "mirror lake", ROSE),
    Landscape(6, "full moon", AMBER),
    Landscape(7, "snowy firs", CRIMSON),
    Landscape(8, "windmill hill", ORANGE),
    Landscape(9, "amber summit", TEAL),
    Landscape(10, "palm sunset", TEAL),
    Landscape(11, "red mesas", BLUE),
    Landscape(12, "autumn woods", CRIMSON),
    Landscape(13, "evening jetty", GREEN),
    Landscape(14, "aurora", ROSE),
    Landscape(15, "winter cabin", ORANGE),
    Landscape(16, "violet dusk", TEAL),
    Landscape(17, "jade pillars", CORAL),
    Landscape(18, "sea stacks", ORANGE),
    Landscape(19, "oasis", ROSE),
    Landscape(20, "deer glade", ORANGE),
    Landscape(21, "misty island", ROSE),
    Landscape(22, "starry camp", ORANGE),
    Landscape(23, "icebergs", CORAL),
    Landscape(24, "balloon valley", ROSE),
    Landscape(25, "alpenglow", ROSE),
    Landscape(26, "turquoise lagoon", CORAL),
    Landscape(27, "pyramids", TEAL),
    Landscape(28, "bamboo grove", CRIMSON),
    Landscape(29, "maple shore", ORANGE),
    Landscape(30, "moonlit sea", AMBER),
    Landscape(31, "frosty sunrise", TEAL),
    Landscape(32, "tulip fields", ROSE),
    Landscape(33, "blossom peak", ROSE),
    Landscape(34, "dawn sails", CORAL),
    Landscape(35, "stone arch", PURPLE),
    Landscape(36, "birch wood", PURPLE),
    Landscape(37, "fjord", CRIMSON),
    Landscape(38, "crescent dunes", TEAL),
    Landscape(39, "snow village", CORAL),
    Landscape(40, "cypress hills", CRIMSON),
    Landscape(41, "high falls", ORANGE),
    Landscape(42, "twilight beacon", AMBER),
    Landscape(43, "savanna sunset", INDIGO),
    Landscape(44, "firefly hollow", AMBER),
    Landscape(45, "lily pond", ROSE),
    Landscape(46, "sky lanterns", ORANGE),
    Landscape(47, "glacier river", ORANGE),
    Landscape(48, "rainbow meadow", PURPLE),
)
