/*
 * Puts the weekend race into the game: its dialogs go on their layers, UIControl gets a pointer to
 * each, and every node reserved for the race gets a button. Two helpers shared by the race's
 * dialogs, for box sprites and the countdown, live here too.
 */
#include "scene/race/RaceScene.h"

#include "online/race/PVPRankEnter.h"
#include "online/race/RaceReward.h"
#include "scene/Stage.h"
#include "scene/race/RaceParts.h"
#include "shell/UIControl.h"

using namespace kit;

namespace raceScene {

std::vector<Sprite> boxSprites(std::string_view piece) {
  std::vector<Sprite> sprites;
  // The index in the list is the kind of box, and also the end of the file name: "gift" gives
  // art/race/gift0 first.
  for (int kind = 0; kind < RaceReward::boxKinds; ++kind)
    sprites.emplace_back(fmt::format("art/race/{}{}", piece, kind));
  return sprites;
}

Text& countdownPill(Node& parent, Vec2 at, Vec2 anchor) {
  Node& pill = shape(parent, palette::ink, {"countdown", at, {380, 88}, anchor}).node();
  icon(pill, "clock", {.at = {34, 4}, .size = {108, 108}, .anchor = anchor::left});
  return label(pill, "", {.at = {36, 0}, .size = {260, 70}}, {.size = 54, .color = palette::white});
}

}  // namespace raceScene

namespace {

// Walks the tree depth first and stops at a match, so the children it adds to an entry are not
// searched themselves.
void fillEntries(Node& node) {
  if (node.name != "raceEntry") {
    for (Node* child : node.children()) fillEntries(*child);
    return;
  }
  auto& entry = node.add<PVPRankEnter>();
  entry.selfBtn = &iconButton(node, "flag", {.name = "race", .size = node.sizeDelta});
  const Tag time = priceTag(*entry.selfBtn->face, "", "");
  entry.timeText = &time.text;
  Node& flag = *entry.selfBtn->face->find("icon");
  repeat(flag, wiggle(flag, 4));
}

}  // namespace

void buildRace(const Stage& stage, UIControl& control) {
  control.uIPVP_Rank = &raceScene::standings(stage.layer(Layer::Race));
  control.uIPVP_Poster = &raceScene::startPoster(stage.layer(Layer::Posters));
  control.uIPVP_PostEnd = &raceScene::resultPoster(stage.layer(Layer::Posters));
  control.uIPVP_Reawards = &raceScene::rewards(stage.layer(Layer::Race));
  fillEntries(world().root());
}
