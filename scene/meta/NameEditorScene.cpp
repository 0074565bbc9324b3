/*
 * Builds the profile dialog: a name field with a warning line, a scrolling grid of pictures and a
 * confirm button. The grid gets one cell for each entry of control.avatarIcons, so those must be
 * loaded before this runs.
 */
#include "meta/profile/AvatarItem.h"
#include "meta/profile/UIAvatar.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

AvatarItem& avatarCell(Node& grid, int id, const Sprite& avatar) {
  Button& cell = pressable(grid, {.name = fmt::format("avatar{}", id), .size = {200, 200}});
  picture(*cell.face, avatar, {.size = {176, 176}});
  // Has no fill, so the picture shows through. The tick is its child, so toggling selectedCircle
  // switches both.
  Image& ring = shape(*cell.face, Color::white(0), {.name = "chosen", .size = {204, 204}});
  ring.stroke = {12, palette::green};
  Node& tick =
      shape(ring.node(), palette::green, {.at = {-26, 26}, .size = {68, 68}, .anchor = anchor::bottomRight})
          .node();
  glyph(tick, "check", palette::white, {.size = {42, 42}});

  auto& item = cell.node().add<AvatarItem>();
  item._id = id;
  item.selfBtn = &cell;
  item.selectedCircle = &ring.node();
  return item;
}

}  // namespace

void buildNameEditor(const Stage& stage, UIControl& control) {
  const auto frame = dialog<UIAvatar>(stage.layer(Layer::Prompts),
                                      {.name = "nameEditor", .title = "WHO ARE YOU?", .size = {1080, 1600}});
  UIAvatar& editor = frame.dialog;
  editor.nameInput = &textField(frame.panel, "Type your name",
                                {.name = "name", .at = {0, -200}, .size = {860, 0}, .anchor = anchor::top});
  editor.nameInput->characterLimit = UIAvatar::longestName;
  glyph(editor.nameInput->node(), "pencil", palette::violet,
        {.at = {-56, 0}, .size = {56, 56}, .anchor = anchor::right});
  // Ends the text before the pencil, which covers the stretch from 776 to 832 of the 860 wide
  // field.
  editor.nameInput->label->node().sizeDelta.x = 660;
  editor.nameWarningTxt = &label(frame.panel, "", {"warning", {0, -310}, {960, 60}, anchor::top},
                                 {.size = 40, .color = palette::red.darker(0.15f)});

  Node& field =
      card(frame.panel, {.at = {0, -360}, .size = {960, 950}, .anchor = anchor::top, .pivot = anchor::top})
          .node();
  editor.scroll = &scrollView(field, {.size = field.sizeDelta});
  Node& grid = *editor.scroll->content;
  // Four cells of 200 and three gaps of 26 make 878, which fits the card's 960. A fifth column
  // would not. fitHeight lets the content grow with its rows, so that it can scroll.
  grid.add<LayoutGroup>(LayoutGroup::Options{
      .columns = 4, .spacing = {26, 26}, .padding = {.top = 36, .bottom = 36}, .fitHeight = true});
  // childCount is read before the new cell is added, so ids run 0, 1, 2 and match the index in
  // both avatarIcons and avatarItems. Any other child put into the grid first would shift them.
  for (const Sprite& avatar : control.avatarIcons)
    editor.avatarItems.push_back(&avatarCell(grid, grid.childCount(), avatar));

  editor.btnConfirm = &button(frame.panel, "CONFIRM", {.at = {0, 150}, .anchor = anchor::bottom});
  editor.btnClose = &closeButton(frame.panel);
  control.uIAvatar = &editor;
}
