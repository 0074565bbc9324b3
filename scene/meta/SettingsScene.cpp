/*
 * Builds the settings dialog and stores its controls in a UIOptions, which UIControl points at
 * once everything is in place. buildSettings makes the dialog first, then fills its panel from the
 * top down: two volume rows, the notification row, the cloud card and the links. The row helpers
 * create nodes under the panel; some return pointers for the caller to tie into the options,
 * others write the fields themselves. Each on/off look is a pair of complete nodes lying in the
 * same place, with the "on" node first in the pair.
 */
#include "meta/settings/UIOptions.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

using Switch = UIOptions::Switch;

// The panel is 1080 wide, so a row leaves 50 at each side. The rows are placed 200 apart, which
// leaves a gap of 30 between cards 170 high.
constexpr float rowWidth = 980;
constexpr float rowHeight = 170;
// Measured to the disc's centre from the row's left edge: a disc 124 wide covers 38 to 162, and
// the caption starts at 190.
constexpr Vec2 iconAt{100, 2};
constexpr Vec2 iconSize{124, 124};

/// A glyph on a disc: coloured while on, grey and struck through while off.
Switch iconSwitch(Node& parent, std::string_view glyphName) {
  // Builds one whole disc with its own glyph, so the two looks share nothing and either can be
  // shown without touching the other.
  const auto look = [&](std::string name, Color color) -> Node& {
    Image& disc = shape(parent, color, {.name = std::move(name), .size = iconSize});
    disc.lip = 8;
    glyph(disc.node(), glyphName, palette::white, {.size = iconSize * 0.56f});
    return disc.node();
  };
  Node& on = look("on", palette::violet);
  Node& off = look("off", palette::slate);
  // The bar goes onto the disc after the glyph, so that it crosses over it. At 112 long it stays
  // within the disc's 124, whatever its slant.
  shape(off, palette::red, {.size = {112, 12}}).node().rotation.z = -45;
  return {&on, &off};
}

// `y` runs from the panel's top edge to the row, so it is negative. The caption is pinned by its
// left edge, so a larger `captionWidth` extends it only to the right.
Node& settingRow(Node& panel, std::string name, std::string caption, float y, float captionWidth) {
  Node& row = card(panel, {std::move(name), {0, y}, {rowWidth, rowHeight}, anchor::top}).node();
  heading(row, std::move(caption), {{}, {190, 0}, {captionWidth, 90}, anchor::left, anchor::left},
          {.size = 60, .align = Align::Left});
  return row;
}

// `name` is both the row's node name and the glyph's name, so it has to be one the kit can draw.
// The order of the tuple is the order of the std::tie calls in buildSettings.
std::tuple<Button*, Switch, Slider*> volumeRow(Node& panel, const std::string& name, std::string caption,
                                               float y) {
  Node& row = settingRow(panel, name, std::move(caption), y, 200);
  Button& toggle = pressable(row, {"switch", iconAt, iconSize, anchor::left});
  // The slider is placed from the row's middle: 490 + 190 puts its centre at 680, so it covers 455
  // to 905, clear of a caption that ends at 390.
  return {&toggle, iconSwitch(*toggle.face, name), &slider(row, {.at = {190, 0}, .size = {450, 120}})};
}

// Here the bell only shows the state and cannot be pressed; the track at the right is the button.
// In the volume rows the disc itself is pressed.
void buildNotifications(UIOptions& options, Node& panel) {
  Node& row = settingRow(panel, "notifications", "Notifications", -610, 460);
  options.notificationIcon =
      iconSwitch(group(row, {.name = "bell", .at = iconAt, .anchor = anchor::left}), "bell");
  options.btnNotification = &pressable(row, {"switch", {-160, 0}, {230, 104}, anchor::right});
  // Draws one state of the track on the button's face, so btnNotification must be set before this
  // is called. `side` mirrors it: 1 puts the knob at 63 and the word at -42, -1 the reverse. The
  // knob's edge reaches 63 + 42 = 105 of the track's half width of 115.
  const auto look = [&options](std::string text, Color color, float side) {
    Node& track =
        shape(*options.btnNotification->face, color, {.name = engine::toLower(text), .size = {230, 104}})
            .node();
    shape(track, palette::white, {.at = {side * 63, 0}, .size = {84, 84}});
    // `text` may be moved from here because the node's name was already made from it above.
    heading(track, std::move(text), {.at = {side * -42, 0}}, {.size = 48, .color = palette::white});
    return &track;
  };
  options.notificationLook = {look("ON", palette::green, 1), look("OFF", palette::slate, -1)};
}

