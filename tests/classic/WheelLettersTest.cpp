#include <gmock/gmock.h>

#include "classic/wheel/GameLetter.h"
#include "classic/wheel/LetterWheel.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Typeface.h"
#include "meta/levelmap/ListItem10.h"
#include "meta/levelmap/UILevel.h"
#include "quote/ListItem20.h"
#include "tests/support/Playing.h"
#include "tools/driver/QuotePlayer.h"

namespace {

/// The width and the height of a character's ink, in pixels, as drawn at that size.
glm::vec2 inkOf(engine::Font font, char32_t character, float emPixels) {
  engine::Fonts& fonts = world().fonts();
  const auto face = font == engine::Font::Display ? engine::Face::Display : engine::Face::Body;
  const engine::GlyphPicture picture = fonts.render(fonts.glyph(face, character), emPixels, 0);
  glm::ivec2 low{picture.bitmap.size}, high{-1};
  for (int y = 0; y < picture.bitmap.size.y; ++y)
    for (int x = 0; x < picture.bitmap.size.x; ++x)
      if (picture.bitmap.at(x, y).a > 127) {
        low = glm::min(low, glm::ivec2{x, y});
        high = glm::max(high, glm::ivec2{x, y});
      }
  return glm::vec2{high - low + 1};
}

/// A letter alone on a wheel has no word around it to tell an O from a nought: its O must be round, and
/// clearly wider than the nought, at the size at which it is drawn.
void expectARoundO(const Text& letter, const std::string& where) {
  const float pixelsPerUnit =
      glm::distance(letter.node().toScreen(Vec2{0, 0}), letter.node().toScreen(Vec2{0, 100})) / 100;
  const float emPixels = letter.fontSize * pixelsPerUnit;
  const glm::vec2 o = inkOf(letter.font, U'O', emPixels);
  const glm::vec2 nought = inkOf(letter.font, U'0', emPixels);
  const std::string at = fmt::format("{}, {:.0f} pixels to the em", where, emPixels);
  EXPECT_GE(o.x / o.y, 0.9f) << at;
  EXPECT_GE(o.x, 1.2f * nought.x) << at;
}

TEST(WheelLetters, AnOIsRoundAndWiderThanANoughtAtEverySizeOfEveryWheel) {
  // Wheels of three to seven letters, on a narrow and a wide screen.
  for (const glm::ivec2 screenSize : {glm::ivec2{540, 960}, {1536, 2048}})
    for (const int level : {2, 5, 12, 30, 214}) {
      Playing game{level, {.size = screenSize}};
      const std::string where = fmt::format("level {} at {}x{}", level, screenSize.x, screenSize.y);
      expectARoundO(*game.screen().wheel->gameLetters.at(0)->TipLetter, where);
      if (level != 214) continue;
      // The wheel drawn beside the extra words.
      game.tap("game/extraWords");
      game.wait(0.6f);
      expectARoundO(*game.waitFor("extraWordsPanel/wheel").getAllBelow<Text>().at(0),
                    where + ", extra words");
      game.tap("extraWordsPanel/close");
      game.wait(0.6f);
      // The wheels of the level map's buttons.
      game.tap("game/back");
      game.tap("home/map");
      game.wait(1);
      for (const ListItem10* button : ui().uILevel->ItemContent->getAllBelow<ListItem10>())
        if (button->LevelIndex >= 0 && button->levelContent->activeInScene())
          expectARoundO(*button->levelLetter.at(0),
                        where + fmt::format(", map's level {}", button->LevelIndex + 1));
    }
}

TEST(WheelLetters, TheTutorialsMarksBearARoundO) {
  // The marks that lie over the wheel while the hand shows the first word bear letters of their own.
  for (const glm::ivec2 screenSize : {glm::ivec2{540, 960}, {1536, 2048}}) {
    Game game{{.size = screenSize}};
    const std::vector<Text*> marks = game.waitFor("firstGuide/demonstration/marks").getAllBelow<Text>();
    ASSERT_EQ(marks.size(), 3u);
    for (const Text* mark : marks)
      if (mark->text == "O")
        expectARoundO(*mark, fmt::format("the tutorial at {}x{}", screenSize.x, screenSize.y));
  }
}

TEST(WheelLetters, TheQuoteChaptersDrawTheirPlatesWithARoundO) {
  for (const glm::ivec2 screenSize : {glm::ivec2{540, 960}, {1536, 2048}}) {
    Game game{afterQuotes(4, 4, {.size = screenSize})};
    game.tap("home/quotes");
    game.waitFor("quoteChapters");
    int drawn = 0;
    for (const ListItem20* item : world().root().getAllBelow<ListItem20>())
      if (item->live() && item->levelContent->activeInScene()) {
        expectARoundO(*item->levelLetter.at(0),
                      fmt::format("quote {} at {}x{}", item->LevelIndex + 1, screenSize.x, screenSize.y));
        ++drawn;
      }
    EXPECT_GT(drawn, 0);
  }
}

}  // namespace
