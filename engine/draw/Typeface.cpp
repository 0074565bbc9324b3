/*
 * Checks a font file, measures and shapes its text with HarfBuzz, and draws its glyphs with
 * FreeType. The constructor opens the file in both libraries, and a glyph index from the measuring
 * side is what the drawing side takes. HarfBuzz works here in font units, which one factor turns
 * into ems, while FreeType works in pixels that are divided by the em size. Both ways of drawing
 * set the size on the same FreeType face and load into its one glyph slot, so each sets its own
 * size first and copies the pixels out.
 */
#include "engine/draw/Typeface.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/device/Failure.h"

namespace engine {
namespace {

using Shaped = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

struct Item {
  std::size_t start = 0;
  std::size_t length = 0;
  bool rightToLeft = false;
};

/// Shapes the item within the text around it, whose context joins letters across the item's edges.
Shaped shapeItem(hb_font_t& font, std::u32string_view text, Item item,
                 std::span<const hb_feature_t> features = {}) {
  Shaped buffer{hb_buffer_create(), hb_buffer_destroy};
  // The whole text goes in, not just the item, so the clusters that come back are indices into the
  // whole text.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), static_cast<unsigned>(item.start),
                      static_cast<int>(item.length));
  hb_buffer_set_direction(buffer.get(), item.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Guessing fills in only what is unset, here script and language, so the direction must be set
  // before it.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(&font, buffer.get(), features.data(), static_cast<unsigned>(features.size()));
  return buffer;
}

// The face keeps its own reference to the blob, and the font to the face, so releasing both here
// leaves the font as their only holder. A file that cannot be read gives an empty blob, which the
// check for a cut file then turns down.
hb_font_t* openForMeasuring(const std::filesystem::path& file, unsigned collectionIndex) {
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, collectionIndex);
  hb_font_t* font = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

/// The big-endian number of `Size` bytes at `at`, if the bytes hold it.
template <std::size_t Size>
std::optional<std::uint32_t> numberAt(std::span<const unsigned char> bytes, std::uint64_t at) {
  if (at + Size > bytes.size()) return std::nullopt;
  std::uint32_t number = 0;
  // The first byte ends up highest: 00 01 00 00 reads as 65536.
  for (std::size_t byte = 0; byte < Size; ++byte) number = number << 8 | bytes[at + byte];
  return number;
}

/// Whether the font's directory, or a table that it lists, lies beyond the end of the file, as in a download
/// cut short. FreeType opens such a file, and fails only once it comes to the glyphs.
bool isCutShort(std::span<const unsigned char> bytes, unsigned collectionIndex) {
  constexpr std::uint32_t collectionTag = 0x74746366;  // "ttcf"
  std::optional<std::uint32_t> start = 0;
  // A collection begins with a header of 12 bytes and then one offset of 4 bytes for each font; a
  // single font starts at 0.
  if (numberAt<4>(bytes, 0) == collectionTag)
    start = numberAt<4>(bytes, 12 + std::uint64_t{4} * collectionIndex);
  const std::optional<std::uint32_t> tables = start ? numberAt<2>(bytes, *start + 4) : std::nullopt;
  if (!tables) return true;
  for (std::uint32_t table = 0; table < *tables; ++table) {
    // The table records follow a header of 12 bytes and take 16 each, so in a single font record 2
    // starts at 44, with its offset at 52 and its length at 56.
    const std::uint64_t record = *start + 12 + std::uint64_t{16} * table;
    const auto offset = numberAt<4>(bytes, record + 8);
    const auto length = numberAt<4>(bytes, record + 12);
    // Offsets count from the start of the file, in a collection too. The sum is taken in 64 bits
    // because in 32 it could wrap round and seem to lie within the file.
    if (!offset || !length || std::uint64_t{*offset} + *length > bytes.size()) return true;
  }
  return false;
}

bool isCutShort(hb_font_t& font, unsigned collectionIndex) {
  // This takes a reference that must be given back, but only after the check, as the bytes belong
  // to the blob.
  hb_blob_t* blob = hb_face_reference_blob(hb_font_get_face(&font));
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  const bool cut = isCutShort({reinterpret_cast<const unsigned char*>(data), length}, collectionIndex);
  hb_blob_destroy(blob);
  return cut;
}

/// Whether the font has no table of outlines or pictures: FreeType opens it, and it maps letters to glyphs
/// that draw nothing.
bool lacksGlyphs(hb_font_t& font) {
  constexpr std::array<hb_tag_t, 6> glyphTables{HB_TAG('g', 'l', 'y', 'f'), HB_TAG('C', 'F', 'F', ' '),
                                                HB_TAG('C', 'F', 'F', '2'), HB_TAG('C', 'B', 'D', 'T'),
                                                HB_TAG('E', 'B', 'D', 'T'), HB_TAG('s', 'b', 'i', 'x')};
  return std::ranges::none_of(glyphTables, [face = hb_font_get_face(&font)](hb_tag_t tag) {
    hb_blob_t* table = hb_face_reference_table(face, tag);
    // A table that the font lacks comes back as an empty blob, and one table with content is
    // enough.
    const bool held = hb_blob_get_length(table) > 0;
    hb_blob_destroy(table);
    return held;
  });
}

FT_Library newLibrary() {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  return library;
}

// FreeType counts in 64ths of a pixel: 12.5 pixels become 800.
FT_F26Dot6 fixedPoint(float pixels) { return std::lround(pixels * 64); }

void grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, fixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // On success this frees the old glyph and puts the stroked one in its place, which is why the
  // caller's pointer comes by reference. If no stroker can be made, the glyph stays as it was.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Bitmap::Pixel pixelOf(const FT_Bitmap& source, int x, int y) {
  // Rows are stepped by the pitch, as they may be padded beyond the width.
  const unsigned char* row = source.buffer + std::ptrdiff_t{y} * source.pitch;
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {255, 255, 255, row[x]};
  const unsigned char* bgra = row + std::ptrdiff_t{x} * 4;
  const glm::ivec3 premultiplied{bgra[2], bgra[1], bgra[0]};
  // Undoes the multiplication by alpha: a red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The
  // lower bound of 1 avoids dividing by zero where the pixel is clear.
  return {glm::min(premultiplied * 255 / std::max<int>(bgra[3], 1), 255), bgra[3]};
}

GlyphPicture pictureOf(const FT_Bitmap& source, Vec2 topLeft, float emPixels) {
  Bitmap bitmap({source.width, source.rows});
  for (int y = 0; y < bitmap.size.y; ++y)
    for (int x = 0; x < bitmap.size.x; ++x) bitmap.at(x, y) = pixelOf(source, x, y);
  // FreeType gives the top edge above the baseline with y upwards, so the height is taken off to
  // reach the lower left corner. With left 2, top 30, a bitmap of 24 by 32 and an em of 40, the
  // box runs from (0.05, -0.05) to (0.65, 0.75).
  const Vec2 min = topLeft - Vec2{0, bitmap.size.y};
  const Rect box{min / emPixels, (min + Vec2{bitmap.size}) / emPixels};
  return {std::move(bitmap), box};
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file, unsigned collectionIndex)
    : library_(newLibrary(), FT_Done_FreeType),
      font_(openForMeasuring(file, collectionIndex), hb_font_destroy) {
  // The two checks come first because FreeType would open such files without complaint.
  if (isCutShort(*font_, collectionIndex) || lacksGlyphs(*font_) ||
      FT_New_Face(library_.get(), file.c_str(), collectionIndex, &face_) != 0)
    throw FatalError(fmt::format("The font {} cannot be read", file.string()));
  emsPerUnit_ = 1.f / static_cast<float>(hb_face_get_upem(hb_font_get_face(font_.get())));
  hb_glyph_extents_t capital{};
  // The height of H above the baseline; if the extents cannot be had, it stays 0.
  hb_font_get_glyph_extents(font_.get(), indexOf(U'H'), &capital);
  capHeight_ = static_cast<float>(capital.y_bearing) * emsPerUnit_;
}

std::uint32_t Typeface::indexOf(char32_t character) const {
  hb_codepoint_t index = 0;
  return hb_font_get_nominal_glyph(font_.get(), character, &index) ? index : 0;
}

std::uint32_t Typeface::ligatureOf(std::u32string_view sequence) const {
  const Shaped shaped = shapeItem(*font_, sequence, {0, sequence.size()});
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(shaped.get(), &count);
  // When the face does not join the sequence, this is the glyph of its first part; for an empty
  // sequence it is 0.
  return count > 0 ? glyphs->codepoint : 0;
}

float Typeface::advance(std::uint32_t index) const {
  return static_cast<float>(hb_font_get_glyph_h_advance(font_.get(), index)) * emsPerUnit_;
}

std::vector<ShapedGlyph> Typeface::shape(std::u32string_view text, std::size_t start, std::size_t length,
                                         bool rightToLeft, bool ligatures) const {
  // The game's own faces draw each letter apart, as tiles and flights expect; the others join as they must.
  constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                     HB_FEATURE_GLOBAL_END};
  // Only the `liga` feature is switched off; kerning and the other features keep their defaults.
  const Shaped shaped = shapeItem(*font_, text, {start, length, rightToLeft},
                                  ligatures ? std::span<const hb_feature_t>{} : std::span{&noLigatures, 1});
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(shaped.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(shaped.get(), &count);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& place = positions[i];
    glyphs.push_back(
        {infos[i].codepoint, infos[i].cluster, static_cast<float>(place.x_advance) * emsPerUnit_,
         Vec2{static_cast<float>(place.x_offset), static_cast<float>(place.y_offset)} * emsPerUnit_});
  }
  return glyphs;
}

