/*
 * Plays the steps of the win screen: pupas and butterfly, title and brilliance, progress bar,
 * coins for extra words, and the release of the next button. CollectExtar and starGrowBar can set
 * the speed of uigameAni to 0 while their own effect runs; for the coins, the last landing calls
 * aniPlay. The numbers shown come from the player record and from Extra and pupaNum, which the run
 * has left behind.
 */
#include <algorithm>

#include "butterfly/Butterfly.h"
#include "butterfly/pupa.h"
#include "classic/game/UIGame.h"
#include "engine/device/Strings.h"
#include "foundation/Belizer.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "online/boards/UISideBubbleTip.h"
#include "quote/UIGameQuoteBtn.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITips.h"
#include "shell/UITop.h"

namespace {
constexpr float frame = engine::Time::nominalDelta;
}

void UIGame::victoryReadyToShow() {
  UIVictoryThesaurusContent->setActive(user().firsShowExtra);
  PuzzleScreen::victoryReadyToShow();
}

void UIGame::TextAnimEnd() {
  checkVictoryButterfly();
  PuzzleScreen::TextAnimEnd();
}

void UIGame::checkVictoryButterfly() {
  victoryButterfly->setActive(isActivity);
  // The mask stays on until btnActivityBtnCanclick takes it off.
  activityBtnMask->setActive(isActivity);
  if (!isActivity) return;
  activityObj->setActive(false);
  victoryPupa->setActive(true);
  // Both numbers are pupaNum, so the win shows a full count even if some pupas were still on the
  // board; passLevel credits the same number.
  victoryPupa->setInfo(pupaNum, pupaNum);
}

void UIGame::music_bill_well_played() {
  PuzzleScreen::music_bill_well_played();
  if (user().firstShowTitle) uititleAni->setTrigger("Normal");
}

void UIGame::starGrowBrillance() {
  greetTitle();
  if (rankNoticeDue()) ui().uISideBubbleTip->CheckRankUpShow(returnAnswerCount());

  const int total = user().Brilliance;
  const int gain = user().BrilliancePool;
  // The text counts up to the present total: with a Brilliance of 120 and a pool of 20, it runs
  // from 100 to 120.
  const auto count = [this, before = total - gain](float gained) {
    brillanceText->text = engine::withThousands(before + static_cast<int>(gained));
    playSound(GameMusic::BILL_WORD_ALREADY);
  };
  tween::value(*this, 0, static_cast<float>(gain), 0.42f, count).ease(Ease::InCubic).onComplete([this] {
    // Titles that are multiples of 5 use their own exit: 10 plays "Out", 11 plays "Out1". UITitle
    // changes its colour at the same steps.
    if (needChange) uititleAni->setTrigger(user().leveTitleName % 5 == 0 ? "Out" : "Out1");
  });
}

void UIGame::greetTitle() {
  if (user().firstShowTitle) return uititleAni->setTrigger("Normal");
  if (nextIndexTitle != 0) return uititleAni->setTrigger("Close");
  // Reached only while the title has never been shown and nextIndexTitle is 0. The flag then sends
  // later calls to "Normal".
  uititleAni->setTrigger("firstShow");
  user().firstShowTitle = true;
}

void UIGame::reloadTitleName(Sprite badge) { academicBkg->sprite = std::move(badge); }

void UIGame::starGrowBar() {
  if (!user().PiggyBankShow(nowlevel)) return addBarSizeData();
  uigameAni->speed = 0;
  starCollectPig();
}

void UIGame::addBarSizeData() {
  playSound(GameMusic::BILL_WIN_PROGRESS_BAR);
  tween::value(*this, barSize->sizeDelta.x, barGoal(), 20 * frame,
               [this](float width) { setBarWidth(width); })
      .ease(Ease::InQuad)
      .onComplete([this] { askForRating(); });
}

