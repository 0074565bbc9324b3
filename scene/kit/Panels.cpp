/*
 * Draws the surfaces and small signs that other parts of a scene are built from. Shapes get depth
 * from a lip, a shadow and a gradient; lozenge and bar share one glossy paint. Many details are
 * fractions of the height, so ribbon, reward and bar complete the place before they compute, while
 * lozenge expects a complete one. Functions that make several nodes return the part that callers
 * change later, such as a text or the filled bar.
 */
#include "scene/kit/Panels.h"

namespace kit {
namespace {

/// Lit from above. The shade leans towards the colour itself, since a grey one would dull it.
void paintGlossy(Image& image, Color color) {
  image.color = color.lighter(0.16f);
  // The shade is opaque, so a see-through colour brings in its alpha through image.color alone.
  image.gradient = Image::Gradient{palette::white, color.withAlpha(1).lighter(0.55f)};
}

}  // namespace

Image& panel(Node& parent, const Place& place) {
  Image& slab = shape(parent, palette::cream, place.orElse("panel", Vec2{0}), 64);
  slab.lip = 16;
  slab.shadow = {50, {0, -24}, palette::night.withAlpha(0.35f)};
  slab.hitTarget = true;
  return slab;
}

Image& card(Node& parent, const Place& place, Color color) {
  return shape(parent, color, place.orElse("card", Vec2{0}), 40);
}

Image& lozenge(Node& parent, Color color, const Place& place) {
  const float height = place.size.y;
  Image& body = shape(parent, color, place);
  paintGlossy(body, color);
  body.lip = height * 0.08f;
  body.shadow = {height * 0.12f, {0, -height * 0.08f}, palette::night.withAlpha(0.22f)};

  Image& shine = shape(body.node(), palette::white, {.name = "shine"});
  shine.gradient = Image::Gradient{Color::white(0.34f), Color::white(0.08f)};
  shine.node().stretch();
  // These measure from the edges that stretch has just set, so they must follow it. On a body 160
  // high the shine runs from 89.6 above the bottom to 12.8 below the top, a strip of 57.6 in the
  // upper half.
  shine.node().setOffsets({height * 0.26f, height * 0.56f}, {-height * 0.26f, -height * 0.08f});
  return body;
}

Text& ribbon(Node& parent, std::string title, const Place& place, Color color) {
  const Place completed = place.orElse("ribbon", {660, 160});
  Node& body = lozenge(parent, color, completed).node();
  return heading(body, std::move(title), {.name = "title", .size = completed.size - Vec2{110, 20}},
                 {.size = completed.size.y * 0.54f, .color = palette::white, .spacing = 2});
}

Image& glass(Node& parent, const Place& place) {
  Image& disc = shape(parent, palette::glass, place);
  disc.stroke = {4, Color::white(0.6f)};
  return disc;
}

Tag badge(Node& parent, std::string text, Color color) {
  Image& disc =
      shape(parent, color, {.name = "badge", .at = {-16, -16}, .size = {68, 68}, .anchor = anchor::topRight});
  disc.stroke = {5, palette::white};
  return {disc.node(),
          label(disc.node(), std::move(text), {.size = {48, 56}}, {.size = 40, .color = palette::white})};
}

Tag priceTag(Node& parent, std::string text, std::string_view iconName) {
  Node& pill = shape(parent, palette::night.withAlpha(0.9f),
                     {.name = "price", .at = {0, -6}, .size = {164, 58}, .anchor = anchor::bottom})
                   .node();
  // The icon narrows the text from 138 to 94 and shifts it by 22, so its right edge stays 69 from
  // the centre.
  const float iconRoom = iconName.empty() ? 0 : 44;
  if (!iconName.empty()) icon(pill, iconName, {.at = {30, 0}, .size = {46, 46}, .anchor = anchor::left});
  return {pill, label(pill, std::move(text), {.at = {iconRoom / 2, 0}, .size = {138 - iconRoom, 52}},
                      {.size = 38, .color = palette::white})};
}

Tag reward(Node& parent, std::string_view iconName, std::string amount, const Place& place, Color textColor) {
  const Place completed = place.orElse(iconName, {200, 240});
  const float textHeight = completed.size.y * 0.28f;
  // A place of 200 by 240 gives 67.2 to the text and a square of 172.8 to the icon. The width
  // plays no part, so a narrow place lets the icon stick out.
  const float side = completed.size.y - textHeight;
  Node& holder = group(parent, completed);
  icon(holder, iconName, {.name = "icon", .size = {side, side}, .anchor = anchor::top, .pivot = anchor::top});
  return {holder, label(holder, std::move(amount),
                        {.name = "amount",
                         .size = {completed.size.x, textHeight},
                         .anchor = anchor::bottom,
                         .pivot = anchor::bottom},
                        {.size = textHeight * 0.8f, .color = textColor})};
}

Image& bar(Node& parent, const Place& place, Color color, Color groove) {
  const Place completed = place.orElse("bar", {800, 56});
  Node& track = shape(parent, groove, completed).node();
  Image& filled = shape(track, color, {.name = "filled"});
  // At a height of 56 the bar lies 6.72 inside the groove on every side.
  filled.node().stretch(Vec2{completed.size.y * 0.12f});
  paintGlossy(filled, color);
  return filled;
}

}  // namespace kit
