/*
 * Registers three window templates by name: a full-screen promotion, a quit dialog with a
 * promotion in it, and a plain quit dialog. Nothing is built at registration; each template is a
 * function that builds its window under the parent it is given and returns the window's node. The
 * builders share the clickable picture and the pair of quit buttons.
 */
#include "scene/kit/Kit.h"
#include "scene/sdk/SdkScene.h"
#include "sdk/promotion/SelfAdInterstitial.h"
#include "sdk/promotion/SelfAdQuitDialog.h"
#include "sdk/promotion/UIQuitWindow.h"

using namespace kit;
using VelmoraSDK::PromotionDialog;

namespace {

// The image starts as a plain white shape, and `uiAdImage` lets the promotion fill it. A tap
// anywhere on it counts as a click on the ad.
void addPicture(PromotionDialog& promotion, Node& parent, const Place& place) {
  Button& link = pressable(parent, place.orElse("picture", {}));
  link.onClick.add([&promotion] { promotion.OnAdClick(); });
  promotion.uiAdImage = &shape(*link.face, palette::white, {.name = "image", .size = place.size}, 44);
}

Node& interstitial(Node& parent) {
  constexpr Vec2 size{1044, 1856};
  Node& node = hidden(sheet(parent, "promotion"));
  auto& promotion = node.add<VelmoraSDK::SelfAdInterstitial>();
  backdrop(node, palette::night);
  Node& frame = group(node, {.name = "frame", .at = {0, -30}, .size = size});
  addPicture(promotion, frame, {.size = size});
  label(frame, "Ad: more from the makers of Lexmarrow",
        {.at = {0, 80}, .size = {900, 60}, .anchor = anchor::top}, {.size = 44, .color = palette::groove});
  promotion.uiCloseBtn = &closeButton(frame);
  // Only the frame fades and grows; the backdrop covers the game from the first moment.
  playOnShow(node, fadeIn(frame).scale(frame, {{0, 0.9f}, {0.3f, 1, Ease::OutBack}}));
  return node;
}

/// The buttons to stay and to leave.
std::pair<Button*, Button*> quitChoices(Node& panel) {
  const auto choice = [&panel](std::string text, float x, Color color) {
    return &button(panel, std::move(text), {.at = {x, 150}, .size = {420, 150}, .anchor = anchor::bottom},
                   {color});
  };
  // The order matters to both callers, which unpack the pair by position. Both buttons have the
  // same type, so a swap here would compile and turn STAY into LEAVE.
  return {choice("STAY", 230, palette::green), choice("LEAVE", -230, palette::slate)};
}

Node& quitWithPromotion(Node& parent) {
  auto [quit, panel, title] = dialog<VelmoraSDK::SelfAdQuitDialog>(
      parent, {.name = "quit", .title = "LEAVING?", .size = {1040, 1600}});
  // 648 by 1152 has the same 9:16 shape as the 1044 by 1856 of the full-screen window, so one
  // picture suits both.
  addPicture(quit, panel, {.at = {0, 90}, .size = {648, 1152}});
  std::tie(quit.uiMoreBtn, quit.uiExitBtn) = quitChoices(panel);
  quit.uiCloseBtn = &closeButton(panel);
  return quit.node();
}

Node& plainQuit(Node& parent) {
  auto [quit, panel, title] =
      dialog<VelmoraSDK::UIQuitWindow>(parent, {.name = "quit", .title = "LEAVING?", .size = {1040, 860}});
  picture(panel, Sprite{"art/app_icon"}, {.at = {0, 170}, .size = {260, 260}});
  label(panel, "Your progress is saved.", {.at = {0, -70}, .size = {880, 80}});
  const auto [stay, leave] = quitChoices(panel);
  // This dialog has its two choices wired up here, whereas the one with a promotion gets them as
  // `uiMoreBtn` and `uiExitBtn`.
  stay->onClick.add([&window = quit] { window.Close(); });
  leave->onClick.add([&window = quit] { window.Exit(); });
  return quit.node();
}

}  // namespace

void addPromotionTemplates() {
  world().templates.add("UIAdsWindow", interstitial);
  world().templates.add("UIAdQuit", quitWithPromotion);
  world().templates.add("UIQuitWindow", plainQuit);
}
