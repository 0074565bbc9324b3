#pragma once

#include "scene/kit/Panels.h"

namespace kit {

/// A button with no look of its own: put the look under its `face`, which gives when pressed. Clips may
/// move and scale the button's node, but not the face.
Button& pressable(Node& parent, const Place& place);

struct ButtonStyle {
  Color color = palette::green;
  std::string icon = {};  ///< Shown before the text.
};
/// A chunky button, named after its text in lower case unless the place names it.
Button& button(Node& parent, std::string text, const Place& place, const ButtonStyle& style = {});
/// The text of a `button`.
Text& captionOf(const Button& button);
/// Plain text that can be tapped.
Button& link(Node& parent, std::string text, const Place& place, Color color = palette::violet);
/// An icon, or a white glyph, on a glass disc. Badges and price tags go under its `face`.
Button& iconButton(Node& parent, std::string_view iconName, const Place& place);
Button& glyphButton(Node& parent, std::string_view glyphName, const Place& place);
/// A white glyph on a solid disc, for panels.
Button& discButton(Node& parent, std::string_view glyphName, Color color, const Place& place);
/// The red cross on a panel's upper right corner, named "close".
Button& closeButton(Node& panel);

Slider& slider(Node& parent, const Place& place, Color color = palette::green);
TextInput& textField(Node& parent, std::string placeholder, const Place& place);
/// A clipped view whose `content` hangs from its top; give the content its height.
ScrollView& scrollView(Node& parent, const Place& place);
/// A scroll view with a recycling list on it.
ListView& list(Node& parent, const Place& place, float spacing = 0);

}  // namespace kit
