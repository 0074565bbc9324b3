/*
 * Plays the burst of coins that follows a reward. The coins share one timeline: they fade in while
 * spreading from the start point, then fly along curves to the counter, with the particles set off
 * on the way. Each public method chooses a timing and a closing step, which runs after the whole
 * timeline has ended and the burst has been reset.
 */
#include "classic/game/UIGame.h"
#include "foundation/Belizer.h"
#include "foundation/GameUser.h"
#include "meta/gifts/UIDailyRewards.h"
#include "meta/gifts/UIGiftNewhand.h"
#include "meta/settings/UIOptions.h"
#include "meta/shop/uIPayResult.h"
#include "meta/videos/UIFreeCoins.h"
#include "meta/videos/UIGiftVideoCoin.h"
#include "online/race/UIPVP_Reawards.h"
#include "online/social/FacebookSDKManager.h"
#include "online/social/UIFBLogin.h"
#include "quote/UIQuoteGame.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace {

// The spread lasts 0.48 seconds, here until 0.3 + 0.48 = 0.78. The flights start 0.02 seconds
// before that and the particles 0.02 after it; the other timings keep the same gaps.
constexpr UICoinEff::BurstTiming afterAPause{
    .spreadAt = 0.3f, .particlesAt = 0.8f, .flyAt = 0.76f, .extraRate = 0};
constexpr UICoinEff::BurstTiming atOnce{.spreadAt = 0, .particlesAt = 0.5f, .flyAt = 0.46f, .extraRate = 0};
constexpr UICoinEff::BurstTiming fromAGift{
    .spreadAt = 0, .particlesAt = 0.5f, .flyAt = 0.46f, .extraRate = 0.1f};

struct Flight {
  float time;
  Vec2 bend;  ///< The curve's control point, as a share of the way to the counter.
};
// One entry for each coin, with its time still to be multiplied by the rate: at 0.78 the last coin
// flies for 0.98 * 0.78, about 0.76 seconds.
constexpr std::array<Flight, UICoinEff::burstCoins> flights{{{0.58f, {0.8f, 0.4f}},
                                                             {0.68f, {0.8f, 0.4f}},
                                                             {0.48f, {1, 0.33f}},
                                                             {0.58f, {1, 0.33f}},
                                                             {0.64f, {1.14f, 0.6f}},
                                                             {0.76f, {1.16f, 0.5f}},
                                                             {0.88f, {1.16f, 0.5f}},
                                                             {0.98f, {1.16f, 0.5f}}}};

void countUp() {
  ui().uITop->starGrowCoin();
  ui().uITop->CollectCoinShock();
}

void refreshBoosters() {
  if (ui().uIGame->activeSelf()) ui().uIGame->UpdatePromote();
}

/// The settings hold the cloud backup. Away from the home screen, they wait for its next opening.
void introduceCloudBackup() {
  // Reading the flag also clears it, so the introduction falls due once, and the record is saved
  // only when the flag has changed.
  const bool due = std::exchange(user().isFirstShowCloudStorage, false);
  const bool atHome = ui().UIStack.contains("UIHome");
  if (due) user().Save();
  if (due && atHome) ui().uIOptions->Show();
  // Written on every call, so a call that is not due, or that has just opened the settings, clears
  // an earlier request.
  FacebookSDKManager::Instance().isShouldShowOption = due && !atHome;
}

}  // namespace

void UICoinEff::burst(Vec3 startPos, const BurstTiming& timing, Callback end) {
  RewardContent->setActive(true);
  RewardContent->setPosition(startPos);
  // The content must have been moved by now: the counter's place is converted to its local space,
  // where the burst starts at zero.
  const Vec3 target{Vec2{RewardContent->toLocal(shopCoin->position())}, 0};
  Sequence timeline = tween::sequence(*this);
  for (std::size_t i = 0; i < burstCoins; ++i) addBurstCoin(timeline, i, target, timing);
  timeline.callAt(timing.particlesAt, [this] { openPartical(); }).onComplete([this, end = std::move(end)] {
    // Resets the coins before the closing step, so that none is left showing when the dialog goes.
    Init();
    end();
  });
}

