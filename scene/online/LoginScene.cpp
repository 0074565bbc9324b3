/*
 * Builds two dialogs on the prompts layer: a sign-in dialog with the reward and the benefits, and
 * a shorter prompt with a picture of friends. Both take the reward from
 * FacebookSDKManager::firstLoginReward, so the amounts shown cannot differ. circleOfFriends is
 * kept outside the unnamed namespace because the online boards draw it too.
 */
#include "online/social/FacebookSDKManager.h"
#include "online/social/UIFBLogin.h"
#include "online/social/UIPrompt_Facebook.h"
#include "scene/kit/Kit.h"
#include "scene/online/OnlineScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

// `avatar` is the number in the picture's file name, and `side` is the outer width. The picture is
// 20 smaller than its white rim, which leaves a border of 10 all round.
void portrait(Node& parent, int avatar, Vec2 at, float side) {
  Image& rim = shape(parent, palette::white, {.name = "friend", .at = at, .size = Vec2{side}});
  rim.shadow = {16, {0, -8}, palette::night.withAlpha(0.25f)};
  picture(rim.node(), Sprite{fmt::format("art/avatar/{}", avatar)}, {.size = Vec2{side - 20}}).radius =
      Image::round;
}

// `y` is measured from the panel's middle. The two rows are 164 apart and 140 high, so 24 remains
// between them.
void benefit(Node& panel, std::string_view iconName, std::string text, float y) {
  Node& row = card(panel, {.at = {0, y}, .size = {920, 140}}).node();
  icon(row, iconName, {.at = {96, 0}, .size = {110, 110}, .anchor = anchor::left});
  label(row, std::move(text), {.at = {76, 0}, .size = {700, 100}}, {.align = Align::Left});
}

UIFBLogin& loginDialog(Node& layer) {
  auto [login, panel, title] = dialog<UIFBLogin>(
      layer, {.name = "login", .title = "SIGN IN", .size = {1080, 1260}, .color = palette::blue});
  Node& gift = card(panel, {.name = "reward", .at = {0, 300}, .size = {920, 400}}, palette::sand).node();
  halo(gift, {.at = {-220, 0}, .size = {400, 400}}, palette::white);
  // Kept as a node of its own, apart from the halo behind it, so that the pulse moves only the
  // coins.
  login.coinIcon = &icon(gift, "coins", {.at = {-220, 0}, .size = {300, 300}}).node();
  repeat(*login.coinIcon, pulse(*login.coinIcon));
  label(gift, fmt::format("+{}", FacebookSDKManager::firstLoginReward), {.at = {190, 60}, .size = {440, 170}},
        {.size = 150, .color = palette::orange});
  paragraph(gift, "coins for your first sign-in", {.at = {190, -90}, .size = {400, 130}},
            {.size = 48, .color = palette::brown});

  benefit(panel, "cloud", "Keep your progress safe", 0);
  benefit(panel, "trophy", "Compete with your friends", -164);
  login.btnLogin = &button(panel, "SIGN IN", {.name = "signIn", .at = {0, -420}, .size = {640, 180}});
  // The full dialog can be declined here; loginPrompt creates only its GET IT button.
  login.btnExit = &closeButton(panel);
  return login;
}

UIPrompt_Facebook& loginPrompt(Node& layer) {
  auto [prompt, panel, title] = dialog<UIPrompt_Facebook>(
      layer, {.name = "loginPrompt", .title = "PLAY TOGETHER", .size = {1080, 1200}, .color = palette::blue});
  halo(panel, {.at = {0, 240}, .size = {620, 620}});
  circleOfFriends(panel, {0, 250});
  paragraph(panel, "Sign in to save your progress and play against your friends.",
            {.at = {0, -50}, .size = {880, 150}});
  icon(panel, "coin", {.at = {-130, -205}, .size = {110, 110}});
  label(panel, fmt::format("+{}", FacebookSDKManager::firstLoginReward),
        {.at = {60, -205}, .size = {250, 120}}, {.size = 104, .color = palette::orange});
  prompt.btnGetit = &button(panel, "GET IT", {.name = "getIt", .at = {0, -410}, .size = {640, 180}});
  return prompt;
}

}  // namespace

// The parts are placed around `at`, so callers move the whole group with one value.
void circleOfFriends(Node& parent, Vec2 at) {
  Node& circle = group(parent, {.name = "friends", .at = at});
  portrait(circle, 3, {-235, -50}, 230);
  portrait(circle, 7, {235, -50}, 230);
  // Comes after the two side portraits because it overlaps them: it reaches from -150 to 150, and
  // they begin 120 from the middle.
  portrait(circle, 1, {0, -30}, 300);
  // The middle portrait ends at 120 and the crown starts at 150 - 75 = 75, so it sits 45 deep on
  // the head. It is added last to lie on top.
  Node& crown = icon(circle, "crown", {.at = {0, 150}, .size = {150, 150}}).node();
  repeat(crown, bob(crown, 8));
}

void buildLoginDialogs(const Stage& stage, UIControl& control) {
  control.uIPrompt_Facebook = &loginPrompt(stage.layer(Layer::Prompts));
  control.uIFBLogin = &loginDialog(stage.layer(Layer::Prompts));
}
