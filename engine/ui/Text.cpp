#include "engine/ui/Text.h"

#include "engine/core/World.h"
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

/// A layout that is made again only when its text or style changes.
class KeptLayout {
 public:
  const TextLayout& of(const std::string& text, const TextLayout::Style& style) {
    if (text != text_ || style != style_) {
      layout_ = TextLayout(world().fonts(), text, style);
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
