#include "engine/ui/Text.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/draw/Markup.h"
#include "engine/draw/Painter.h"
#include "engine/draw/TextLayout.h"

namespace engine {
namespace {

TextLayout::Style styleOf(const Text& text, Vec2 box) {
  const float left = text.align == Align::Left ? 0 : text.align == Align::Centre ? 0.5f : 1;
  const float below = text.verticalAlign == VerticalAlign::Bottom   ? 0
                      : text.verticalAlign == VerticalAlign::Middle ? 0.5f
                                                                    : 1;
  return {.face = text.font == Font::Display ? Face::Display : Face::Body,
          .size = text.fontSize,
          .box = box,
          .alignment = {left, below},
          .lineSpacing = text.lineSpacing,
          .letterSpacing = text.letterSpacing,
          .wraps = text.wraps,
          .shrinks = text.shrinks,
          .markup = text.markup,
          .leastSize = text.leastSize};
}

/// The row of each character, counted from the top, and the number of rows.
std::pair<std::vector<int>, int> rowsOf(const TextLayout& layout) {
  std::vector<int> rows;
  int row = -1;
  for (std::size_t i = 0; i < layout.characters.size(); ++i) {
    if (i == 0 || layout.characters[i].box.min.y != layout.characters[i - 1].box.min.y) ++row;
    rows.push_back(row);
  }
  return {rows, row + 1};
}

/// How many paragraphs that wrap end on a row of one word alone, which reads as if it had been left behind.
int wordsLeftAlone(const std::string& text, const TextLayout::Style& style, const TextLayout& layout) {
  std::u32string codes;
  for (const StyledCharacter& each : styledCharacters(text, style.size, style.markup)) codes += each.code;
  if (codes.size() != layout.characters.size()) return 0;
  int alone = 0;
  const auto [rows, count] = rowsOf(layout);
  std::size_t begin = 0;
  for (std::size_t end = 0; end <= codes.size(); ++end) {
    if (end < codes.size() && codes[end] != U'\n') continue;
    if (end > begin && rows[end - 1] != rows[begin]) {
      int words = 0;
      for (std::size_t i = end; i-- > begin && rows[i] == rows[end - 1];)
        if (codes[i] != U' ' && (i == begin || codes[i - 1] == U' ')) ++words;
      if (words == 1) ++alone;
    }
    begin = end + 1;
  }
  return alone;
}

/// Wrapped text takes a narrower box where that gives the last words of its paragraphs company, or more of
/// them, at the same size and in as many rows; else it stays as it is.
TextLayout laidOut(const std::string& text, const TextLayout::Style& style) {
  TextLayout best(world().fonts(), text, style);
  int fewest = style.wraps && style.box.x > 0 ? wordsLeftAlone(text, style, best) : 0;
  if (fewest == 0) return best;
  const int rows = rowsOf(best).second;
  float bestWidth = style.box.x;
  for (float share = 0.97f; share > 0.5f && fewest > 0; share -= 0.03f) {
    TextLayout::Style narrower = style;
    narrower.box.x = style.box.x * share;
    TextLayout tried(world().fonts(), text, narrower);
    if (tried.scale != best.scale || rowsOf(tried).second != rows) continue;
    const int alone = wordsLeftAlone(text, style, tried);
    if (alone >= fewest) continue;
    fewest = alone;
    best = std::move(tried);
    bestWidth = narrower.box.x;
  }
  // Moved back into the whole box, so that it keeps its alignment there.
  const Vec2 shift{(style.box.x - bestWidth) * style.alignment.x, 0};
  for (TextLayout::Character& each : best.characters) each.box = {each.box.min + shift, each.box.max + shift};
  for (TextLayout::PlacedGlyph& each : best.glyphs) each.pen += shift;
  return best;
}

/// A layout that is made again only when its text or style changes.
class KeptLayout {
 public:
  const TextLayout& of(const std::string& text, const TextLayout::Style& style) {
    if (text != text_ || style != style_) {
      layout_ = laidOut(text, style);
      text_ = text;
      style_ = style;
    }
    return layout_;
  }

 private:
  std::string text_;
  TextLayout::Style style_;
  TextLayout layout_;
};

/// All the letters in one colour, as an outline or a shadow.
void drawSilhouette(Painter& painter, const TextLayout& layout, Vec2 origin, Color color, float growth) {
  if (color.a <= 0) return;
  for (const TextLayout::PlacedGlyph& each : layout.glyphs)
    if (each.glyph.face != Face::Emoji)
      painter.drawGlyph(each.glyph, origin + each.pen, each.size, color, growth);
}

}  // namespace

struct Text::Cache {
  KeptLayout shown;
  KeptLayout unshrunk;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}

Text::~Text() = default;

float Text::widthOf(std::string_view line) const {
  return TextLayout(world().fonts(), line, styleOf(*this, {0, 0})).extent.x;
}

Vec2 Text::preferredSize() const {
  TextLayout::Style style = styleOf(*this, {wraps ? node().size().x : 0, 0});
  style.shrinks = false;
  return cache_->unshrunk.of(text, style).extent;
}

std::vector<Rect> Text::characterBoxes() const {
  const Rect rect = node().rect();
  std::vector<Rect> boxes;
  for (const TextLayout::Character& each : cache_->shown.of(text, styleOf(*this, rect.size())).characters)
    boxes.push_back({rect.min + each.box.min, rect.min + each.box.max});
  return boxes;
}

void Text::draw(Painter& painter, const Rect& rect) {
  if (text.empty() || color.a <= 0) return;
  const TextLayout& layout = cache_->shown.of(text, styleOf(*this, rect.size()));
  if (!painter.shows(rect.grown(layout.extent + fontSize))) return;

  // What lies behind the letters fades sooner than they do, or it would darken them as they turn translucent.
  const Color behind = Color::white(color.a * color.a * painter.alpha());
  const float growth = std::max(outline.width, 0.f) * layout.scale;
  drawSilhouette(painter, layout, rect.min + shadow.offset * layout.scale, shadow.color * behind, growth);
  if (growth > 0) drawSilhouette(painter, layout, rect.min, outline.color * behind, growth);
  for (const TextLayout::PlacedGlyph& each : layout.glyphs) {
    const std::optional<Color> own = each.glyph.face == Face::Emoji ? Color::white() : each.color;
    painter.drawGlyph(each.glyph, rect.min + each.pen, each.size, own ? *own * Color::white(color.a) : color);
  }
}

}  // namespace engine
