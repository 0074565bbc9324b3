#pragma once

#include "scene/kit/Controls.h"

namespace kit {

/// An inactive node that fills `parent`, with an animator whose "Open" and "Close" fade it in and out.
/// `Animator::state` replaces either clip.
Animator& screenFrame(Node& parent, std::string name);

/// A whole screen run by the dialog class T.
template <class T>
T& screen(Node& parent, std::string name) {
  Animator& animator = screenFrame(parent, std::move(name));
  T& added = animator.node().add<T>();
  added.anim = &animator;
  return added;
}

struct DialogStyle {
  std::string name;
  std::string title = {};  ///< Without one there is no ribbon. It covers the top 80 units of the panel.
  Vec2 size{1080, 900};
  Vec2 at{0, 40};
  Color color = palette::violet;
};

/// A panel that eases in and out over a dimmed backdrop, which takes all other presses.
struct DialogFrame {
  Animator& animator;
  Node& panel;
  Text* title;
};
DialogFrame dialogFrame(Node& parent, const DialogStyle& style);

template <class T>
struct Dialog {
  T& dialog;
  Node& panel;
  Text* title;
};

/// A dialog frame run by the class T. A class without an animator of its own eases in, and leaves at once.
template <class T>
Dialog<T> dialog(Node& parent, const DialogStyle& style) {
  const DialogFrame frame = dialogFrame(parent, style);
  T& added = frame.animator.node().add<T>();
  if constexpr (requires { added.anim; }) added.anim = &frame.animator;
  else frame.animator.edit("Open").initial();
  return {added, frame.panel, frame.title};
}

}  // namespace kit
