#pragma once

#include "scene/kit/Basics.h"

namespace kit {

/// The cream slab that dialogs are made of.
Image& panel(Node& parent, const Place& place);
/// A flat field on a panel.
Image& card(Node& parent, const Place& place, Color color = palette::lilac);
/// A thick, shiny pill: the body of a button or a title.
Image& lozenge(Node& parent, Color color, const Place& place);
/// A title on a lozenge.
Text& ribbon(Node& parent, std::string title, const Place& place, Color color = palette::violet);
/// A dark, see-through disc or pill with a light rim, for use on a landscape.
Image& glass(Node& parent, const Place& place);

/// A small sign and its text; switch it by its node.
struct Tag {
  Node& node;
  Text& text;
};
/// A count or a "!" on the upper right of a round button.
Tag badge(Node& parent, std::string text, Color color = palette::red);
/// A dark pill below a round button, with a coin unless `iconName` is empty.
Tag priceTag(Node& parent, std::string text, std::string_view iconName = "coin");
/// An icon with its amount below it, as rewards are shown.
Tag reward(Node& parent, std::string_view iconName, std::string amount, const Place& place,
           Color textColor = palette::ink);

/// A groove with a bar in it. Returns the bar: set its `fillAmount`.
Image& bar(Node& parent, const Place& place, Color color = palette::green, Color groove = palette::groove);

}  // namespace kit
