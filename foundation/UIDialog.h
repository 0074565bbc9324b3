#pragma once

#include "foundation/Engine.h"

/// What the game's screens and the ad layer's dialogs have in common: hooks and callbacks around showing and
/// closing. A callback stays set, and runs every time, until someone clears it; it may clear itself.
class DialogBase : public Component {
 public:
  Callback beforeShowCallback;
  Callback afterShowCallback;
  Callback beforeCloseCallback;
  Callback afterCloseCallback;

  bool GetDialogActiveSelf() const { return activeSelf(); }

  /// Makes a dialog from `world().templates`, by default from the one named like T without its namespace.
  template <class T>
  static T* Create(Node& parent, std::string_view templateName = {}) {
    Node* made = instantiate(parent, templateName, typeid(T));
    return made ? made->get<T>() : nullptr;
  }

 protected:
  virtual void BeforeShow() {}
  virtual void AfterShow() {}
  virtual void BeforeClose() {}
  virtual void AfterClose() {}

 private:
  static Node* instantiate(Node& parent, std::string_view templateName, const std::type_info& type);
};

namespace VelmoraGame {

/// Base of every screen and pop-up. `Show` and `Close` run their before-hooks at once; the animation and the
/// after-hooks follow from `lateUpdate`. Either call may interrupt the other at any point.
class UIDialog : public DialogBase {
 public:
  enum class ReadyState {
    IDLE,
    READY,
    OPEN_ANIM_START,
    OPEN_ANIM_PLAYING,
    OPEN_ANIM_COMPLETE,
    WILL_CLOSE,
    CLOSE_ANIM_START,
    CLOSE_ANIM_PLAYING,
    CLOSE_ANIM_COMPLETE,
    HIDDEN
  };

  static constexpr const char* OPEN_ANIM_NAME = "Open";
  static constexpr const char* CLOSE_ANIM_NAME = "Close";

  /// May be null, and may lack either of the two states.
  Animator* anim = nullptr;

  void Show(bool playAnim = true);
  void Close(bool playAnim = true);
  /// Closes it as a button does, with a click.
  void dismiss();
  /// IDLE again once an opening or closing has run to its end.
  ReadyState state() const { return state_; }
  void PlayAnim(std::string_view st);
  void SetAnimTrigger(std::string_view tg);

 protected:
  /// A screen that overrides these two calls them too.
  void awake() override { isPlayAnim = true; }
  void lateUpdate() override { UpdateState(); }

  void ChangeReadyState(ReadyState next, bool isUpdate = true);

  bool isPlayAnim = true;

 private:
  void begin(ReadyState first, bool playAnim);
  void UpdateState();
  void startAnimation(const char* name, ReadyState playing, ReadyState complete);
  void awaitAnimation(const char* name, ReadyState complete);

  ReadyState state_ = ReadyState::IDLE;
};

}  // namespace VelmoraGame

using VelmoraGame::UIDialog;

namespace VelmoraSDK {

/// Base of the ad layer's dialogs: no animation, so each opening and closing ends within the call.
class UIDialog : public DialogBase {
 public:
  enum class ReadyState { IDLE, READY, WILL_CLOSE, HIDDEN };

  /// `BeforeShow` runs before the node is activated.
  void Show() { ChangeReadyState(ReadyState::READY); }
  void Close() { ChangeReadyState(ReadyState::WILL_CLOSE); }
  ReadyState state() const { return state_; }

 protected:
  void update() override { UpdateState(); }
  void ChangeReadyState(ReadyState next, bool isUpdate = true);

 private:
  void UpdateState();

  ReadyState state_ = ReadyState::IDLE;
};

}  // namespace VelmoraSDK
