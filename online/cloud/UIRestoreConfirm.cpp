/*
 * Puts a restore to the player as a question and hands back the answer. Ask writes the three texts
 * from the proposed record and the current one, keeps both callbacks and shows the dialog; a
 * button then passes one of them to answer. The close button counts as keeping.
 */
#include "online/cloud/UIRestoreConfirm.h"

#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "online/cloud/Holdings.h"

namespace {

/// Both sides are dated alike: a day of today's date reads "Today", any other its date.
std::string dateOf(std::optional<std::int64_t> unixMillis) {
  if (!unixMillis) return "Date unknown";
  const engine::DateTime moment = engine::Clock::toLocal(*unixMillis / 1000);
  if (moment.date() == world().clock.now().date()) return "Today";
  return fmt::format("{} {}, {}", moment.format("%b"), moment.day, moment.year);
}

}  // namespace

void UIRestoreConfirm::start() {
  btnRestore->onClick.add([this] { btnRestoreClick(); });
  for (Button* keeps : {btnKeep, btnClose}) keeps->onClick.add([this] { btnKeepClick(); });
}

void UIRestoreConfirm::Ask(const GameUser& after, const std::vector<const Holding*>& taken,
                           std::optional<std::int64_t> savedAt, Callback restore, Callback keep) {
  changeTxt->text = changeBetween(after, user());
  backupTxt->text = fmt::format("{}\n{}", figuresOf(after, taken), dateOf(savedAt));
  deviceTxt->text = fmt::format("{}\n{}", figuresOf(user(), taken), dateOf(world().clock.unixMillis()));
  restore_ = std::move(restore);
  keep_ = std::move(keep);
  Show();
}

void UIRestoreConfirm::btnRestoreClick() { answer(restore_); }

void UIRestoreConfirm::btnKeepClick() { answer(keep_); }

void UIRestoreConfirm::answer(Callback& chosen) {
  playSound(GameMusic::BTN_CLICK);
  // The pick is moved out before both members are emptied, since chosen refers to one of them.
  // Emptying comes before the call, so that a callback which asks again does not lose its new
  // answers.
  const Callback answered = std::exchange(chosen, {});
  restore_ = keep_ = {};
  if (!answered) return;  // A second press while the dialog closes.
  Close();
  answered();
}
