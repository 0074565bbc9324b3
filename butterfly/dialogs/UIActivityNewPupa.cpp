/*
 * Takes a waiting butterfly from button press to flight. The press starts the clip and writes the
 * hatch to the record, which answers through `setButterData`; the clip's later events then release
 * the newborn from `NewButter`. Once closed, the dialog leads on to the merges or to the next
 * butterfly.
 */
#include "butterfly/dialogs/UIActivityNewPupa.h"

#include "butterfly/UIButterfly.h"
#include "butterfly/dialogs/UIActivityButterfly_Merge.h"
#include "butterfly/tree/ButterflyActivityBase.h"
#include "butterfly/tree/TreeBase.h"
#include "foundation/GameMusic.h"
#include "foundation/GameUser.h"
#include "shell/UIControl.h"

void UIActivityNewPupa::awake() {
  StackedDialog::awake();
  btnHatch->onClick.add([this] { btnHatchClick(); });
}

void UIActivityNewPupa::Init(int kind) {
  // Whole division puts neighbouring kinds in one group: at three kinds per type, for example,
  // kinds 3 to 5 share picture 1.
  const int group = kind / butterflies::kindsPerPupaType;
  btnContent->setActive(true);
  canClick = true;
  pupaStakeBkg->sprite = pupaStakeSprites.at(group);
  pupaBkg->sprite = pupaSprites.at(group);
  pupaAni->setTrigger("close");
}

void UIActivityNewPupa::btnHatchClick() {
  // One press per `Init`: a second one would hatch another butterfly in the record.
  if (!std::exchange(canClick, false)) return;
  btnContent->setActive(false);
  playSound(GameMusic::BTN_CLICK);
  playSound(GameMusic::butter_hatch);
  pupaAni->setTrigger("open");
  creNewButterfly();
}

void UIActivityNewPupa::creNewButterfly() {
  user().creNewOneButterfly();
  user().getNewButterData();
}

void UIActivityNewPupa::setButterData(int id, int kind, int level, const std::string& name,
                                      const std::vector<int>& merger) {
  NewButter = {id, kind, level, name, merger};
  pupaInfo->text = butterflies::nameOf(user().butterActicity, kind);
  const bool merges = !merger.empty();
  // Prepared now, while the hatch still plays, so the merge dialog is dressed by the time the
  // callback shows it.
  if (merges) ui().uIActivityButterfly_Merge->Init(kind, level, id, merger);
  afterCloseCallback = [this, merges] {
    afterCloseCallback = nullptr;
    if (merges) ui().uIActivityButterfly_Merge->Show();
    else ui().uIButterfly->checkNewEvent();
  };
}

void UIActivityNewPupa::startButterTofly() {
  const bool merges = !NewButter.mergeCount.empty();
  ui().butterflyActivityBase->openScene().CreateNewButterFly(
      bornPositon->position(), false, merges ? butter::placeholder : NewButter.id, NewButter.kind,
      merges ? 0 : NewButter.level, NewButter.name, {});
}

void UIActivityNewPupa::getToTarget() { ui().butterflyActivityBase->openScene().GotoTarget(); }

void UIActivityNewPupa::BeforeClose() { ui().uIButterfly->refreshTreeBar(true); }
