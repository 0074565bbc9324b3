#include <gmock/gmock.h>

#include <cctype>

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

/// A letter alone on a wheel has no word around it to tell an O from a nought, and a word of tiles, a title
/// or the word above the wheel is read in the same letters: wherever letters are drawn, the O must be round,
/// and clearly wider than the nought, at the size at which it is drawn.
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

bool isLetter(char character) { return std::isalpha(static_cast<unsigned char>(character)) != 0; }

/// Every text on the screen now that holds a letter. Returns how many there are.
int expectRoundOsOnScreen(const std::string& where) {
  int texts = 0;
  for (const Text* text : world().root().getAllBelow<Text>())
    if (text->node().activeInScene() && std::ranges::any_of(text->text, isLetter)) {
      expectARoundO(*text, fmt::format("{}: \"{}\" at {}", where, text->text, text->node().path()));
      ++texts;
    }
  return texts;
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

TEST(Letters, EveryTextThatHoldsALetterDrawsARoundOWiderThanANought) {
  for (const glm::ivec2 screenSize : {glm::ivec2{540, 960}, {1536, 2048}}) {
    const std::string size = fmt::format("{}x{}", screenSize.x, screenSize.y);
    {
      // The tutorial's first board, once WHO is on it.
      Game game{{.size = screenSize}};
      game.waitFor("firstGuide");
      Player{game}.swipe("WHO");
      game.wait(2.6f);
      expectRoundOsOnScreen("the tutorial at " + size);
    }
    // Home with its logo of tiles, then the titles and the shop's.
    auto game = Game::atLevel(90, {.size = screenSize});
    game.wait(1.5f);
    EXPECT_GT(expectRoundOsOnScreen("home at " + size), 0);
    for (const auto& [button, dialog] : {std::pair{"home/titles", "titleList"}, {"top/shop", "shopDialog"}}) {
      game.tap(button);
      game.waitFor(dialog);
      game.wait(1);
      expectRoundOsOnScreen(fmt::format("{} at {}", dialog, size));
      game.back();
      game.waitUntilGone(dialog);
    }
    // A level, with a word above the wheel as it is swiped.
    Player player{game};
    player.enterLevel();
    player.swipe(Player::missingWords().front());
    game.wait(2);
    const std::vector<Vec2> way = Player::wayOf(Player::missingWords().back());
    game.press(way[0]);
    for (const Vec2 point : way) game.moveTo(point);
    expectRoundOsOnScreen("a level at " + size);
    game.release();
  }
}

}  // namespace
