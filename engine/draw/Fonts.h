#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Resources;
class Typeface;
struct GlyphPicture;
struct ShapedGlyph;

/// The game's faces, then those that draw what they lack: the first four come with the game, the others are
/// the system's, and may be missing.
enum class Face : std::uint8_t {
  Body,
  Display,
  Fallback,
  Emoji,
  Sans,
  Arabic,
  Hebrew,
  Armenian,
  Georgian,
  Ethiopic,
  Devanagari,
  Bengali,
  Gurmukhi,
  Gujarati,
  Tamil,
  Telugu,
  Kannada,
  Malayalam,
  Sinhala,
  Thai,
  Lao,
  Myanmar,
  Khmer,
  Cjk,
};
inline constexpr std::size_t faceCount = static_cast<std::size_t>(Face::Cjk) + 1;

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

  /// From the emoji face first if `asEmoji`, then from `preferred` if it has the character, else from a face
  /// for its script, else from another face, else the replacement mark.
  Glyph glyph(Face preferred, char32_t character, bool asEmoji = false);
  /// Whether that glyph stands for a character that no face has.
  bool isMissing(Glyph glyph);
  /// The one glyph for an emoji, which may be a sequence of code points.
  std::optional<Glyph> emoji(std::string_view sequence);
  float advance(Glyph glyph);
  /// See `Typeface::shape`.
  std::vector<ShapedGlyph> shape(Face face, std::u32string_view text, std::size_t start, std::size_t length,
                                 bool rightToLeft);
  float capHeight(Face face);
  /// At `emPixels`, grown all round by `outlinePixels`. An emoji comes in the nearest size there is.
  GlyphPicture render(Glyph glyph, float emPixels, float outlinePixels);

 private:
  /// Null for a face of the system's that it does not have.
  Typeface* typeface(Face face);
  /// Every copy of the file in the system's folders, in the order in which they are looked in.
  std::vector<std::filesystem::path> systemFonts(std::string_view fileName);
  /// Null for a file that cannot be read as a font.
  static std::unique_ptr<Typeface> systemTypeface(const std::filesystem::path& path);

  const Resources& resources_;
  std::array<std::unique_ptr<Typeface>, faceCount> typefaces_;
  std::array<bool, faceCount> opened_{};
  /// The system's font files by name, once one has been looked for.
  std::optional<std::map<std::string, std::vector<std::filesystem::path>, std::less<>>> systemFonts_;
};

}  // namespace engine
