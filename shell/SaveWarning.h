#pragma once

#include "foundation/Engine.h"

/// Tells the player when the store cannot be written, as on a full disk: once a run, and again while the game
/// stays open after a quit to save what it has. It takes nothing from play, and goes once a write succeeds.
class SaveWarning : public Component {
 public:
  static constexpr const char* playingText =
      "Your progress cannot be saved until the disk has room again, or until the program that holds the "
      "game's data lets go of it. The game keeps trying.";
  static constexpr const char* quittingText =
      "The game stays open until it can save your progress. Close it once more to quit without saving.";

  Node* banner = nullptr;
  Text* information = nullptr;
  Button* btnClose = nullptr;

  void start() override;
  void update() override;
  void btnCloseClick();

 private:
  bool told_ = false;
  bool toldOfQuit_ = false;
};