void UIGame::CollectExtar() {
  // Counts the coins that have landed, so it must start at 0. With three extra words the badge
  // shows 2, 1 and then nothing, and the third landing calls aniPlay.
  ExtarCallback = 0;
  // Must return before the animator is stopped, since without a coin no landing would call
  // aniPlay.
  if (Extra.empty()) return;
  uigameAni->speed = 0;
  int place = 0;
  for (Node* coin : ui().getCoinPool(static_cast<int>(Extra.size()))) flyExtraCoin(*coin, place++);
}

void UIGame::flyExtraCoin(Node& coin, int place) {
  coin.setParent(*ui().uICoinEff->ExtraContent, Keep::Local);
  coin.setScale(1);
  coin.setPosition(UIVictoryThesaurusContent->position());
  coin.anchoredPosition += Vec2{110, 110};
  coin.setActive(true);

  // Read after the offset is added, so that the path starts where the coin is drawn.
  const Vec3 from = coin.position();
  const Vec3 counter = ui().uITop->ImageShop->node().position();
  // The middle point has the x of the counter and the y of the start, which bends the path
  // sideways first. Coins leave four nominal frames apart, the first after 0.2 s.
  tween::path(coin, Belizer::GetBeizerList(from, {counter.x, from.y, from.z}, counter, 20), 0.8f)
      .delay(4 * frame * static_cast<float>(place) + 0.2f)
      .onComplete([this, &coin] {
        ExtarCallbackNum();
        coin.setActive(false);
        coin.setParent(*ui().coinPool, Keep::Local);
      });
}

void UIGame::ExtarCallbackNum() {
  const int stillFlying = static_cast<int>(Extra.size()) - ++ExtarCallback;
  showExtraCount(stillFlying);
  ui().uITop->UpdateSpecialCoinMoney();
  playSound(GameMusic::UI_COIN_SINGLE);
  if (stillFlying == 0) aniPlay();
}

void UIGame::checkVictoryPupaAni() {
  if (!isActivity) return;
  UICoinEff& flights = *ui().uICoinEff;
  flights.Init();
  const Vec3 from = victoryPupa->pupaBkg->node().position();
  const Vec3 to = victoryButterfly->node().position();
  for (int index = 0; index < pupaNum; ++index) {
    const float delay = 0.6f + 6 * frame * static_cast<float>(index + 1);
    // The two flags mark the first and the last flight; with a single pupa both are true.
    flights.creVictoryPupaFly(from, to, index == 0, delay, pupaType, index, index == pupaNum - 1);
  }
  // Without pupas no flight is created, so the mask is taken off here.
  if (pupaNum == 0) btnActivityBtnCanclick();
}

void UIGame::btnActivityBtnCanclick() { activityBtnMask->setActive(false); }

void UIGame::btnNextCanClick() {
  GameUser& player = user();
  if (player.showQuoteTip && player.quoteGuideMode == "A") {
    uIGameQuoteBtn->setActive(true);
    showTip(UITips::Quote);
    player.showQuoteTip = false;
    GameUser::Save();
  }
  // The exchange clears the request, so the rank tip is shown once for each time introduceFeatures
  // asks for it.
  if (std::exchange(showRankTips, false)) showTip(UITips::Rank);
  NextCanClick = true;
}

void UIGame::aniStop() {
  PuzzleScreen::aniStop();
  btnNextCanClick();
}

void UIGame::textTextTitle() {
  constexpr int brillianceOfTitle[] = {200,  400,  800,   1200,  1600,  2000,  2800,  3600,   4400,  5200,
                                       6000, 8000, 10000, 15000, 20000, 40000, 80000, 120000, 200000};
  constexpr int lastTitle = std::ssize(brillianceOfTitle);
  GameUser& player = user();
  const int title = player.leveTitleName + 1;
  // The table starts at title 1, so title 5 reads entry 4 and gives 1600. A title outside 1 to 19
  // leaves Brilliance as it is.
  const bool listed = title >= 1 && title <= lastTitle;
  if (listed) player.Brilliance = brillianceOfTitle[title - 1];
  player.leveTitleName = !listed ? lastTitle : title <= 2 ? lastTitle - 1 : title;
}
