#pragma once

#include <cstdint>
#include <optional>

#include "meta/shop/Goods.h"
#include "shell/StackedDialog.h"

class GameUser;

/// Asks before a restore that would take the player back, and shows what would be replaced by what.
class UIRestoreConfirm : public StackedDialog {
 public:
  UIRestoreConfirm() : StackedDialog("UIRestoreConfirm") {}

  Button* btnRestore = nullptr;
  Button* btnKeep = nullptr;
  Button* btnClose = nullptr;
  Text* backupTxt = nullptr;
  Text* deviceTxt = nullptr;

  /// `goods` are what the player has once the backup is installed. `savedAt` is in Unix milliseconds, and
  /// unknown for backups of earlier releases. Exactly one of the two answers is called, once the dialog has
  /// begun to close.
  void Ask(const GameUser& backup, const Goods& goods, std::optional<std::int64_t> savedAt, Callback restore,
           Callback keep);
  void btnRestoreClick();
  void btnKeepClick();

 protected:
  void start() override;

 private:
  void answer(Callback& chosen);

  Callback restore_;
  Callback keep_;
};
