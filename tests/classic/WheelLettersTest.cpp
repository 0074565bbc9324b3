#include <gmock/gmock.h>

#include "classic/wheel/GameLetter.h"
#include "classic/wheel/LetterWheel.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Typeface.h"
#include "tests/support/Playing.h"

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

TEST(WheelLetters, AnORoundAndWiderThanANoughtAtEverySizeOfTheWheel) {
  // Wheels of three to seven letters, on a narrow and a wide screen.
  for (const glm::ivec2 screenSize : {glm::ivec2{540, 960}, {1536, 2048}})
    for (const int level : {2, 5, 12, 30, 214}) {
      Playing game{level, {.size = screenSize}};
      const GameLetter& letter = *game.screen().wheel->gameLetters.at(0);
      const Text& text = *letter.TipLetter;
      const engine::Rect box = text.characterBoxes().at(0);
      const float pixelsPerUnit =
          std::abs(text.node().toScreen(box.max).y - text.node().toScreen(box.min).y) / box.size().y;
      const float emPixels = text.fontSize * pixelsPerUnit;
      const glm::vec2 o = inkOf(text.font, U'O', emPixels);
      const glm::vec2 nought = inkOf(text.font, U'0', emPixels);
      const std::string where = fmt::format("level {} at {}x{}, {:.0f} pixels to the em", level, screenSize.x,
                                            screenSize.y, emPixels);
      EXPECT_GE(o.x / o.y, 0.9f) << where;
      EXPECT_GE(o.x, 1.2f * nought.x) << where;
    }
}

}  // namespace
