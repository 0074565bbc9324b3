#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/draw/Sprite.h"
#include "engine/host/Display.h"

namespace engine {

/// The window on the desktop, and the loop that runs a world in it. The screen keeps the shape that the
/// window opened with; where the desktop forces another on the window, black bars fill the rest.
class Window {
 public:
  /// Without a size it is in portrait and fits the desktop. Throws `FatalError` when there is no display.
  Window(const std::string& title, std::optional<glm::ivec2> size);

  void setIcon(const Sprite& icon);
  Vec2 screenPixels() const { return screen().size(); }
  /// Runs frames until the world asks to exit, the window is closed, or the process is told to end.
  void run(World& world);

 private:
  using Steady = std::chrono::steady_clock;

  /// In the window's pixels, from its upper left corner.
  Rect screen() const;
  glm::ivec2 windowSize() const;
  Vec2 outputPixels() const;
  Vec2 toScreen(int x, int y) const;
  void handle(const SDL_Event& event, World& world);
  void handleWindow(const SDL_WindowEvent& event, World& world);
  std::optional<InputEvent> inputOf(const SDL_Event& event) const;
  void restoreShape();
  /// Some drivers lose what was drawn into textures, as when the display changes.
  void forgetPicture();
  void showFrame(World& world, float seconds);

  Video video_;
  glm::ivec2 shape_;
  Display display_;
  glm::ivec2 settledSize_;
  std::optional<Steady::time_point> resizedAt_;
  bool minimised_ = false;
  /// The window's contents are lost, so the next frame must be drawn whatever it shows.
  bool mustRedraw_ = true;
};

}  // namespace engine
