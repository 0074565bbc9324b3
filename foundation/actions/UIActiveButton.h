#pragma once

#include "foundation/actions/UIActionManager.h"

namespace VelmoraGame {

/// A button that, after its listeners, closes some screens and opens others.
class UIActiveButton : public Button {
 public:
  std::vector<UIDialog*> from;
  UIDialog* loading = nullptr;  ///< Shown in between.
  std::vector<UIDialog*> to;

  void onTap(const engine::PointerEvent&) override {
    if (!interactable || !live()) return;
    onClick();
    if (loading || !from.empty() || !to.empty())
      UIActionManager::Instance().appendTransition(from, loading, to).RunQueue();
  }
};

}  // namespace VelmoraGame
