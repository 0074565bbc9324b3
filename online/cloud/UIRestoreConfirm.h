#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/StackedDialog.h"

class GameUser;
struct Holding;

/// Asks before a restore that would take the player back, and shows what would be replaced by what.
class UIRestoreConfirm : public StackedDialog {
 public:
  UIRestoreConfirm() : StackedDialog("UIRestoreConfirm") {}

  Button* btnRestore = nullptr;
  Button* btnKeep = nullptr;
  Button* btnClose = nullptr;
  /// What the restore takes away and what it brings, by name and figure.
  Text* changeTxt = nullptr;
  Text* backupTxt = nullptr;
  Text* deviceTxt = nullptr;

  /// `after` is the record as the restore would leave it, and `taken` what it would hold less of than the
  /// player's now, shown beside the figures that every question shows. `savedAt` is in Unix milliseconds,
  /// and unknown for backups of earlier releases. Exactly one of the two answers is called, once the dialog
  /// has begun to close.
  void Ask(const GameUser& after, const std::vector<const Holding*>& taken,
           std::optional<std::int64_t> savedAt, Callback restore, Callback keep);
  void btnRestoreClick();
  void btnKeepClick();

 protected:
  void start() override;

 private:
  void answer(Callback& chosen);

  Callback restore_;
  Callback keep_;
};
