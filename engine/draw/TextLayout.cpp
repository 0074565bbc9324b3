#include "engine/draw/TextLayout.h"

#include <limits>
#include <span>

#include "engine/draw/Markup.h"

namespace engine {
namespace {

using Style = TextLayout::Style;

constexpr float lineHeight = 1.2f;
constexpr float unlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit a box of its own measured size in spite of rounding.
constexpr float slack = 1.0001f;
/// A long word is shrunk down to this scale before it is broken.
constexpr float wholeWordScale = 0.5f;

struct Measured : StyledCharacter {
  std::optional<Glyph> glyph;
  float advance = 0;
  float gap = 0;  ///< Kerning and letter spacing before it, unless it begins a line.
};

struct Row {
  std::span<const Measured> characters;
  float width = 0;  ///< Without the blanks at which it was wrapped.
  float size = 0;
};

struct Block {
  std::vector<Row> rows;
  Vec2 extent{0};
  bool brokeWord = false;
};

bool isBlank(char32_t code) { return code == U' ' || code == U'\t'; }

/// Control characters, joiners, direction marks and variation selectors.
bool takesNoRoom(char32_t code) {
  return (code < U' ' && code != U'\t') || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

std::vector<Measured> measure(Fonts& fonts, std::string_view text, const Style& style) {
  std::vector<Measured> measured;
  for (const StyledCharacter& character : styledCharacters(text, style.size, style.markup)) {
    Measured next{character};
    if (!takesNoRoom(next.code)) {
      const Glyph glyph = fonts.glyph(style.face, isBlank(next.code) ? U' ' : next.code);
      if (!isBlank(next.code)) next.glyph = glyph;
      next.advance = fonts.advance(glyph) * next.size;
      next.gap = style.letterSpacing;
      if (next.glyph && !measured.empty() && measured.back().glyph &&
          measured.back().glyph->face == glyph.face)
        next.gap += fonts.kerning(glyph.face, measured.back().code, next.code) * next.size;
    }
    measured.push_back(next);
  }
  return measured;
}

/// The row that `rest` begins with.
Row firstRow(std::span<const Measured> rest, float widthLimit, bool& brokeWord) {
  Row atLastBreak;
  float pen = 0;
  float inked = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const Measured& character = rest[i];
    if (character.code == U'\n') return {rest.first(i + 1), inked};
    pen += (i > 0 ? character.gap : 0) + character.advance;
    if (character.glyph && pen > widthLimit && i > 0) {
      if (atLastBreak.width > 0) return atLastBreak;
      brokeWord = true;
      return {rest.first(i), inked};
    }
    if (character.glyph || widthLimit == unlimited) inked = pen;
    const bool hyphenInWord = character.code == U'-' && i > 0 && rest[i - 1].glyph;
    if (isBlank(character.code) || hyphenInWord) atLastBreak = {rest.first(i + 1), inked};
  }
  return {rest, inked};
}

Vec2 limitsOf(const Style& style) {
  return {style.box.x > 0 ? style.box.x * slack : unlimited,
          style.box.y > 0 ? style.box.y * slack : unlimited};
}

/// The rows, in unshrunk units, that the text has when it is shown at `scale`.
Block breakRows(std::span<const Measured> rest, const Style& style, float scale) {
  const float widthLimit = style.wraps ? limitsOf(style).x / scale : unlimited;
  Block block;
  while (!rest.empty()) {
    Row row = firstRow(rest, widthLimit, block.brokeWord);
    row.size = std::ranges::max(row.characters, {}, &Measured::size).size;
    block.extent.x = std::max(block.extent.x, row.width);
    block.extent.y += row.size * lineHeight * (block.rows.empty() ? 1 : style.lineSpacing);
    block.rows.push_back(row);
    rest = rest.subspan(row.characters.size());
  }
  return block;
}

/// The scale, at most 1, at which these rows fit the box.
float roomFor(const Block& block, const Style& style) {
  // The leading around a centred text is empty, and may hang over.
  const float leading = style.alignment.y == 0.5f ? (lineHeight - 1) * block.rows.front().size : 0;
  const Vec2 room = limitsOf(style) / glm::max(block.extent - Vec2{0, leading}, 1e-6f);
  return std::min({room.x, room.y, 1.f});
}

float fittingScale(std::span<const Measured> characters, const Style& style) {
  if (!style.wraps) return roomFor(breakRows(characters, style, 1), style);
  const auto fits = [&](float scale) {
    const Block block = breakRows(characters, style, scale);
    return roomFor(block, style) >= scale && (!block.brokeWord || scale <= wholeWordScale);
  };
  if (fits(1)) return 1;
  constexpr int bisections = 8;
  float fitting = 0.02f;
  float tooLarge = 1;
  for (int i = 0; i < bisections; ++i) {
    const float middle = (fitting + tooLarge) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const Style& style) {
  const std::vector<Measured> measured = measure(fonts, text, style);
  if (measured.empty()) return;
  if (style.shrinks) scale = fittingScale(measured, style);
  const Block block = breakRows(measured, style, scale);
  extent = block.extent * scale;

  characters.reserve(measured.size());
  float bottom = (style.box.y - extent.y) * style.alignment.y + extent.y;
  for (const Row& row : block.rows) {
    const float height = row.size * lineHeight * scale;
    bottom -= height * (characters.empty() ? 1 : style.lineSpacing);
    Vec2 pen{(style.box.x - row.width * scale) * style.alignment.x,
             bottom + (height - fonts.capHeight(style.face) * row.size * scale) / 2};
    for (const Measured& each : row.characters) {
      if (&each != &row.characters.front()) pen.x += each.gap * scale;
      const Rect box{{pen.x, bottom}, {pen.x + each.advance * scale, bottom + height}};
      characters.push_back({each.glyph, pen, each.size * scale, each.color, box});
      pen.x = box.max.x;
    }
  }
}

}  // namespace engine
