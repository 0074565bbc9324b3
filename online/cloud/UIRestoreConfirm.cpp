#include "online/cloud/UIRestoreConfirm.h"

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"

namespace {

std::string dateOf(std::optional<std::int64_t> unixMillis) {
  if (!unixMillis) return "Date unknown";
  const engine::DateTime moment = engine::Clock::toLocal(*unixMillis / 1000);
  return fmt::format("{} {}, {}", moment.format("%b"), moment.day, moment.year);
}

std::string progressOf(const GameUser& player, std::string_view date) {
  return fmt::format("LEVEL {}\n{} brilliance\n{}", player.levelProcress + 1,
                     engine::withThousands(player.Brilliance), date);
}

}  // namespace

void UIRestoreConfirm::start() {
  btnRestore->onClick.add([this] { btnRestoreClick(); });
  for (Button* keeps : {btnKeep, btnClose}) keeps->onClick.add([this] { btnKeepClick(); });
}

void UIRestoreConfirm::Ask(const GameUser& backup, std::optional<std::int64_t> savedAt, Callback restore,
                           Callback keep) {
  backupTxt->text = progressOf(backup, dateOf(savedAt));
  deviceTxt->text = progressOf(user(), "Today");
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
