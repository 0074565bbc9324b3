#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// Places rectangles in a larger one without overlap, each as near its upper edge as it goes, by keeping
/// the outline of what has been placed so far as seen from below: a row of steps across the whole width.
/// Space that a rectangle leaves beneath an overhang is given up, which costs little when rectangles of
/// many heights come mixed, as glyphs and the pictures of shapes do.
class Skyline {
 public:
  explicit Skyline(glm::ivec2 size);

  /// Where a rectangle of `size` goes, from the upper left; none where it no longer fits.
  std::optional<glm::ivec2> place(glm::ivec2 size);
  void clear();
  /// Of all that has been placed, in pixels.
  long long usedArea() const { return used_; }

 private:
  struct Step {
    int x = 0;
    int y = 0;  ///< The lowest free row.
    int width = 0;
  };
  /// The top at which a rectangle of `width` would lie from step `first`, or none where it reaches past the
  /// right edge.
  std::optional<int> topFrom(std::size_t first, int width) const;
  void raise(std::size_t first, glm::ivec2 at, glm::ivec2 size);

  glm::ivec2 size_;
  std::vector<Step> steps_;
  long long used_ = 0;
};

}  // namespace engine
