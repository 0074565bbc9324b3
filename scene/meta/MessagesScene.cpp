/*
 * Builds five message dialogs on one layer and stores each in UIControl: the network notice, the
 * three steps of deleting data, and the restore choice. The first four share a layout: message
 * makes the panel and its text, and warning adds a red bin above it for the deletion steps. The
 * restore dialog calls dialog directly, because it needs room for two cards side by side. Texts
 * that depend on the situation start empty and are reached through the pointers set here.
 */
#include "meta/settings/UIDeleteConfirm.h"
#include "meta/settings/UIDeleteConfirmDeleteData.h"
#include "meta/settings/UIDeleteConfirmYES.h"
#include "meta/settings/UINet.h"
#include "online/cloud/UIRestoreConfirm.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr Vec2 emblemAt{0, 230};
constexpr Vec2 emblemSize{240, 240};
const Place mainButton{.at = {0, -340}};

// Holds references to parts that live in the node tree, so returning it by value copies no part,
// and the names bound from it act on the real dialog.
template <class T>
struct Message {
  T& dialog;
  Node& panel;
  Text& text;
};

/// A dialog with room for an emblem above its text, and for buttons below it.
template <class T>
Message<T> message(Node& layer, DialogStyle style, std::string text) {
  // Replaces any size the caller put in the style, since the emblem, text and button positions are
  // made for this one.
  style.size = {1060, 960};
  const auto made = dialog<T>(layer, style);
  return {made.dialog, made.panel,
          paragraph(made.panel, std::move(text), {.name = "text", .at = {0, -70}, .size = {900, 290}})};
}

template <class T>
Message<T> warning(Node& layer, std::string name, std::string title, std::string text) {
  // The empty string passed by the countdown is fine here: the text node is made all the same and
  // can be filled later.
  const auto made = message<T>(
      layer, {.name = std::move(name), .title = std::move(title), .color = palette::red}, std::move(text));
  Node& disc = shape(made.panel, palette::red.lighter(0.82f), {.at = emblemAt, .size = emblemSize}).node();
  glyph(disc, "trash", palette::red, {.size = {150, 150}});
  return made;
}

UINet& buildNet(Node& layer) {
  auto [net, panel, text] =
      message<UINet>(layer, {.name = "net", .title = "OOPS", .color = palette::blue}, "");
  // Larger than the usual emblem (320 against 240) and lowered by 20, to y 210, so it gets its own
  // size and place instead of emblemSize.
  Node& cloud = icon(panel, "cloud", {.at = emblemAt - Vec2{0, 20}, .size = {320, 320}}).node();
  // Overrides the corner position that badge chose, to fit the cloud's outline.
  badge(cloud, "!").node.anchoredPosition = {-60, -90};
  repeat(cloud, bob(cloud));
  text.fontSize = 58;
  net.information = &text;
  net.btnClose = &button(panel, "OK", mainButton);
  return net;
}

UIDeleteConfirm& buildFirstConfirmation(Node& layer) {
  auto [confirm, panel, text] = warning<UIDeleteConfirm>(
      layer, "deleteConfirm", "DELETE DATA?",
      "This erases the levels, coins, purchases and settings stored on this device.\n"
      "After YES there is no way back.");
  // At 240 to either side and 440 wide, the two buttons leave a gap of 40 and span 920 of the
  // panel's 1060.
  confirm.BtnBack = &button(panel, "BACK", {.at = {-240, mainButton.at.y}, .size = {440, 150}});
  confirm.btnYes = &button(panel, "YES", {.at = {240, mainButton.at.y}, .size = {440, 150}}, {palette::red});
  confirm.btnClose = &closeButton(panel);
  return confirm;
}

UIDeleteConfirmYES& buildSecondConfirmation(Node& layer) {
  auto [confirm, panel, text] = warning<UIDeleteConfirmYES>(
      layer, "deleteNotice", "ONE MORE STEP",
      "The game will now erase its data and close. It will begin afresh the next time you start it.");
  confirm.btnOK = &button(panel, "OK", mainButton, {palette::red});
  // It leads on as well, so it must not look like a way out: it is the bin itself.
  confirm.btnBack = &pressable(panel, {.name = "bin", .at = emblemAt, .size = emblemSize});
  return confirm;
}

UIDeleteConfirmDeleteData& buildCountdown(Node& layer) {
  auto [countdown, panel, text] = warning<UIDeleteConfirmDeleteData>(layer, "deleteCountdown", "GOODBYE", "");
  // Lets the text that is later written to info style parts of itself with tags.
  text.markup = true;
  countdown.info = &text;
  countdown.btnExit = &button(panel, "EXIT", mainButton, {palette::red});
  return countdown;
}

/// One side of the choice: whose progress, and how far it goes.
Text& progressCard(Node& panel, std::string name, std::string title, float x, Color color) {
  // Used at x -236 and 236: with a width of 460 the cards leave a gap of 12 and stay 64 away from
  // the panel's sides.
  Node& side = card(panel, {.name = std::move(name), .at = {x, 20}, .size = {460, 520}}, color).node();
  heading(side, std::move(title), {.at = {0, 200}, .size = {380, 80}}, {.size = 56, .color = palette::brown});
  return paragraph(side, "", {.name = "progress", .at = {0, -40}, .size = {430, 380}},
                   {.size = 40, .color = palette::ink});
}

UIRestoreConfirm& buildRestoreConfirmation(Node& layer) {
  // The third part that dialog returns is the title, not a body text as in Message, so the body
  // paragraphs are made here.
  auto [confirm, panel, title] = dialog<UIRestoreConfirm>(
      layer, {.name = "restoreConfirm", .title = "RESTORE?", .size = {1060, 1300}, .color = palette::blue});
  confirm.changeTxt = &paragraph(panel, "", {.name = "text", .at = {0, 420}, .size = {900, 170}});
  confirm.backupTxt = &progressCard(panel, "backup", "BACKUP", -236, palette::sand);
  confirm.deviceTxt = &progressCard(panel, "device", "THIS DEVICE", 236, palette::lilac);
  paragraph(panel, "What you bought since the backup stays yours.",
            {.name = "purchases", .at = {0, -310}, .size = {900, 90}}, {.size = 42, .color = palette::muted});
  confirm.btnKeep = &button(panel, "KEEP MINE", {.name = "keep", .at = {-240, -470}, .size = {440, 150}});
  confirm.btnRestore =
      &button(panel, "RESTORE", {.name = "restore", .at = {240, -470}, .size = {440, 150}}, {palette::red});
  confirm.btnClose = &closeButton(panel);
  return confirm;
}

}  // namespace

// The dialogs share a layer, so one built later lies above those built before it.
void buildMessages(const Stage& stage, UIControl& control) {
  Node& layer = stage.layer(Layer::Messages);
  control.uINet = &buildNet(layer);
  control.uIDeleteConfirm = &buildFirstConfirmation(layer);
  control.uIDeleteConfirmYes = &buildSecondConfirmation(layer);
  control.uIDeleteConfirmDeleteData = &buildCountdown(layer);
  control.uIRestoreConfirm = &buildRestoreConfirmation(layer);
}
