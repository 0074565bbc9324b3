#include "online/cloud/UIRestoreConfirm.h"

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "meta/shop/PurchaseGrants.h"

namespace {

std::string dateOf(std::optional<std::int64_t> unixMillis) {
  if (!unixMillis) return "Date unknown";
  const engine::DateTime moment = engine::Clock::toLocal(*unixMillis / 1000);
  return fmt::format("{} {}, {}", moment.format("%b"), moment.day, moment.year);
}

std::string progressOf(const GameUser& player, const Goods& goods, std::string_view date) {
  return fmt::format("LEVEL {}\n{} brilliance\n{} coins\n{} hints, {} hammers\n{} rockets, {} bees\n{}",
                     player.levelProcress + 1, engine::withThousands(player.Brilliance),
                     engine::withThousands(goods.coins), goods.hints, goods.hammers, goods.rockets,
                     goods.bees, date);
}

}  // namespace

void UIRestoreConfirm::start() {
  btnRestore->onClick.add([this] { btnRestoreClick(); });
  for (Button* keeps : {btnKeep, btnClose}) keeps->onClick.add([this] { btnKeepClick(); });
}

void UIRestoreConfirm::Ask(const GameUser& backup, const Goods& goods, std::optional<std::int64_t> savedAt,
                           Callback restore, Callback keep) {
  backupTxt->text = progressOf(backup, goods, dateOf(savedAt));
  deviceTxt->text = progressOf(user(), goodsOf(user()), "Today");
  restore_ = std::move(restore);
  keep_ = std::move(keep);
  Show();
}

void UIRestoreConfirm::btnRestoreClick() { answer(restore_); }

void UIRestoreConfirm::btnKeepClick() { answer(keep_); }

void UIRestoreConfirm::answer(Callback& chosen) {
  playSound(GameMusic::BTN_CLICK);
  const Callback answered = std::exchange(chosen, {});
  restore_ = keep_ = {};
  if (!answered) return;  // A second press while the dialog closes.
  Close();
  answered();
}
