/*
 * Builds a small settings dialog for trying out ads, and the pencil button that opens it. The two
 * switches, the text field and the buttons to save and reset are handed to DevToolkit, which gives
 * them their meaning; only the opener is wired up here.
 */
#include "scene/kit/Kit.h"
#include "scene/sdk/SdkScene.h"
#include "sdk/DevToolkit.h"

using namespace kit;

namespace {

// The whole row takes the tap, and the box at its end is only drawn. The tick inside is the
// toggle's `onLook`. Rows are 140 high, so a step of 160 in `y` leaves a gap of 20.
Toggle& checkRow(Node& panel, std::string name, std::string caption, float y) {
  Image& row = card(panel, {.name = std::move(name), .at = {0, y}, .size = {880, 140}});
  row.hitTarget = true;
  label(row.node(), std::move(caption), {.at = {-60, 0}, .size = {660, 80}}, {.align = Align::Left});
  Image& box = shape(row.node(), palette::white, {.at = {350, 0}, .size = {88, 88}}, 22);
  box.stroke = {5, palette::groove};
  auto& toggle = row.node().add<Toggle>();
  toggle.onLook = &glyph(box.node(), "check", palette::green, {.size = {60, 60}}).node();
  return toggle;
}

}  // namespace

void buildDevToolkit(Node& parent) {
  Button& opener = discButton(parent, "pencil", palette::slate,
                              {.name = "adTools", .at = {0, -40}, .size = {64, 64}, .anchor = anchor::top});
  auto [toolkit, panel, title] = dialog<DevToolkit>(
      parent, {.name = "adToolkit", .title = "AD TOOLKIT", .size = {1020, 1140}, .color = palette::slate});
  toolkit.tgForTest = &checkRow(panel, "testAds", "Sample ad units", 370);
  toolkit.tgAdmobBidding = &checkRow(panel, "testBidding", "Bidding test", 210);
  toolkit.inputHash = &textField(panel, "Test device hash", {.at = {0, 45}, .size = {880, 130}});
  label(panel, "Changes take effect at the next start.", {.at = {0, -90}, .size = {880, 60}},
        {.size = 42, .color = palette::muted});
  toolkit.btnCommit = &button(panel, "SAVE", {.at = {0, -250}});
  toolkit.btnClear = &link(panel, "Reset consent and quit",
                           {.name = "reset", .at = {0, -440}, .size = {700, 100}}, palette::red);
  // The capture names the node itself, since `toolkit` is a structured binding local to this
  // function.
  opener.onClick.add([&node = toolkit.node()] { node.setActive(true); });
}
