/*
 * Assembles the screens around the game by passing the same stage and control to each builder, and
 * holds the art helpers those builders share. Services are added to the control's node first,
 * before any screen exists.
 */
#include "scene/meta/MetaScene.h"

#include "meta/levelmap/DataSourceMgr.h"
#include "meta/levelmap/UILevel.h"
#include "meta/shop/PiggyBank.h"
#include "online/FirebaseManager.h"
#include "scene/kit/Kit.h"
#include "shell/UIControl.h"

using namespace kit;

void buildMeta(const Stage& stage, UIControl& control) {
  control.node().add<FirebaseManager>();
  control.node().add<DataSourceMgr>(UILevel::allRows);
  buildHome(stage, control);
  buildShop(stage, control);
  buildPayResult(stage, control);
  buildPiggyBank(stage, control);
  buildSettings(stage, control);
  buildMessages(stage, control);
  buildGifts(stage, control);
  buildTitleList(stage, control);
  buildLevelMap(stage, control);
  buildMail(stage, control);
  buildNameEditor(stage, control);
}

Sprite goodsSprite(std::string_view name) { return Sprite{fmt::format("art/goods/{}", name)}; }

PiggySprites piggySprites() {
  // Filled by position, so the order must match the fields of PiggySprites: a, b, then their full
  // versions.
  return {goodsSprite("piggy_a"), goodsSprite("piggy_b"), goodsSprite("piggy_a_full"),
          goodsSprite("piggy_b_full")};
}

std::vector<Text*> bundleCells(Node& parent, Vec2 cell) {
  std::vector<Text*> amounts;
  // The column runs from -2 to 2, which centres the hammer. With cells 180 wide, coins sit at -360
  // and bees at 360. The returned texts keep this order.
  for (float column = -2; const char* good : {"coin", "hint", "hammer", "rocket", "bee"})
    amounts.push_back(&reward(parent, good, "", {.at = {column++ * cell.x, 0}, .size = cell}).text);
  return amounts;
}

Image& prize(Node& parent, const Sprite& sprite, Vec2 at, float size) {
  // Added first, so the rays stay behind the picture. A size of 500 gives rays of 800.
  halo(parent, {.at = at, .size = Vec2{size * 1.6f}});
  Image& shown = picture(parent, sprite, {.name = "prize", .at = at, .size = Vec2{size}});
  repeat(shown.node(), bob(shown.node()));
  return shown;
}
