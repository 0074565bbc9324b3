#include "engine/draw/TextLayout.h"

#include <limits>
#include <span>
#include <utility>

#include "engine/draw/Bidi.h"
#include "engine/draw/Markup.h"
#include "engine/draw/Typeface.h"

namespace engine {
namespace {

using Style = TextLayout::Style;

constexpr float lineHeight = 1.2f;
constexpr float unlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit a box of its own measured size in spite of rounding.
constexpr float slack = 1.0001f;
/// A long word is shrunk down to this scale before it is broken.
constexpr float wholeWordScale = 0.5f;
constexpr char32_t ellipsis = 0x2026;

/// A glyph of a cluster, in ems from the pen where the cluster begins.
struct ClusterGlyph {
  Glyph glyph;
  Vec2 at{0};
};

struct Measured : StyledCharacter {
  /// Those of the cluster that the character begins, left to right. None for a blank, nor within a cluster.
  std::vector<ClusterGlyph> glyphs;
  float advance = 0;
  float gap = 0;  ///< Kerning and letter spacing before it, unless it begins a line.
  std::uint8_t level = 0;
  std::uint8_t paragraphLevel = 0;
  bool continues = false;  ///< Shaped into the cluster of a character before it.

  bool inked() const { return !glyphs.empty(); }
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

bool within(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

bool isBlank(char32_t code) { return code == U' ' || code == U'\t'; }

/// Line feeds and other control characters, which no face shapes.
bool isControl(char32_t code) { return code < U' ' && code != U'\t'; }

/// Joiners, direction marks, variation selectors and tags, which shaping hides or folds into their base.
bool isIgnorable(char32_t code) {
  return within(code, 0x200B, 0x200F) || within(code, 0x202A, 0x202E) || within(code, 0x2060, 0x206F) ||
         within(code, 0xFE00, 0xFE0F) || code == 0xFEFF || within(code, 0xE0000, 0xE0FFF);
}

bool isCombining(char32_t code) {
  return within(code, 0x0300, 0x036F) || within(code, 0x1AB0, 0x1AFF) || within(code, 0x1DC0, 0x1DFF) ||
         within(code, 0x20D0, 0x20FF) || within(code, 0xFE20, 0xFE2F) || within(code, 0x1F3FB, 0x1F3FF);
}

/// The face of each character: that of its base for what belongs to one, none for a control character.
std::vector<std::optional<Glyph>> choose(Fonts& fonts, std::u32string_view codes, Face preferred) {
  std::vector<std::optional<Glyph>> chosen(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t code = codes[i];
    if (isControl(code)) continue;
    const std::optional<Glyph> base = i > 0 ? chosen[i - 1] : std::nullopt;
    if (base && !fonts.isMissing(*base) && (isIgnorable(code) || isCombining(code))) {
      const Glyph own = fonts.glyph(base->face, code);
      if (isIgnorable(code) || own.face == base->face) {
        chosen[i] = Glyph{base->face, own.index};
        continue;
      }
    }
    const bool asEmoji = i + 1 < codes.size() && codes[i + 1] == 0xFE0F;
    chosen[i] = fonts.glyph(preferred, isBlank(code) ? U' ' : code, asEmoji);
  }
  return chosen;
}

void setLevels(std::vector<Measured>& measured, std::u32string_view codes) {
  for (std::size_t start = 0; start < codes.size();) {
    const std::size_t end = std::min(codes.find(U'\n', start), codes.size());
    const std::vector<std::uint8_t> levels = bidiLevels(codes.substr(start, end - start));
    const std::uint8_t paragraph = levels.empty() ? 0 : levels.front() & 1U ? 1 : 0;
    for (std::size_t i = start; i < end; ++i) {
      measured[i].level = levels[i - start];
      measured[i].paragraphLevel = paragraph;
    }
    start = end + 1;
  }
}

/// Shapes characters from `start` to `end`, which share a face and a direction, into their clusters.
void shapeRun(Fonts& fonts, std::u32string_view codes, std::span<Measured> measured, Face face,
              std::size_t start, std::size_t end) {
  const bool rightToLeft = (measured[start].level & 1U) != 0;
  for (std::size_t i = start + 1; i < end; ++i) measured[i].continues = true;
  std::vector<float> pens(end - start, 0);
  for (const ShapedGlyph& shaped : fonts.shape(face, codes, start, end - start, rightToLeft)) {
    Measured& cluster = measured[shaped.cluster];
    cluster.continues = false;
    float& pen = pens[shaped.cluster - start];
    cluster.glyphs.push_back({{face, shaped.index}, Vec2{pen, 0} + shaped.offset});
    pen += shaped.advance;
  }
  // The game's faces draw a letter a cluster: what the font adds to one for the next is kerning before it.
  const bool kernsApart = !rightToLeft && (face == Face::Body || face == Face::Display);
  float kerning = 0;
  for (std::size_t i = start; i < end; ++i) {
    Measured& each = measured[i];
    if (each.continues) continue;
    float ems = pens[i - start];
    each.gap += kerning;
    kerning = 0;
    if (kernsApart && each.glyphs.size() == 1) {
      const float nominal = fonts.advance(each.glyphs.front().glyph);
      kerning = (ems - nominal) * each.size;
      ems = nominal;
    }
    each.advance = ems * each.size;
    if (isBlank(each.code)) each.glyphs.clear();
  }
}

std::vector<Measured> measure(Fonts& fonts, std::span<const StyledCharacter> styled, const Style& style) {
  std::vector<Measured> measured(styled.begin(), styled.end());
  std::u32string codes;
  for (const StyledCharacter& each : styled) codes += isBlank(each.code) ? U' ' : each.code;
  setLevels(measured, codes);
  const std::vector<std::optional<Glyph>> chosen = choose(fonts, codes, style.face);

  for (std::size_t start = 0; start < codes.size();) {
    if (!chosen[start]) {
      ++start;
      continue;
    }
    if (fonts.isMissing(*chosen[start])) {
      measured[start].glyphs = {{*chosen[start]}};
      measured[start].advance = fonts.advance(*chosen[start]) * measured[start].size;
      ++start;
      continue;
    }
    const Face face = chosen[start]->face;
    const auto parity = measured[start].level & 1U;
    std::size_t end = start + 1;
    while (end < codes.size() && chosen[end] && chosen[end]->face == face && !fonts.isMissing(*chosen[end]) &&
           (measured[end].level & 1U) == parity)
      ++end;
    shapeRun(fonts, codes, measured, face, start, end);
    start = end;
  }
  for (Measured& each : measured)
    if (each.inked() || isBlank(each.code)) each.gap += style.letterSpacing;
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
    if (character.inked() && pen > widthLimit && i > 0) {
      if (atLastBreak.width > 0) return atLastBreak;
      brokeWord = true;
      return {rest.first(i), inked};
    }
    if (character.inked() || widthLimit == unlimited) inked = pen;
    const bool hyphenInWord = character.code == U'-' && i > 0 && rest[i - 1].inked();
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

/// The longest beginning of a line, cut between clusters and followed by an ellipsis, that fits at `scale`.
std::vector<Measured> cutToFit(Fonts& fonts, std::vector<Measured> whole,
                               std::span<const StyledCharacter> styled, const Style& style, float scale) {
  const float room = limitsOf(style).x / scale;
  const auto width = [&style](std::span<const Measured> line) {
    Style unwrapped = style;
    unwrapped.wraps = false;
    return breakRows(line, unwrapped, 1).extent.x;
  };
  if (width(whole) <= room) return whole;

  std::vector<std::size_t> cuts;  // Where a cluster begins, blanks before it left out.
  for (std::size_t i = 1; i < whole.size(); ++i)
    if (!whole[i].continues && !isBlank(whole[i - 1].code)) cuts.push_back(i);
  const auto cutAt = [&](std::size_t count) {
    std::vector<StyledCharacter> kept(styled.begin(), styled.begin() + static_cast<std::ptrdiff_t>(count));
    const StyledCharacter& last = kept.empty() ? styled.front() : kept.back();
    kept.push_back({ellipsis, last.size, last.color});
    return measure(fonts, kept, style);
  };
  std::vector<Measured> best = cutAt(0);
  std::size_t fitting = 0;
  std::size_t tooLong = cuts.size();
  while (fitting < tooLong) {  // The cuts are tried by halves: the first `fitting` of them are known to fit.
    const std::size_t middle = (fitting + tooLong + 1) / 2;
    std::vector<Measured> candidate = cutAt(cuts[middle - 1]);
    if (width(candidate) <= room) {
      fitting = middle;
      best = std::move(candidate);
    } else {
      tooLong = middle - 1;
    }
  }
  return best;
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const Style& style) {
  const std::vector<StyledCharacter> styled = styledCharacters(text, style.size, style.markup);
  std::vector<Measured> measured = measure(fonts, styled, style);
  if (measured.empty()) return;
  if (style.shrinks) scale = fittingScale(measured, style);
  if (style.leastSize > 0 && scale * style.size < style.leastSize) {
    scale = std::min(style.leastSize / style.size, 1.f);
    if (!style.wraps) measured = cutToFit(fonts, std::move(measured), styled, style, scale);
  }
  const Block block = breakRows(measured, style, scale);
  extent = block.extent * scale;

  characters.resize(measured.size());
  float bottom = (style.box.y - extent.y) * style.alignment.y + extent.y;
  for (const Row& row : block.rows) {
    const float height = row.size * lineHeight * scale;
    bottom -= height * (row.characters.data() == measured.data() ? 1 : style.lineSpacing);
    const float baseline = bottom + (height - fonts.capHeight(style.face) * row.size * scale) / 2;
    const auto first = static_cast<std::size_t>(row.characters.data() - measured.data());

    // Blanks that end a line stay at its end, whichever way it runs.
    std::vector<std::uint8_t> levels;
    for (const Measured& each : row.characters) levels.push_back(each.level);
    for (std::size_t i = levels.size(); i-- > 0 && !row.characters[i].inked();)
      levels[i] = row.characters[i].paragraphLevel;

    float pen = (style.box.x - row.width * scale) * style.alignment.x;
    bool begins = true;
    for (const std::size_t i : visualOrder(levels)) {
      const Measured& each = row.characters[i];
      if (!std::exchange(begins, false)) pen += each.gap * scale;
      characters[first + i].box = {{pen, bottom}, {pen + each.advance * scale, bottom + height}};
      const float emSize = each.size * scale;
      for (const ClusterGlyph& part : each.glyphs)
        glyphs.push_back({part.glyph, Vec2{pen, baseline} + part.at * emSize, emSize, each.color});
      pen += each.advance * scale;
    }
  }
}

}  // namespace engine
