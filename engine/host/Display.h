#pragma once

#include <string>

#include "engine/draw/Painter.h"
#include "engine/draw/Sdl.h"

namespace engine {

/// Starts SDL's video on the first of `drivers`, a list with commas, that works; else throws `FatalError`.
void startVideo(const std::string& drivers);

/// Keeps the video running while it lives.
class Video {
 public:
  explicit Video(const std::string& drivers) { startVideo(drivers); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video();
};

/// An SDL window with the means to draw the world in it: OpenGL where there is any, else software.
class Display {
 public:
  /// Throws `FatalError` when the window cannot be made.
  Display(const std::string& title, glm::ivec2 size, Uint32 windowFlags, Uint32 rendererFlags);

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  const Painter& painter() const { return painter_; }
  Painter& painter() { return painter_; }
  /// Draws the current world with its upper left corner at that pixel, unless `onlyChanges` and it
  /// would look as the last drawing did. Returns whether it drew.
  bool drawWorld(glm::ivec2 topLeft, bool onlyChanges = false);

 private:
  sdl::Owned<SDL_Window> window_;
  sdl::Owned<SDL_Renderer> renderer_;
  Painter painter_;
};

}  // namespace engine