// `name` also picks the glyph of the normal look. Both looks have the button's full size, so
// swapping them leaves no edge of the other in view.
std::pair<Button*, Switch> transferButton(Node& parent, std::string_view name, std::string caption, float x) {
  constexpr Vec2 size{430, 136};
  Button& added = pressable(parent, {std::string{name}, {x, -50}, size});
  const auto look = [&](std::string_view glyphName, std::string text, Color color) {
    Node& body = lozenge(*added.face, color, {.name = engine::toLower(text), .size = size}).node();
    glyph(body, glyphName, palette::white, {.at = {76, 0}, .size = {64, 64}, .anchor = anchor::left});
    heading(body, std::move(text), {.at = {38, 0}, .size = {270, 90}}, {.size = 54, .color = palette::white});
    return &body;
  };
  return {&added, {look(name, std::move(caption), palette::blue), look("check", "DONE", palette::green)}};
}

void buildCloud(UIOptions& options, Node& panel) {
  Node& field = card(panel, {"cloud", {0, -880}, {rowWidth, 310}, anchor::top}, palette::sand).node();
  icon(field, "cloud", {.at = {-190, 88}, .size = {96, 96}});
  heading(field, "Cloud Backup", {.at = {50, 86}}, {.size = 60, .color = palette::brown});
  // At 232 either side of the middle, buttons 430 wide leave 34 between them and 43 to the card's
  // edges.
  std::tie(options.btnUpLoad, options.upLoadLook) = transferButton(field, "upload", "BACK UP", -232);
  std::tie(options.btnDownLoad, options.downLoadLook) = transferButton(field, "download", "RESTORE", 232);

  // It covers only the cloud buttons: a transfer that hangs must not trap the player.
  Image& cover = card(field, {.name = "transfer", .size = {rowWidth, 310}}, palette::ink);
  // Makes the cover take the touches that would otherwise reach the two buttons beneath it.
  cover.hitTarget = true;
  // The cover and each status line are hidden separately: showing the cover alone gives a spinner
  // without words, so one line has to be shown as well.
  options.processObj = &hidden(cover.node());
  Node& spinner = glyph(cover.node(), "refresh", palette::white, {.at = {0, 52}, .size = {110, 110}}).node();
  // One full turn at constant speed ends at the angle where it began, so the loop has no visible
  // seam.
  repeat(spinner, Clip{}.rotate(spinner, {{0, 0}, {1.1f, -360, Ease::Linear}}));
  // Both lines are placed at the same spot, so only one of them can be read at a time.
  const auto status = [&cover](std::string text) {
    return &hidden(label(cover.node(), std::move(text), {.at = {0, -72}}, {.color = palette::white}).node());
  };
  options.uplaodingObj = status("Uploading...");
  options.downloadObj = status("Downloading...");
}

void buildLinks(UIOptions& options, Node& panel) {
  // Hangs an item from the panel's top edge, like the cards above. The two links leave the size at
  // its default.
  const auto at = [](std::string name, float x, float y, Vec2 size = {}) {
    return Place{std::move(name), {x, y}, size, anchor::top};
  };
  options.btnEmail =
      &button(panel, "CONTACT", at("contact", -250, -1150, {476, 136}), {palette::violet, "mail"});
  options.btnQuit = &button(panel, "DELETE DATA", at("delete", 250, -1150, {476, 136}), {palette::red});
  options.btnPrivacyPolicy = &link(panel, "Privacy Policy", at("privacy", -250, -1305));
  options.btnTermsofUse = &link(panel, "Terms of Use", at("terms", 250, -1305));
  options.fbIDText = &label(panel, "", at("id", 0, -1385, {900, 50}), {.size = 36, .color = palette::muted});
}

}  // namespace

void buildSettings(const Stage& stage, UIControl& control) {
  auto [options, panel, title] = dialog<UIOptions>(
      stage.layer(Layer::Settings), {.name = "options", .title = "SETTINGS", .size = {1080, 1440}});
  std::tie(options.btnMusic, options.musicLook, options.MusicSlider) =
      volumeRow(panel, "music", "Music", -210);
  std::tie(options.btnSound, options.soundLook, options.SoundSlider) =
      volumeRow(panel, "sound", "Sound", -410);
  // The lambda outlives this function, so it takes a copy of the screen's address rather than a
  // reference to the local name. It drops the slider's new value, as btnMusicValue takes no
  // argument.
  options.MusicSlider->onValueChanged.add([screen = &options](float) { screen->btnMusicValue(); });
  options.SoundSlider->onValueChanged.add([screen = &options](float) { screen->btnSoundValue(); });
  buildNotifications(options, panel);
  buildCloud(options, panel);
  buildLinks(options, panel);
  options.btnClose = &closeButton(panel);
  control.uIOptions = &options;
}
