/*
 * Builds one mail dialog with two faces, a reward and an update request, as sheets over the same
 * panel. Both use the same area and button place, so UIEmail has to show one and hide the other by
 * way of rewardTra and updateTra. The halo and the wiggling letter belong to the panel and serve
 * both.
 */
#include "meta/mail/UIEmail.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr Vec2 buttonPlace{0, 150};

void addRewardFace(UIEmail& mail, Node& face) {
  paragraph(face, "A little something from the Lexmarrow team. Enjoy!", {.at = {0, 60}, .size = {860, 140}});
  Node& prizes = row(card(face, {.at = {0, -160}, .size = {940, 260}}, palette::sand).node(), {}, 20);
  // Adds one reward to the card and returns its amount text, which is empty until a mail fills it.
  const auto prize = [&prizes](std::string_view name) {
    return &reward(prizes, name, "", {.size = {200, 200}}).text;
  };
  mail.coinText = prize("coin");
  mail.hintText = prize("hint");
  mail.hummerText = prize("hammer");
  mail.rocketText = prize("rocket");
  mail.btnGot = &button(face, "COLLECT", {.at = buttonPlace, .anchor = anchor::bottom});
  mail.btnClose = &closeButton(face);
  mail.rewardTra = &face;
}

void addUpdateFace(UIEmail& mail, Node& face) {
  heading(face, "A NEW VERSION IS OUT", {.at = {0, 40}, .size = {900, 100}});
  paragraph(face, "Please update to play on. The game closes for the update, and your progress is safe.",
            {.at = {0, -150}, .size = {860, 220}}, {.color = palette::muted});
  mail.btnUpdateGot = &button(face, "UPDATE", {.at = buttonPlace, .anchor = anchor::bottom});
  mail.btnUpdateClose = &closeButton(face);
  mail.updateTra = &face;
}

}  // namespace

void buildMail(const Stage& stage, UIControl& control) {
  const auto frame =
      dialog<UIEmail>(stage.layer(Layer::Mail), {.name = "mail", .title = "MAIL", .size = {1080, 1200}});
  UIEmail& mail = frame.dialog;
  halo(frame.panel, {.at = {0, 310}, .size = {460, 460}});
  Node& letter = icon(frame.panel, "mail", {.at = {0, 310}, .size = {300, 300}}).node();
  repeat(letter, wiggle(letter));
  addRewardFace(mail, sheet(frame.panel, "reward"));
  addUpdateFace(mail, sheet(frame.panel, "newVersion"));
  // Turns the backdrop itself into a button, a way out besides the close button of each face. It
  // relies on dialog having made a child of that name.
  mail.btnMaskCLose = &mail.node().find("backdrop")->add<Button>();
  control.uIEmail = &mail;
}
