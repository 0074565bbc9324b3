#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "shell/UIControl.h"
#include "tools/driver/Start.h"

/// Takes the screenshots of one area of the game.
class Gallery {
 public:
  /// Defining one at namespace scope adds an area to `autoplay gallery`.
  struct Area {
    Area(std::string name, std::function<void(Gallery&)> tour);
  };

  Gallery(std::filesystem::path folder, std::string area, glm::ivec2 size);
  ~Gallery();

  /// Ends the game before it, if any, and starts one on fresh data at the gallery's size.
  Driver& start(Start how);
  /// Lets the screen settle for that long, then writes "<area>-<name>.png".
  void shoot(std::string_view name, float settle = 0.6f);

 private:
  void endGame();

  std::filesystem::path folder_;
  std::string area_;
  glm::ivec2 size_;
  std::filesystem::path dataDir_;
  std::unique_ptr<Driver> game_;
};
