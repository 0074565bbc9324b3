#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/Fonts.h"

namespace engine {

/// Where the characters of a text go in a box whose lower left corner is the origin. It needs no renderer
/// and does not depend on the size of the window.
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
    bool operator==(const Style&) const = default;
  };
  struct Character {
    std::optional<Glyph> glyph;  ///< None for a blank.
    Vec2 pen{0};
    float size = 0;
    std::optional<Color> color;
    Rect box;
  };

  TextLayout() = default;
  TextLayout(Fonts& fonts, std::string_view text, const Style& style);

  std::vector<Character> characters;
  Vec2 extent{0};
  float scale = 1;  ///< Below 1 when the text was shrunk.
};

}  // namespace engine
