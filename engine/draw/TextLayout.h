#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/Fonts.h"

namespace engine {

/// Where the characters of a text go in a box whose lower left corner is the origin. It needs no renderer
/// and does not depend on the size of the window. Each script is shaped in its own face, and right-to-left
/// text runs so.
struct TextLayout {
  struct Style {
    Face face = Face::Body;
    float size = 0;
    Vec2 box{0};        ///< A side of 0 sets no limit.
    Vec2 alignment{0};  ///< The share of the spare room that lies to the left of the text, and below it.
    float lineSpacing = 1;
    float letterSpacing = 0;
    bool wraps = false;
    bool shrinks = false;
    bool markup = false;
    /// Shrinking stops at this size; a line that still does not fit ends in an ellipsis. 0 sets no limit.
    float leastSize = 0;
    bool operator==(const Style&) const = default;
  };
  /// One for each character, in the order of the text.
  struct Character {
    Rect box;
  };
  /// What to draw, where the pen lies on the baseline.
  struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen{0};
    float size = 0;
    std::optional<Color> color;
  };

  TextLayout() = default;
  TextLayout(Fonts& fonts, std::string_view text, const Style& style);

  std::vector<Character> characters;
  std::vector<PlacedGlyph> glyphs;
  Vec2 extent{0};
  float scale = 1;  ///< Below 1 when the text was shrunk.
};

}  // namespace engine
