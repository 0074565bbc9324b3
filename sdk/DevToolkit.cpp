/*
 * Shows the stored ad-test settings when the panel awakes and writes them back on commit, under
 * the keys that `SDKControl` reads when its services start.
 */
#include "sdk/DevToolkit.h"

#include "sdk/SDKControl.h"
#include "sdk/consent/AdLogicManager.h"

void DevToolkit::awake() {
  btnCommit->onClick.add([this] { CommitData(); });
  btnClear->onClick.add([this] { ClearCache(); });
  const auto& store = world().store;
  tgForTest->setOn(store.getInt(SDKControl::testAdKey) == 1);
  tgAdmobBidding->setOn(store.getInt(SDKControl::testBiddingKey) == 1);
  inputHash->text = store.getString(SDKControl::testDeviceKey);
}

void DevToolkit::CommitData() {
  auto& store = world().store;
  // The switch is stored as 1 or 0, and only 1 is read back as on.
  store.setInt(SDKControl::testAdKey, tgForTest->isOn());
  store.setInt(SDKControl::testBiddingKey, tgAdmobBidding->isOn());
  // An empty field leaves the stored hash as it was.
  if (!inputHash->text.empty()) store.setString(SDKControl::testDeviceKey, inputHash->text);
  setActive(false);
}

void DevToolkit::ClearCache() {
  VelmoraSDK::AdLogicManager::Instance().ResetCMP();
  world().requestExit(engine::World::Exit::Quit);
}
