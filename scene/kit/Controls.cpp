/*
 * Builds the controls of a scene as small node trees and returns the component that runs each one.
 * The tappable ones go through pressable, which makes the node, its press area and an empty face;
 * the callers then hang their look on that face. A place is completed with a default name and size
 * before parts are sized from it. Slider, text field and scroll view instead wire their parts into
 * the component's own pointers.
 */
#include "scene/kit/Controls.h"

namespace kit {
namespace {

constexpr Vec2 roundButtonSize{150, 150};

// Widens the press area of a small node without changing its look: one that is 40 units lower than
// the smallest target gets 20 more at top and bottom. The clamp at 0 keeps a larger node from
// losing area. The size is read once, here, so the node must already have it.
void takePresses(Node& node) {
  node.add<engine::HitArea>().hitMargin = glm::max((smallestTapTarget - node.sizeDelta) / 2.f, 0.f);
}

Button& glassButton(Node& parent, std::string_view name, const Place& place) {
  Button& added = pressable(parent, place.orElse(name, roundButtonSize));
  glass(*added.face, {.name = "disc", .size = added.node().sizeDelta});
  return added;
}

}  // namespace

Button& pressable(Node& parent, const Place& place) {
  Node& node = group(parent, place.orElse("button", Vec2{smallestTapTarget}));
  takePresses(node);
  auto& added = node.add<Button>();
  added.face = &sheet(node, "face");
  return added;
}

Button& button(Node& parent, std::string text, const Place& place, const ButtonStyle& style) {
  // The name is taken from the text before the text is moved into the caption.
  const Place completed = place.orElse(engine::toLower(text), {560, 160});
  const float height = completed.size.y;
  Button& added = pressable(parent, completed);
  lozenge(*added.face, style.color, {.name = "body", .size = completed.size});

  // At a height of 160 an icon claims 105.6 units: the caption moves 52.8 to the right and gets
  // 358.4 of width instead of 464, so the two do not overlap.
  const float iconRoom = style.icon.empty() ? 0 : height * 0.66f;
  if (iconRoom > 0)
    icon(*added.face, style.icon,
         {.at = {height * 0.62f, 0}, .size = Vec2{iconRoom}, .anchor = anchor::left});
  heading(*added.face, std::move(text),
          {.name = "caption",
           .at = {iconRoom / 2, 0},
           .size = {completed.size.x - height * 0.6f - iconRoom, height}},
          {.size = height * 0.47f, .color = palette::white, .spacing = 1});
  return added;
}

// Needs a button whose face has a child named "caption", as button and link make it; the round
// buttons have none.
Text& captionOf(const Button& button) { return *button.face->find("caption")->get<Text>(); }

Button& link(Node& parent, std::string text, const Place& place, Color color) {
  const Place completed = place.orElse(engine::toLower(text), {440, 100});
  Button& added = pressable(parent, completed);
  label(*added.face, std::move(text), {.name = "caption", .size = completed.size},
        {.size = 46, .color = color});
  return added;
}

Button& iconButton(Node& parent, std::string_view iconName, const Place& place) {
  Button& added = glassButton(parent, iconName, place);
  icon(*added.face, iconName, {.name = "icon", .size = added.node().sizeDelta * 0.7f});
  return added;
}

Button& glyphButton(Node& parent, std::string_view glyphName, const Place& place) {
  Button& added = glassButton(parent, glyphName, place);
  glyph(*added.face, glyphName, palette::white, {.name = "icon", .size = added.node().sizeDelta * 0.54f});
  return added;
}

Button& discButton(Node& parent, std::string_view glyphName, Color color, const Place& place) {
  const Place completed = place.orElse(glyphName, Vec2{smallestTapTarget});
  Button& added = pressable(parent, completed);
  shape(*added.face, color, {.name = "disc", .size = completed.size}).lip = completed.size.y * 0.07f;
  glyph(*added.face, glyphName, palette::white, {.name = "icon", .size = completed.size * 0.52f});
  return added;
}

Button& closeButton(Node& panel) {
  return discButton(panel, "close", palette::red, {.at = {-36, -30}, .anchor = anchor::topRight});
}

Slider& slider(Node& parent, const Place& place, Color color) {
  constexpr float thickness = 34;
  Node& node = group(parent, place.orElse("slider", {520, smallestTapTarget}));
  // A knob centred on either end sticks out by 39 units, half its width, and can still be grabbed
  // there.
  node.add<engine::HitArea>().hitMargin = {40, 0};
  const auto strip = [&node](std::string name, Color stripColor) -> Node& {
    Node& added =
        shape(node, stripColor, {.name = std::move(name), .size = {0, thickness}, .anchor = anchor::left})
            .node();
    // With no width of its own, the strip spans from its left anchor to this right one and so
    // follows the slider's width.
    added.anchorMax.x = 1;
    return added;
  };
  auto& added = node.add<Slider>();
  strip("groove", palette::groove);
  added.filled = &strip("filled", color);
  Image& knob = shape(node, palette::white, {.name = "knob", .size = {78, 78}});
  knob.stroke = {9, color};
  knob.shadow = {10, {0, -5}, palette::night.withAlpha(0.25f)};
  added.knob = &knob.node();
  return added;
}

TextInput& textField(Node& parent, std::string placeholder, const Place& place) {
  const Place completed = place.orElse("field", {720, 130});
  const Vec2 inside = completed.size - Vec2{80, 20};
  Image& box = card(parent, completed, palette::white);
  box.stroke = {5, palette::groove};
  box.hitTarget = true;
  auto& field = box.node().add<TextInput>();
  field.placeholder = &label(box.node(), std::move(placeholder), {.name = "placeholder", .size = inside},
                             {.color = palette::slate})
                           .node();
  field.label = &label(box.node(), "", {.name = "typed", .size = inside}, {.size = 60});
  // As a child of the typed text, the caret moves and hides with it.
  field.caret = &shape(field.label->node(), palette::violet, {.name = "caret", .size = {6, 70}}).node();
  return field;
}

ScrollView& scrollView(Node& parent, const Place& place) {
  Node& node = group(parent, place.orElse("scroll", Vec2{0}));
  node.clips = true;
  node.add<engine::HitArea>();
  auto& view = node.add<ScrollView>();
  // With anchorMax.x at 1 the content spans the whole top edge, so its width follows the view.
  view.content = &group(node, {.name = "content", .anchor = anchor::topLeft, .pivot = anchor::top});
  view.content->anchorMax.x = 1;
  return view;
}

ListView& list(Node& parent, const Place& place, float spacing) {
  // The place is completed here first, so that the name "list" wins over the "scroll" of
  // scrollView.
  auto& added = scrollView(parent, place.orElse("list", Vec2{0})).node().add<ListView>();
  added.spacing = spacing;
  return added;
}

}  // namespace kit
