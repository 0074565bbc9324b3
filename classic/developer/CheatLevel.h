#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/Engine.h"

class GameMap;
struct GameLevel;

/// A developer's tools, which are in the scene only in developer mode: a check of the loaded levels (the key
/// L), a jump to any level, and a builder of definition files. They report through the log.
class CheatLevel : public Component {
 public:
  GameMap* gameMap = nullptr;
  Text* inputeText = nullptr;  ///< The level to jump to.
  Text* textText = nullptr;

  void FIndBugLevel();
  /// Logs the faults of the level at `position` in its chapter. False after one that ends the whole check.
  static bool checkLevel(const GameLevel& level, int position);

  /// From the home screen to the level with the typed index, counted from 0, if the catalogue has it.
  void jumpToLevel();

  /// Asks the dictionary service for each word of the list, and writes a file for each answer.
  Routine getWord();
  /// False when the file could not be written.
  static bool updateJson(std::string_view json, std::string_view word);
  /// Shows a sample file as numbered lines, and returns its JSON.
  std::string changeToSHowText();

 protected:
  void update() override;

 private:
  static bool CreatJson(std::string_view text, const std::filesystem::path& filePath);
};
