#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class Font { Body, Display };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// UTF-8 text in the node's rectangle. `Middle` centres the capitals, so a lone letter sits true in a tile.
class Text : public Graphic {
 public:
  struct Outline {
    float width = 0;
    Color color = Color::black();
  };
  struct Shadow {
    Vec2 offset{0};
    Color color = Color::black(0);
  };

  Text();
  ~Text() override;

  std::string text;
  Font font = Font::Body;
  float fontSize = 48;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1;
  float letterSpacing = 0;
  /// Breaks lines at the rectangle's width; line feeds always do.
  bool wraps = false;
  /// Shrinks the text until it fits the rectangle. A side of 0 sets no limit.
  bool shrinks = true;
  /// Shrinking stops at this font size; a line that still does not fit then ends in an ellipsis. 0 sets no
  /// limit.
  float leastSize = 0;
  /// Reads `<color=#RRGGBB>` and `<size=N>` tags. Never for text that comes from outside.
  bool markup = false;
  Outline outline;
  Shadow shadow;

  /// The width of `line` in this font and size, unshrunk.
  float widthOf(std::string_view line) const;
  /// What the text needs when it is wrapped, if it wraps, but not shrunk.
  Vec2 preferredSize() const;
  /// The box of each character as laid out now, blanks and line feeds included, in the node's space.
  std::vector<Rect> characterBoxes() const;

  void draw(Painter& painter, const Rect& rect) override;

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace engine
