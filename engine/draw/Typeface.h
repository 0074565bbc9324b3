#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

struct GlyphPicture {
  Bitmap bitmap;
  Rect box;  ///< Where the bitmap lies, in ems from the pen on the baseline.
};

/// A glyph as shaping places it, in ems.
struct ShapedGlyph {
  std::uint32_t index = 0;
  std::size_t cluster = 0;  ///< The first character, in the whole text, of those that it shows.
  float advance = 0;
  Vec2 offset{0};  ///< From the pen, where it is drawn.
};

/// One font file: HarfBuzz measures it and FreeType draws it. Measures are in ems.
class Typeface {
 public:
  /// Throws `FatalError` when the file is not a font. A collection holds several, by number.
  explicit Typeface(const std::filesystem::path& file, unsigned collectionIndex = 0);

  /// 0 when the face lacks the character.
  std::uint32_t indexOf(char32_t character) const;
  /// The first glyph of the sequence once its parts have been joined.
  std::uint32_t ligatureOf(std::u32string_view sequence) const;
  float advance(std::uint32_t index) const;
  /// The glyphs of `length` characters from `start` of `text`, which the rest of it surrounds, in the order
  /// in which they are drawn from left to right.
  std::vector<ShapedGlyph> shape(std::u32string_view text, std::size_t start, std::size_t length,
                                 bool rightToLeft, bool ligatures) const;
  float capHeight() const { return capHeight_; }

  /// White, with the coverage as alpha.
  GlyphPicture renderOutline(std::uint32_t index, float emPixels, float growPixels);
  /// From a face of colour bitmaps, halved for as long as that leaves at least `emPixels`.
  GlyphPicture renderColour(std::uint32_t index, float emPixels);

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  FT_FaceRec_* face_ = nullptr;  ///< Owned by the library.
  std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font_;
  float emsPerUnit_ = 0;
  float capHeight_ = 0;
};

}  // namespace engine
