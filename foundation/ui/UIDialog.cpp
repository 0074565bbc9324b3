/*
 * Creates dialogs from templates and runs their opening and closing as state machines. Show and
 * Close set the first state, and each run of UpdateState carries out the step for the current
 * state and names the next. The VelmoraGame dialog passes through animation states between its
 * hooks, while the VelmoraSDK one opens or closes without them.
 */
#include "foundation/UIDialog.h"

#include "foundation/GameMusic.h"
#include "foundation/Utils.h"

Node* DialogBase::instantiate(Node& parent, std::string_view templateName, const std::type_info& type) {
  // Without a template name, the class name after the last "::" is used, so a template has to bear
  // the name of its dialog class.
  const std::string className = engine::split(typeName(type), "::").back();
  Node* made = world().templates.copyInto(templateName.empty() ? className : templateName, parent);
  if (made) {
    made->sizeDelta = Vec2{0};
    made->setScale(1);
    made->setLocalPosition(Vec3{0});
  }
  return made;
}

namespace VelmoraGame {

void UIDialog::Show(bool playAnim) { begin(ReadyState::READY, playAnim); }

void UIDialog::Close(bool playAnim) { begin(ReadyState::WILL_CLOSE, playAnim); }

void UIDialog::dismiss() {
  playSound(GameMusic::BTN_CLICK);
  Close();
}

void UIDialog::PlayAnim(std::string_view st) {
  if (anim) anim->play(st);
}

void UIDialog::SetAnimTrigger(std::string_view tg) {
  if (anim) anim->setTrigger(tg);
}

void UIDialog::begin(ReadyState first, bool playAnim) {
  // The animator stays off until startAnimation turns it on, so it plays nothing while the hooks
  // before the animation run.
  if (anim) anim->setEnabled(false);
  isPlayAnim = playAnim;
  ChangeReadyState(first);
}

void UIDialog::ChangeReadyState(ReadyState next, bool isUpdate) {
  // Setting the state that is already current does nothing. With `isUpdate`, the step of the new
  // state runs within this call.
  if (std::exchange(state_, next) != next && isUpdate) UpdateState();
}

void UIDialog::UpdateState() {
  using enum ReadyState;
  switch (state_) {
    case IDLE: break;
    case READY:
      setActive(true);
      notify(beforeShowCallback);
      BeforeShow();
      state_ = OPEN_ANIM_START;
      break;
    case OPEN_ANIM_START: startAnimation(OPEN_ANIM_NAME, OPEN_ANIM_PLAYING, OPEN_ANIM_COMPLETE); break;
    case OPEN_ANIM_PLAYING: awaitAnimation(OPEN_ANIM_NAME, OPEN_ANIM_COMPLETE); break;
    case OPEN_ANIM_COMPLETE:
      // Set before the hooks, so that a Close called from AfterShow or the callback is not
      // overwritten.
      state_ = IDLE;
      AfterShow();
      notify(afterShowCallback);
      break;
    case WILL_CLOSE:
      notify(beforeCloseCallback);
      BeforeClose();
      state_ = CLOSE_ANIM_START;
      break;
    case CLOSE_ANIM_START: startAnimation(CLOSE_ANIM_NAME, CLOSE_ANIM_PLAYING, CLOSE_ANIM_COMPLETE); break;
    case CLOSE_ANIM_PLAYING: awaitAnimation(CLOSE_ANIM_NAME, CLOSE_ANIM_COMPLETE); break;
    case CLOSE_ANIM_COMPLETE:
      // The state moves on before the hooks for the same reason: a Show called from them keeps its
      // READY.
      ChangeReadyState(HIDDEN);
      AfterClose();
      notify(afterCloseCallback);
      break;
    case HIDDEN:
      setActive(false);
      state_ = IDLE;
      break;
  }
}

void UIDialog::startAnimation(const char* name, ReadyState playing, ReadyState complete) {
  // Without an animator, or when no animation is wanted, the playing state is skipped and the
  // hooks that follow the animation still run.
  if (!anim || !isPlayAnim) return ChangeReadyState(complete);
  state_ = playing;
  anim->setEnabled(true);
  if (anim->hasState(name)) anim->play(name);
}

void UIDialog::awaitAnimation(const char* name, ReadyState complete) {
  // Any other current state counts as finished, so a missing animation does not hold the dialog
  // open or closed halfway. `anim` needs no test here, because startAnimation enters the playing
  // state only when there is one.
  if (anim->currentState() != name || anim->normalizedTime() >= 1) ChangeReadyState(complete);
}

}  // namespace VelmoraGame

namespace VelmoraSDK {

void UIDialog::ChangeReadyState(ReadyState next, bool isUpdate) {
  if (std::exchange(state_, next) != next && isUpdate) UpdateState();
}

// Unlike the VelmoraGame dialog, this one runs BeforeShow while the node has not yet been
// activated, so content can be filled in first. One READY step does the whole opening.
void UIDialog::UpdateState() {
  using enum ReadyState;
  switch (state_) {
    case IDLE: break;
    case READY:
      notify(beforeShowCallback);
      BeforeShow();
      setActive(true);
      state_ = IDLE;
      AfterShow();
      notify(afterShowCallback);
      break;
    case WILL_CLOSE:
      notify(beforeCloseCallback);
      BeforeClose();
      ChangeReadyState(HIDDEN);
      AfterClose();
      notify(afterCloseCallback);
      break;
    case HIDDEN:
      setActive(false);
      state_ = IDLE;
      break;
  }
}

}  // namespace VelmoraSDK
