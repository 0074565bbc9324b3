#include "meta/settings/UIDeleteConfirmDeleteData.h"

#include "foundation/Storage.h"
#include "services/SaveFile.h"

void UIDeleteConfirmDeleteData::start() {
  btnExit->onClick.add([this] { btnExitClick(); });
}

void UIDeleteConfirmDeleteData::BeforeShow() {
  StackedDialog::BeforeShow();
  startRoutine(CountdownToStart());
}

Routine UIDeleteConfirmDeleteData::CountdownToStart() {
  for (; countdownTime > 0; --countdownTime) {
    info->text = fmt::format(
        "The game will automatically exit within <color=red>{}</color> Seconds, or you can simply choose to "
        "exit and restart the game.",
        countdownTime);
    co_await seconds(1);
  }
  btnExitClick();
}

void UIDeleteConfirmDeleteData::btnExitClick() {
  Storage::RemoveAllConfig();
  // It holds a copy of the record, and would refuse the new player's uploads as lost progress.
  SaveFile::ofThisDevice().remove();
  // The records are still in memory, and the handlers of the pause and the quit would save them again.
  world().store.seal();
  world().store.flush();
  world().requestExit(engine::World::Exit::Quit);
}
