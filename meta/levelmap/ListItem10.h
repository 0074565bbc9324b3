#pragma once

#include "foundation/Engine.h"

/// A level's button on the level map, showing its wheel once the player has reached it.
class ListItem10 : public Component {
 public:
  Button* btnClick = nullptr;
  Animator* animator = nullptr;  ///< Has the triggers "shine" and "normal".
  std::vector<Text*> levelLetter;
  Text* levelNameText = nullptr;
  Node* levelContent = nullptr;
  int LevelIndex = -1;

  /// `levelName` counts from 1.
  void Init(const std::vector<std::string>& letters, int levelName);
  void starLevelIndex();

 protected:
  void awake() override;

 private:
  void setAnswer(int count);

  int angle = 90;  ///< Of the next letter, in degrees.
};
