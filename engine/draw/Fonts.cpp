#include "engine/draw/Fonts.h"

#include "engine/device/Resources.h"
#include "engine/device/Strings.h"
#include "engine/draw/Typeface.h"

namespace engine {
namespace {

constexpr std::array fileNames{"Quicksand-Bold.ttf", "Dosis-ExtraBold.otf", "DejaVuSans-Bold.ttf",
                               "NotoColorEmoji.ttf"};
constexpr char32_t firstPictograph = 0x1F000;
constexpr char32_t ideographicSpace = 0x3000;
constexpr char32_t emSpace = 0x2003;
constexpr char32_t replacementMark = 0xFFFD;

}  // namespace

Fonts::Fonts(const Resources& resources) : resources_(resources) {}

Fonts::~Fonts() = default;

Typeface& Fonts::typeface(Face face) {
  const auto slot = static_cast<std::size_t>(face);
  if (!typefaces_[slot])
    typefaces_[slot] = std::make_unique<Typeface>(resources_.root() / "fonts" / fileNames[slot]);
  return *typefaces_[slot];
}

Glyph Fonts::glyph(Face preferred, char32_t character) {
  if (character == ideographicSpace) character = emSpace;  // As wide, and one that the faces have.
  for (const Face face :
       {character >= firstPictograph ? Face::Emoji : preferred, Face::Fallback, Face::Emoji})
    if (const std::uint32_t index = typeface(face).indexOf(character)) return {face, index};
  return {Face::Fallback, typeface(Face::Fallback).indexOf(replacementMark)};
}

std::optional<Glyph> Fonts::emoji(std::string_view sequence) {
  const std::uint32_t index = typeface(Face::Emoji).ligatureOf(decodeUtf8(sequence));
  return index != 0 ? std::optional{Glyph{Face::Emoji, index}} : std::nullopt;
}

float Fonts::advance(Glyph glyph) { return typeface(glyph.face).advance(glyph.index); }

float Fonts::kerning(Face face, char32_t left, char32_t right) { return typeface(face).kerning(left, right); }

float Fonts::capHeight(Face face) { return typeface(face).capHeight(); }

GlyphPicture Fonts::render(Glyph glyph, float emPixels, float outlinePixels) {
  Typeface& source = typeface(glyph.face);
  return glyph.face == Face::Emoji ? source.renderColour(glyph.index, emPixels)
                                   : source.renderOutline(glyph.index, emPixels, outlinePixels);
}

}  // namespace engine
