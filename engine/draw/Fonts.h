#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Resources;
class Typeface;
struct GlyphPicture;

enum class Face : std::uint8_t { Body, Display, Fallback, Emoji };

struct Glyph {
  Face face = Face::Body;
  std::uint32_t index = 0;
};

/// The program's typefaces, each opened when it is first needed. Measures are in ems and unhinted, so they
/// hold at any size.
class Fonts {
 public:
  static constexpr Vec2 emojiPixels{136, 128};

  explicit Fonts(const Resources& resources);
  ~Fonts();

  /// From `preferred` if it has the character, else from another face, else the replacement mark.
  Glyph glyph(Face preferred, char32_t character);
  /// The one glyph for an emoji, which may be a sequence of code points.
  std::optional<Glyph> emoji(std::string_view sequence);
  float advance(Glyph glyph);
  /// What to add to the advance of `left` when `right` follows it.
  float kerning(Face face, char32_t left, char32_t right);
  float capHeight(Face face);
  /// At `emPixels`, grown all round by `outlinePixels`. An emoji comes in the nearest size there is.
  GlyphPicture render(Glyph glyph, float emPixels, float outlinePixels);

 private:
  Typeface& typeface(Face face);

  const Resources& resources_;
  std::array<std::unique_ptr<Typeface>, 4> typefaces_;
};

}  // namespace engine
