#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Engine.h"
#include "scene/kit/Palette.h"

/// The shared look. Each function adds one child to `parent` and returns what a screen needs of it.
namespace kit {

using engine::Align;
using engine::Font;
using engine::VerticalAlign;

/// Points of a parent's rectangle.
namespace anchor {
inline constexpr Vec2 centre{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0}, left{0, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0}, bottomRight{1, 0};
}  // namespace anchor

/// Kept free at the bottom of every screen.
inline constexpr float bannerHeight = 150;
inline constexpr float smallestTapTarget = 120;

/// Where a piece goes: its pivot lies `at` from the parent's `anchor`. A name or a side left out takes the
/// piece's own default.
struct Place {
  std::string name = {};
  Vec2 at{0};
  Vec2 size{0};
  Vec2 anchor = anchor::centre;
  Vec2 pivot = anchor::centre;

  Place orElse(std::string_view defaultName, Vec2 defaultSize) const;
};

Node& group(Node& parent, const Place& place);
/// A group that fills its parent, `margin` inside its edges.
Node& sheet(Node& parent, std::string name, Vec2 margin = Vec2{0});
/// A group that lines its children up side by side, or one below the other, around its centre.
Node& row(Node& parent, const Place& place, float spacing);
Node& column(Node& parent, const Place& place, float spacing);
/// Takes every press on the screen that nothing in front of it takes, and dims what lies behind.
Image& backdrop(Node& parent, Color color = palette::night.withAlpha(0.72f));

/// Switches a piece off and hands it on: `screen.mask = &hidden(kit::sheet(...))`.
template <class Piece>
Piece& hidden(Piece& piece) {
  piece.setActive(false);
  return piece;
}

Image& shape(Node& parent, Color color, const Place& place, float radius = Image::round);
Image& picture(Node& parent, const Sprite& sprite, const Place& place);
/// Pictures of "art/icon/", and the white ones of "art/glyph/" and "art/fx/", which take a colour.
Sprite iconSprite(std::string_view name);
Image& icon(Node& parent, std::string_view name, const Place& place);
Image& glyph(Node& parent, std::string_view name, Color color, const Place& place);
Image& effect(Node& parent, std::string_view name, Color color, const Place& place);

struct TextStyle {
  float size = 52;
  Color color = palette::ink;
  Align align = Align::Centre;
  Font font = Font::Body;
  float spacing = 0;
};

/// Text shrinks to fit the size of its place. Light text gets a shadow, so that it reads on any picture.
Text& label(Node& parent, std::string text, const Place& place, const TextStyle& style = {});
/// A label in the display font.
Text& heading(Node& parent, std::string text, const Place& place, TextStyle style = {.size = 76});
/// A letter on a wheel, in the body font.
Text& wheelLetter(Node& parent, std::string text, const Place& place, const TextStyle& style = {});
/// A label that wraps.
Text& paragraph(Node& parent, std::string text, const Place& place, const TextStyle& style = {});
/// A label for a player's name, which may come from anywhere. A name too long for its place shrinks only so
/// far that it still reads well, and is cut there with an ellipsis.
Text& nameLabel(Node& parent, const Place& place, const TextStyle& style = {});

}  // namespace kit