GlyphPicture Typeface::renderOutline(std::uint32_t index, float emPixels, float growPixels) {
  FT_Glyph glyph = nullptr;
  // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
  // is a pixel. On failure there is no glyph to free yet.
  if (FT_Set_Char_Size(face_, 0, fixedPoint(emPixels), 0, 0) != 0 ||
      FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face_->glyph, &glyph) != 0)
    return {};
  if (growPixels > 0) grow(glyph, growPixels);
  GlyphPicture picture;
  // On success the bitmap replaces the outline and on failure the outline stays, so the single
  // release below fits both.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    picture = pictureOf(drawn->bitmap, {drawn->left, drawn->top}, emPixels);
  }
  FT_Done_Glyph(glyph);
  return picture;
}

GlyphPicture Typeface::renderColour(std::uint32_t index, float emPixels) {
  if (FT_Select_Size(face_, 0) != 0 || FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return {};
  const FT_GlyphSlotRec& drawn = *face_->glyph;
  const float nativePixels = face_->size->metrics.y_ppem;
  GlyphPicture picture = pictureOf(drawn.bitmap, {drawn.bitmap_left, drawn.bitmap_top}, nativePixels);
  // From 128 native pixels with 40 wanted, the bitmap is halved once to 64, as 32 would be too
  // small. The box is in ems and so still holds.
  for (float left = nativePixels / 2; left >= emPixels; left /= 2) picture.bitmap = picture.bitmap.halved();
  return picture;
}

}  // namespace engine
