/*
 * Spells the game's name in tilted tiles and sets a wave going through them. Each tile adds its
 * own delayed bob to one shared clip, which a single animator on the holder repeats, so the
 * letters cannot drift apart. Details of a tile are fractions of its height.
 */
#include "scene/kit/Logo.h"

#include "scene/kit/Motion.h"

namespace kit {

Text& letterTile(Node& parent, char letter, const Place& place, Color tile, Color ink) {
  const float side = place.size.y;
  Image& body = shape(parent, tile, place.orElse("tile", Vec2{0}), side * 0.18f);
  body.lip = side * 0.08f;
  body.shadow = {side * 0.12f, {0, -side * 0.1f}, palette::night.withAlpha(0.22f)};
  return heading(body.node(), std::string(1, letter), {.name = "letter"},
                 {.size = side * 0.8f, .color = ink});
}

Node& logo(Node& parent, const Place& place) {
  constexpr std::string_view name = "LEXMARROW";
  constexpr int accentedLetters = 3;
  constexpr float pitch = 132;
  constexpr Color indigo = Color::hex(0x35309A);

  Node& holder = group(parent, place.orElse("logo", {1200, 200}));
  Clip wave;
  for (int i = 0; i < std::ssize(name); ++i) {
    const auto position = static_cast<float>(i);
    const float side = i % 2 == 0 ? -1 : 1;
    // Nine letters put the first tile at x = -528 and the last at 528.
    const Place spot{.at = {(position - (name.size() - 1) / 2.f) * pitch, side * 13}, .size = {122, 126}};
    Node& tile =
        *letterTile(holder, name[i], spot, palette::cream, i < accentedLetters ? palette::pink : indigo)
             .node()
             .parent();
    tile.rotation.z = -3 * side;
    // The last tile starts at 0.84 and lands at 1.34; the rest of the 4.5 seconds is still.
    wave.add(bob(tile, 30, 0.5f), 0.2f + position * 0.08f);
  }
  repeat(holder, wave.lasting(4.5f));
  return holder;
}

}  // namespace kit
