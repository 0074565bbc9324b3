#include "scene/kit/Kit.h"
#include "scene/shell/ShellScene.h"
#include "shell/SaveWarning.h"

using namespace kit;

namespace {

/// Over the top bar, so that it leaves the dialogs' titles and buttons free. It takes the presses that land
/// on it, so that nothing hidden under it is pressed unseen.
constexpr Vec2 size{1220, 270};
const Place place{
    .name = "saveWarning", .at = {0, -30}, .size = size, .anchor = anchor::top, .pivot = anchor::top};

}  // namespace

void buildSaveWarning(const Stage& stage) {
  Node& holder = sheet(stage.notices.node(), "notices");
  auto& warning = holder.add<SaveWarning>();
  Node& banner = hidden(group(holder, place));
  playOnShow(banner, slideIn(banner, {0, 120}).add(fadeIn(banner)));
  warning.banner = &banner;

  panel(banner, {.size = size});
  Node& sign = shape(banner, palette::red, {.at = {-size.x / 2 + 105, 0}, .size = {130, 130}}).node();
  label(sign, "!", {.size = {100, 110}}, {.size = 96, .color = palette::white, .font = Font::Display});
  heading(banner, "CANNOT SAVE", {.at = {40, 80}, .size = {800, 76}}, {.size = 58, .color = palette::red});
  warning.information = &paragraph(banner, SaveWarning::playingText,
                                   {.name = "text", .at = {40, -38}, .size = {860, 150}}, {.size = 38});
  warning.btnClose = &closeButton(banner);
}
