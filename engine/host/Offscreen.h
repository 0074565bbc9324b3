#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

namespace engine {

/// Draws the current world with no display. It may outlive a world and draw the next.
class Offscreen {
 public:
  /// `pixels` is the screen size of the worlds that it will draw.
  explicit Offscreen(glm::ivec2 pixels);
  ~Offscreen();

  /// Returns when the picture is complete, so it can be timed.
  void draw();
  /// Draws as a window does, only when the picture would differ from the last; says whether it drew.
  bool drawChanges();
  /// Writes what was drawn last, making the folder if need be. Throws `FatalError` when it cannot.
  void savePng(const std::filesystem::path& file);
  /// What was drawn last, opaque.
  Bitmap picture();
  /// Of what was drawn last, counted from the lower left corner.
  Color colorAt(glm::ivec2 pixel);

  /// Of the last drawing.
  int drawCalls() const;
  int triangles() const;
  /// The pictures that the renderer drew into, beside the screen.
  int picturesDrawn() const;
  /// On the screen and in the pictures of soft graphics, overlaps counted each time.
  float pixelsFilled() const;
  /// That the renderer filled on the screen, overlaps counted each time.
  float pixelsLaid() const;
  std::size_t textureBytes() const;
  /// Since it was made.
  int atlasRefills() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
