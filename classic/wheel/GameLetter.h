#pragma once

#include <string>

#include "foundation/Engine.h"

/// One letter of a wheel, with the line that leads on from it. Pooled, and shared with quote mode.
class GameLetter : public Component {
 public:
  enum class State { Idle, Selected, Released };

  Text* TipLetter = nullptr;
  Image* Bg = nullptr;
  Image* barBG = nullptr;
  Node* Line = nullptr;
  Animator* animator = nullptr;

  Vec3 Pos{0};  ///< Its home, in the world.
  int index = 0;

  void Init(std::string letter, Color color, Color normal, Color selected, float lineThickness, int place);
  /// Leaves the pool for a ring, and shows there at that letter scale.
  void join(Node& ring, float letterScale);
  void returnToPool();
  /// Sizes the letter and its disc; 0.32 makes it 200 units across.
  void setLetterScale(float scale);
  void setColor(Color normal, Color selected);
  void setPos() { Pos = node().position(); }
  void UpdateState(State state);

  /// Draws the line from here to a world point.
  void pointLineAt(Vec3 target);
  void collapseLine();

  void animationEventOpen();
  void animationEventClose();
  void restoreColor() { TipLetter->color = normalColor; }

 private:
  Color normalColor;
  Color selectColor;
  float linLength = 0;
};
