/*
 * Looks for mail in the remote configuration and shows at most one piece per check: a reward meant
 * for this device or, failing that, a request to update. Malformed values are logged and passed
 * over. A reward is granted and saved before the dialog opens, so the dialog merely reports it.
 * The pop-up slot taken for the dialog stays occupied until AfterClose frees it.
 */
#include "meta/mail/UIEmail.h"

#include "engine/device/Json.h"
#include "foundation/Analytics.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/Amount.h"
#include "meta/mail/MailedAdRemoval.h"
#include "online/FirebaseManager.h"
#include "services/Platform.h"
#include "services/Settings.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

namespace json = engine::json;

namespace {

struct rewardBundle {
  int order_id = 0;
  std::string user_id;
  int coin = 0;
  int hint = 0;
  int hummer = 0;
  int rocket = 0;
  bool removeAd = false;

  JSON_FIELDS(order_id, user_id, coin, hint, hummer, rocket, removeAd)
};

struct FirebaseUpdate {
  std::string version;
  JSON_FIELDS(version)
};

/// Nothing for a value that is not set; likewise, with a warning, for one that is no object.
std::optional<json::Value> remoteObject(const std::string& text, std::string_view what) {
  // Even the empty object {} has two characters, so shorter text cannot hold one and passes
  // without a warning.
  if (text.size() <= 1) return std::nullopt;
  auto parsed = json::Value::parse(text);
  if (parsed && parsed->isObject()) return parsed;
  engine::log::warn("The remote {} is not a JSON object", what);
  return std::nullopt;
}

template <class Record>
std::optional<Record> recordIn(const json::Value& object, const std::string& name) {
  Record record;
  if (const auto member = object.member(name); member && json::get(*member, record)) return record;
  engine::log::warn("The remote value lacks a well-formed \"{}\"", name);
  return std::nullopt;
}

// Returns the first bundle for this device whose order id has not been received; further ones wait
// for later checks. The names must be numbered without gaps: with Bundle_1, Bundle_2 and Bundle_4
// the count is 3, so Bundle_4 is never looked up.
std::optional<rewardBundle> waitingBundle() {
  const auto list = remoteObject(FirebaseManager::Instance().Distribution_of_rewards, "reward list");
  const auto& received = user().Distribution_of_rewards;
  for (std::size_t i = 1, count = list ? list->members().size() : 0; i <= count; ++i) {
    auto bundle = recordIn<rewardBundle>(*list, fmt::format("Bundle_{}", i));
    if (bundle && bundle->user_id == TAEvent::DeviceID() && !holds(received, bundle->order_id)) return bundle;
  }
  return std::nullopt;
}

// For a player at version 56, "57" announces an update and "56" does not. Text that is no whole
// number counts as no update.
bool updateAvailable() {
  const auto value = remoteObject(FirebaseManager::Instance().need_Update, "update value");
  const auto update = value ? recordIn<FirebaseUpdate>(*value, "Update") : std::nullopt;
  if (!update) return false;
  const auto newest = engine::parseInt(update->version);
  if (!newest) engine::log::warn("The remote update's version is not a whole number");
  return newest && user().version < *newest;
}

void grant(const rewardBundle& bundle) {
  GameUser& player = user();
  // The id goes into the same save as the goods, which keeps waitingBundle from offering this
  // bundle again.
  player.Distribution_of_rewards.push_back(bundle.order_id);
  player.addMoney(bundle.coin);
  player.addTip(bundle.hint);
  player.addHummer(bundle.hummer);
  player.addRockey(bundle.rocket);
  // A bought removal is left alone. A mailed one follows the newest bundle, so a bundle with
  // removeAd false takes it back.
  if (!player.removeAD || mailedAdRemoval::held()) {
    player.removeAD = bundle.removeAd;
    mailedAdRemoval::set(bundle.removeAd);
  }
  GameUser::Save();
}

}  // namespace

void UIEmail::start() {
  for (Button* button : {btnGot, btnClose, btnMaskCLose, btnUpdateClose, btnUpdateGot})
    button->onClick.add([this] { btnGotClick(); });
}

void UIEmail::checkFirebaseRemoteConfig() {
  type = Face::None;
  if (const auto bundle = waitingBundle()) {
    // The slot comes before the grant: while it is occupied nothing is given, and the bundle is
    // found again at the next check.
    if (!ui().takePopUpSlot(PopUpSlot::RewardMail)) return;
    grant(*bundle);
    checkShowType(Face::Reward, bundle->coin, bundle->hint, bundle->hummer, bundle->rocket);
    Show();
  } else if (updateAvailable() && ui().takePopUpSlot(PopUpSlot::UpdateMail)) {
    checkShowType(Face::Update);
    Show();
  }
}

void UIEmail::checkShowType(Face face, int coin, int hint, int hummer, int rocket) {
  type = face;
  if (face == Face::None) return;
  rewardTra->setActive(face == Face::Reward);
  updateTra->setActive(face == Face::Update);
  coinText->text = amountText(coin);
  hintText->text = amountText(hint);
  hummerText->text = amountText(hummer);
  rocketText->text = amountText(rocket);
}

void UIEmail::btnGotClick() {
  playSound(GameMusic::BTN_CLICK);
  // The coins themselves were already added in grant.
  if (type == Face::Reward) ui().uITop->starGrowCoin(0.2f);
  // On this face even the close buttons open the store page and quit the game.
  if (type == Face::Update) {
    service<Platform>().openAddress("market://details?id=" + settings().packageId);
    world().requestExit(engine::World::Exit::Quit);
  }
  Close();
}

void UIEmail::AfterClose() {
  StackedDialog::AfterClose();
  ui().freePopUpSlot();
}