void UICoinEff::addBurstCoin(Sequence& timeline, std::size_t index, Vec3 target, const BurstTiming& timing) {
  Image& image = *rewardCoiin[index];
  Node& coin = image.node();
  image.color = Color::white(0);
  coin.setLocalPosition(Vec3{0});
  coin.setActive(true);

  timeline.insert(timing.spreadAt, tween::moveLocal(coin, painOff[index], 0.48f));
  timeline.insert(timing.spreadAt, tween::fade(image, 1, 0.24f));
  const auto& [time, bend] = flights[index];
  // The start is the local origin, so the shares multiply the target directly: (10, 20) with a
  // bend of (0.8, 0.4) gives a control point of (8, 8). A share above 1 puts that point beyond the
  // counter.
  const auto curve = Belizer::GetBeizerList(painOff[index], target * Vec3{bend, 0}, target, 10);
  Tween flight = tween::pathLocal(coin, curve, time * (rate + timing.extraRate)).ease(animationCurve);
  // Only the first coin starts the count, so that it runs once for a burst and not once for each
  // coin.
  if (index == 0) flight.onComplete(countUp);
  timeline.insert(timing.flyAt, flight);
}

void UICoinEff::OnWayPointChange(int index) {
  constexpr int nearTheCounter = 8;
  if (index == nearTheCounter) countUp();
}

void UICoinEff::CreRewardFlty(Vec3 startPos) {
  burst(startPos, afterAPause, [] { ui().uIDailyRewards->Close(); });
}

void UICoinEff::CreVideoFlty(Vec3 startPos) {
  burst(startPos, afterAPause, [] { ui().uIFreeCoins->Close(); });
}

void UICoinEff::CreRevnvueCoinFly(Vec3 startPos) {
  burst(startPos, afterAPause, [] {
    ui().uITop->topTotop();
    ui().uIPayResult->Close();
    refreshBoosters();
  });
}

void UICoinEff::CreVideoCoinFly(Vec3 startPos) {
  burst(startPos, afterAPause, [] {
    ui().uIGiftVideoCoin->Close();
    refreshBoosters();
  });
}

void UICoinEff::CreFBLoginCoinFly(Vec3 startPos) {
  burst(startPos, atOnce, [] {
    ui().uITop->topTotop();
    ui().uIFBLogin->Close();
    introduceCloudBackup();
  });
}

void UICoinEff::CreSpellOutCoinFly(Vec3 startPos) {
  burst(startPos, atOnce, [] {
    ui().uITop->topTotop(UITop::racePlace);
    ui().uIPVP_Reawards->Close();
  });
}

void UICoinEff::CreBoxFly(Vec3 startPos) {
  burst(startPos, fromAGift, [] {
    ui().uIFreeCoins->Close();
    ui().uIGame->uigameAni->setTrigger("Victory_Gift_Out");
    ui().ShowAds();
  });
}

void UICoinEff::CreQuoteBoxFly(Vec3 startPos) {
  burst(startPos, fromAGift, [] {
    ui().uIFreeCoins->Close();
    ui().uIGame->uigameAni->setTrigger("UIGame_To_Quote_Gift");
    // The game screen is switched off only while IsLevelOutBorder is false, but it is told to
    // enter quote mode in both cases.
    if (!UIQuoteGame::IsLevelOutBorder()) ui().uIGame->setActive(false);
    ui().uIGame->enterQuoteMode();
  });
}

void UICoinEff::CreNewGiftHand(Vec3 startPos) {
  burst(startPos, fromAGift, [] {
    ui().uIGiftNewhand->Close();
    refreshBoosters();
  });
}
