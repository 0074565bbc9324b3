/*
 * Builds two coin dialogs, an offer to watch a video and a gift to collect, and the timed gift's
 * button on the game screen. The dialogs share coinHeap and the place of their main button, and
 * register their animations under trigger names. buildTimedGift fills a slot that the game screen
 * already has, so control.uIGame and its TimeGiftContent must be set before buildVideoGifts is
 * called.
 */
#include "classic/game/UIGame.h"
#include "foundation/GameMusic.h"
#include "meta/Amount.h"
#include "meta/videos/TimeGiftRewad.h"
#include "meta/videos/TimedGiftWait.h"
#include "meta/videos/UIFreeCoins.h"
#include "meta/videos/UIGiftVideoCoin.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr Vec2 dialogSize{1040, 1180};

/// What both dialogs show: a heap of coins, its amount, and a line about it.
struct Heap {
  Node& coins;
  Text& amount;
  Text& words;
};

// Leaves the amount empty: the free coins dialog writes its fixed reward there, while the gift
// dialog keeps a pointer to the text.
Heap coinHeap(Node& panel, std::string words) {
  Node& coins = group(panel, {.name = "coins", .at = {0, 240}});
  prize(coins, iconSprite("coins"), {0, 0}, 380);
  twinkles(coins, {.size = {640, 380}});
  return {coins,
          heading(panel, "", {.name = "amount", .at = {0, -60}, .size = {600, 140}},
                  {.size = 124, .color = palette::orange}),
          paragraph(panel, std::move(words), {.at = {0, -215}, .size = {880, 140}})};
}

// WATCH and COLLECT both use this place in the free coins dialog, so only one of them should be
// visible at a time.
const Place footer{.at = {0, -420}, .size = {620, 160}};

UIFreeCoins& buildFreeCoins(Node& layer) {
  constexpr const char* invitation = "Watch a short video and these coins are yours.";
  auto [offer, panel, title] = dialog<UIFreeCoins>(
      layer, {.name = "freeCoins", .title = "FREE COINS", .size = dialogSize, .color = palette::orange});
  const Heap heap = coinHeap(panel, invitation);
  heap.amount.text = amountText(UIFreeCoins::reward);
  offer.Coin = &heap.coins;
  offer.btnWatchVideo = &button(panel, "WATCH", footer, {.color = palette::blue, .icon = "video"});
  offer.btnCollect = &button(panel, "COLLECT", footer);
  offer.btnClose = &closeButton(panel);

  Node& sparks = hidden(sparkBurst(heap.coins, {.size = {200, 200}})).node();
  // Makes an action that sets the words when a clip reaches it. It refers to the text in the
  // scene, not to the local Heap, so it can run long after this function. `text` is kept as a bare
  // pointer and has to be a literal.
  const auto say = [&words = heap.words](const char* text) { return [&words, text] { words.text = text; }; };
  // Collecting changes the words and shows the sparks, so each new showing of the heap puts both
  // back.
  playOnShow(heap.coins, Clip{}.event(0, say(invitation)).hide(0, sparks));
  // Words, sound and sparks all come at time 0, together with the start of the pulse. Nothing in
  // this clip hides the sparks again.
  offer.anim->triggered("Collet", pulse(heap.coins, 1.2f, 0.6f)
                                      .event(0, say("Thank you for watching!"))
                                      .event(0, [] { playSound(GameMusic::VIDEO_REWARDED); })
                                      .show(0, sparks));
  offer.anim->triggered("CollectMoney", pulse(heap.coins, 0.85f, 0.5f));
  return offer;
}

UIGiftVideoCoin& buildVideoReward(Node& layer) {
  auto [gift, panel, title] = dialog<UIGiftVideoCoin>(
      layer, {.name = "videoReward", .title = "YOUR GIFT", .size = dialogSize, .color = palette::orange});
  const Heap heap = coinHeap(panel, "The next gift is on its way!");
  gift.coin = &heap.coins;
  gift.coinText = &heap.amount;
  gift.collect = &button(panel, "COLLECT", footer);
  confetti(panel, {.at = {0, 300}, .size = {300, 100}});
  // The sound hangs on the heap's appearance, so it plays at each showing of the dialog without a
  // call from elsewhere.
  playOnShow(heap.coins, popIn(heap.coins, 0.5f).event(0, [] { playSound(GameMusic::VIDEO_REWARDED); }));
  gift.anim->triggered("Collect", pulse(heap.amount.node(), 1.25f, 0.5f));
  return gift;
}

void buildTimedGift(UIGame& game) {
  Node& slot = *game.TimeGiftContent;
  auto& gift = slot.add<TimeGiftRewad>();
  gift.Content = &slot;
  gift.btnCollect = &iconButton(slot, "gift", {.name = "claim"});
  Node& face = *gift.btnCollect->face;

  // "ready" and "waiting" are two sheets over one face. Both use the same gift icon, which belongs
  // to the button and not to either sheet.
  gift.FreeObj = &sheet(face, "ready");
  priceTag(*gift.FreeObj, "FREE", "video");
  twinkles(*gift.FreeObj, {.size = {150, 130}});
  // Found by name, so the node that iconButton makes for the picture has to be called "icon".
  Node& box = *face.find("icon");
  gift.TimeObj = &sheet(face, "waiting");
  gift.uiTime = &priceTag(*gift.TimeObj, "", "clock").text;
  // Since the icon is shared, each state sets its opacity on showing: full with a pulse when
  // ready, 0.6 while waiting. Without either line the icon would keep the look of the state
  // before.
  playOnShow(*gift.FreeObj, Clip{}.alpha(box, {{0, 1}}).add(pulse(box, 1.3f, 0.5f)));
  playOnShow(*gift.TimeObj, Clip{}.alpha(box, {{0, 0.6f}}));

  // Turns the icon only while the gift is ready, and holds it upright otherwise. The loop can
  // therefore go on through both states.
  const auto rockWhenReady = [&gift, &box](float degrees) {
    box.rotation.z = gift.FreeObj->activeSelf() ? degrees : 0;
  };
  game.TimeRewardAni = &slot.add<Animator>();
  // The first key is at 2 seconds, so the icon rests for 2, rocks for 0.55 and starts again, a
  // cycle of 2.55 seconds.
  game.TimeRewardAni
      ->triggered("repeat",
                  Clip{}.track(rockWhenReady, {{2, 0}, {2.1f, 11}, {2.25f, -11}, {2.4f, 8}, {2.55f, 0}}))
      .loop();
  // Pops the button in once and then passes on to the endless rocking.
  game.TimeRewardAni->triggered("change", popIn(gift.btnCollect->node(), 0.5f)).then("repeat");
}

}  // namespace

void buildVideoGifts(const Stage& stage, UIControl& control) {
  control.uIFreeCoins = &buildFreeCoins(stage.layer(Layer::Offers));
  control.uIGiftVideoCoin = &buildVideoReward(stage.layer(Layer::Gifts));
  // Beside the root controller, so that the wait counts on every screen.
  control.node().add<TimedGiftWait>();
  buildTimedGift(*control.uIGame);
}
