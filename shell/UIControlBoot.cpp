/*
 * Starts the game in two stages: Init does at once what later work relies on, then the Loading
 * coroutine spreads the heavy set-up over several frames, storing a progress figure between steps.
 * Both work on the shared user record, whose flags decide which start properties and test groups
 * are sent. Purchases and the ad configuration report back through messages, which lead to the pay
 * result, the connection dialog or OnAdConfigReady.
 */
#include "butterfly/Collection.h"
#include "butterfly/tree/ButterflyActivityBase.h"
#include "butterfly/tree/TreeBase.h"
#include "foundation/EventDefine.h"
#include "foundation/GameUser.h"
#include "foundation/InitScript.h"
#include "foundation/analytics/TAEvent.h"
#include "foundation/player/LaunchRecord.h"
#include "meta/shop/DataOrder.h"
#include "meta/shop/UIShop.h"
#include "online/boards/LeadBoardData.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/config/AdConfig.h"
#include "shell/UIControl.h"
#include "shell/UIloading.h"
#include "shell/catalogue/GameMap.h"

using VelmoraGame::TAEvent;
using enum VelmoraGame::TAEventType;

void UIControl::Init() {
  TAEvent::Init();
  InitScript::InitAll();
  // DataOrder has to be ready before sendStartProperties asks it for the purchase count.
  Driftwick::DataOrder::Instance().Init();
  uIShop->checkAds();
  returnUserTitleName(user().Brilliance);
  world().messenger.subscribe<std::string>(EventDefine::PURCHASE_SUCCESS, *this,
                                           [this](const std::string& orderId) { ShowPayResult(orderId); });
  world().messenger.subscribe<>(EventDefine::PURCHASE_FAIL, *this, [this] { showConnect(); });
  Sprites = GetAllGameBgSprite();
  sendStartProperties();
  sendTestGroups();
  // Keeps the flags set by the two calls above; if they were lost, the next start would add the
  // purchase count again.
  user().Save();
  TAEvent::SendUserProps(SET, "is_new_leadboard", true);
  startRoutine(Loading());
}

std::vector<Sprite> UIControl::GetAllGameBgSprite() {
  constexpr std::string_view folder = "level_image/UI16";
  std::vector<Sprite> sprites;
  for (const auto& path : world().resources.list(folder)) sprites.emplace_back(path);
  if (sprites.empty()) engine::log::warn("sprite folder {} is missing or empty", folder);
  return sprites;
}

void UIControl::sendStartProperties() {
  const engine::DateTime now = world().clock.now();
  TAEvent::SendUserProps(SET, "last_game_start_time", now);
  if (user().TAFirstStarTime) return;
  TAEvent::SendUserProps(ONCE, "first_game_start_time", now);
  user().TAFirstStarTime = true;
  TAEvent::SendUserProps(ADD, "purchase_count", Driftwick::DataOrder::Instance().calculatePhurchase());
}

void UIControl::sendTestGroups() {
  GameUser& player = user();
  const bool firstRun = player.ABTEXT.empty();
  // Set before the property is sent, so a first run reports 4; later runs report the stored flag
  // as 4 or 3.
  if (firstRun) player.testPiggyBank = true;
  TAEvent::SendUserProps(SET, "game_piggy_img", player.testPiggyBank ? 4 : 3);
  if (firstRun) {
    player.testPiggyTime = true;
    player.textPiggyTimeMoney();
    player.comboTestMode = true;
    TAEvent::SendUserProps(SET, "game_combo_player", true);
    player.newerThan146 = true;
  } else {
    TAEvent::SendUserProps(SET, "game_video_img", player.isVideoPlanA ? 6 : 5);
    TAEvent::SendUserProps(SET, "quote_player", player.quoteTestMode);
  }
}

Routine UIControl::Loading() {
  // Returns the wait instead of awaiting it, so the co_await at each use suspends Loading itself:
  // the step after reached(20) begins a frame after 20 is stored.
  const auto reached = [this](float progress) {
    mLoadingProgress = progress;
    return nextFrame();
  };
  co_await nextFrame();
  layOutScreens();
  co_await reached(0);
  uIloading->Loading();
  co_await reached(10);
  GetConfigReady();
  co_await reached(20);
  LaunchRecord::guard([this] { gameMap->loadStep1(); });
  co_await reached(30);
  InitPool(50, 10, 21, 20);
  co_await reached(40);
  user().checkTreeLevel();
  growTree(0);
  co_await reached(43);
  growTree(1);
  co_await reached(47);
  growTree(2);
  co_await nextFrame();
  mLoadingProgress = 50;
  gameMap->loadStep2();
}

void UIControl::growTree(int scene) {
  const Collection stored = Collection::of(scene);
  butterflyActivityBase->GetSceneById(scene)->InitTree(stored.treeLevel, stored.size(), stored.ids,
                                                       stored.kinds, stored.levels, stored.names);
}

// A configuration that is already initialised is handled at once, since its message may have gone
// out before; a null or unready one is awaited through the subscription.
void UIControl::GetConfigReady() {
  using VelmoraSDK::AdConfig;
  if (AdConfig* config = VelmoraSDK::AdSdk::Instance().adConfig.get(); config && config->isInit)
    return OnAdConfigReady(*config);
  world().sdkMessenger.subscribe<AdConfig*>(AdConfig::AD_CONFIG_INITED, *this,
                                            [this](AdConfig* config) { OnAdConfigReady(*config); });
}

void UIControl::OnAdConfigReady(VelmoraSDK::AdConfig& config) {
  engine::log::info("ad config ready");
  for (const auto& [key, value] : config.GetGameOpts()) engine::log::info("ad config name{}", key);
  user().Save();
}

// Adds six entries behind those already there: 0 becomes 6, and a second call makes 12.
void UIControl::InitLeadboardDataList() { leadBoardDatas_all.resize(leadBoardDatas_all.size() + 6); }
