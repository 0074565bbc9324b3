/*
 * Makes the basic pieces that screens are put together from. A call completes its `Place` with
 * defaults, creates a child through `group` or `sheet`, adds a component and returns it for
 * further settings. Icons, glyphs and effects all run through `tinted`, and every kind of text
 * through `label`, so a change in either reaches all of them.
 */
#include "scene/kit/Basics.h"

namespace kit {
namespace {

constexpr Vec2 iconSize{120, 120};

// The weights add up to 1, so white gives 1. Yellow gives 0.9 and counts as light, pure green
// gives 0.6 and doesn't. Alpha plays no part.
bool isLight(Color color) { return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.75f; }

// The picture's name also names the node unless `place` has its own. White leaves the picture's
// colours as they are, which is how `icon` uses this.
Image& tinted(Node& parent, std::string_view folder, std::string_view name, Color color, const Place& place) {
  Image& image =
      picture(parent, Sprite{fmt::format("art/{}/{}", folder, name)}, place.orElse(name, iconSize));
  image.color = color;
  return image;
}

Node& lineUp(Node& parent, const Place& place, int columns, float spacing) {
  Node& line = group(parent, place);
  // A side of 0 is fitted to the children, each side by itself. `place` is therefore passed on
  // without `orElse`, which could fill that side in.
  line.add<LayoutGroup>(LayoutGroup::Options{.columns = columns,
                                             .spacing = Vec2{spacing},
                                             .fitWidth = place.size.x == 0,
                                             .fitHeight = place.size.y == 0});
  return line;
}

}  // namespace

Place Place::orElse(std::string_view defaultName, Vec2 defaultSize) const {
  Place completed = *this;
  if (name.empty()) completed.name = defaultName;
  // The sides are filled in separately: {0, 80} with a default of {120, 120} becomes {120, 80}. A
  // side of 0 can't be told from one left out.
  if (size.x == 0) completed.size.x = defaultSize.x;
  if (size.y == 0) completed.size.y = defaultSize.y;
  return completed;
}

Node& group(Node& parent, const Place& place) {
  Node& node = parent.addChild(place.name.empty() ? "group" : place.name);
  node.setAnchors(place.anchor);
  node.pivot = place.pivot;
  node.anchoredPosition = place.at;
  node.sizeDelta = place.size;
  return node;
}

Node& sheet(Node& parent, std::string name, Vec2 margin) {
  Node& node = parent.addChild(std::move(name));
  // A negative margin reaches beyond the parent, as `backdrop` needs.
  node.stretch(margin);
  return node;
}

Node& row(Node& parent, const Place& place, float spacing) { return lineUp(parent, place, 0, spacing); }

Node& column(Node& parent, const Place& place, float spacing) { return lineUp(parent, place, 1, spacing); }

Image& backdrop(Node& parent, Color color) {
  // Screens keep clear of a tall phone's top edge, but their backdrops must not.
  constexpr Vec2 overhang{200, 200};
  auto& image = sheet(parent, "backdrop", -overhang).add<Image>();
  image.color = color;
  image.hitTarget = true;
  return image;
}

Image& shape(Node& parent, Color color, const Place& place, float radius) {
  auto& image = group(parent, place.orElse("shape", Vec2{0})).add<Image>();
  image.color = color;
  image.radius = radius;
  return image;
}

Image& picture(Node& parent, const Sprite& sprite, const Place& place) {
  auto& image = group(parent, place.orElse("picture", iconSize)).add<Image>();
  image.sprite = sprite;
  return image;
}

Sprite iconSprite(std::string_view name) { return Sprite{fmt::format("art/icon/{}", name)}; }

Image& icon(Node& parent, std::string_view name, const Place& place) {
  return tinted(parent, "icon", name, palette::white, place);
}

Image& glyph(Node& parent, std::string_view name, Color color, const Place& place) {
  return tinted(parent, "glyph", name, color, place);
}

Image& effect(Node& parent, std::string_view name, Color color, const Place& place) {
  return tinted(parent, "fx", name, color, place);
}

Text& label(Node& parent, std::string text, const Place& place, const TextStyle& style) {
  auto& added = group(parent, place.orElse("label", Vec2{0})).add<Text>();
  added.text = std::move(text);
  added.fontSize = style.size;
  added.color = style.color;
  added.align = style.align;
  added.font = style.font;
  added.letterSpacing = style.spacing;
  // The drop grows with the letters: size 52 gives 2.6 units. The choice is made once, so a colour
  // set later neither adds nor removes the shadow.
  if (isLight(style.color)) added.shadow = {{0, -style.size * 0.05f}, palette::night.withAlpha(0.3f)};
  return added;
}

// The style is a copy, so the font can be replaced whatever the caller chose. A caller's style
// replaces the whole default, so one without a size gets 52 and not 76.
Text& heading(Node& parent, std::string text, const Place& place, TextStyle style) {
  style.font = Font::Display;
  return label(parent, std::move(text), place, style);
}

Text& wheelLetter(Node& parent, std::string text, const Place& place, const TextStyle& style) {
  // The name is filled in first, so the default inside `label` no longer applies.
  return label(parent, std::move(text), place.orElse("letter", Vec2{0}), style);
}

Text& paragraph(Node& parent, std::string text, const Place& place, const TextStyle& style) {
  // Wrapping needs a width, hence the default of 860. The height stays open.
  Text& added = label(parent, std::move(text), place.orElse("paragraph", {860, 0}), style);
  added.wraps = true;
  return added;
}

Text& nameLabel(Node& parent, const Place& place, const TextStyle& style) {
  constexpr float leastShare = 0.7f;
  Text& added = label(parent, "", place.orElse("name", Vec2{0}), style);
  // A name of size 52 shrinks to 36.4 at the least.
  added.leastSize = style.size * leastShare;
  return added;
}

}  // namespace kit
