#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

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

/// One font file: HarfBuzz measures it and FreeType draws it. Measures are in ems.
class Typeface {
 public:
  /// Throws `FatalError` when the file is not a font.
  explicit Typeface(const std::filesystem::path& file);

  /// 0 when the face lacks the character.
  std::uint32_t indexOf(char32_t character) const;
  /// The first glyph of the sequence once its parts have been joined.
  std::uint32_t ligatureOf(std::u32string_view sequence) const;
  float advance(std::uint32_t index) const;
  float kerning(char32_t left, char32_t right);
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
  std::unordered_map<std::uint64_t, float> kerningOfPair_;
};

}  // namespace engine
