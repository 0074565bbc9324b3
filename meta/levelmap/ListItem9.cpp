/*
 * Shows a section's tile as locked, open or chosen, and passes a press on an unlocked one to its
 * row.
 */
#include "meta/levelmap/ListItem9.h"

#include "meta/levelmap/ListItem8.h"
#include "meta/levelmap/UILevel.h"
#include "shell/UIControl.h"

void ListItem9::awake() {
  btnClick->onClick.add([this] { btnShowChild(); });
}

void ListItem9::setChild(int levels, int place) {
  childCount = levels;
  index = place;
}

void ListItem9::loadInit(std::string_view path, const std::string& title, bool open) {
  Bg->sprite = ui().GetGameThemeSmallImg(path);
  TitleName->text = open ? title : "";
  UpdateAniState(open ? State::Open : State::Locked);
}

void ListItem9::UpdateAniState(State state) {
  aniState = state;
  Bg->setEnabled(state != State::Locked);
  lockStae->setActive(state == State::Locked);
  chooseState->setActive(state == State::Chosen);
}

void ListItem9::btnShowChild() {
  if (aniState == State::Locked) return;
  ListItem9*& chosen = ui().uILevel->chooseListIte9;
  // The old mark goes first: when a row is opened again, the old tile can be this one, which would
  // otherwise lose its new mark.
  if (chosen) chosen->chooseState->setActive(false);
  UpdateAniState(State::Chosen);
  // Called after marking, because a closing row takes the marks off its tiles.
  ListPar->OnExpandBtnClicked(childCount, index);
  chosen = this;
}
