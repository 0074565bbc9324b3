#pragma once

#include <vector>

#include "foundation/Engine.h"

/// A level's button in the quote chapter list. An open level shows the letters of its first blank.
class ListItem20 : public Component {
 public:
  Button* btnClick = nullptr;
  Animator* animator = nullptr;
  Text* levelNameText = nullptr;  ///< The number of a locked level.
  Node* levelContent = nullptr;
  Text* openNameText = nullptr;  ///< That of an open one, beside its letters.
  std::vector<Text*> levelLetter;
  // Of the letters' circle.
  float angle = 90;
  float r = 64;

  int LevelIndex = -1;

  void Init(int level);
  /// Whether the player has reached the level, and the game has it.
  bool isOpen() const;

 protected:
  void awake() override;

 private:
  void setAnswer(const std::vector<std::string>& letters);
  void UpdateAniState(bool current) { animator->setTrigger(current ? "shine" : "normal"); }
  void starLevelIndex();
};
