#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Sdl.h"

namespace engine {

/// Fills triangles into a picture on the processor, as the renderer fills those of a texture that it draws
/// into: within the pixels whose centres they cover, each shared edge filled once, the texture filtered
/// smoothly and clamped at its edges, and each pixel laid over what is beneath. Colours are multiplied by
/// their alpha in the picture, in the texture and in the vertices; a vertex without alpha adds its light.
/// `clip` is in the picture's pixels, from its upper left corner, as are the vertices.
void fillTriangles(Bitmap& picture, const Bitmap& texture, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices, const SDL_Rect& clip);

/// Lays a picture whose colours are multiplied by their alpha over a screen that it is stretched across, as
/// the renderer would lay it: filtered smoothly and clamped at its edges, each channel clamped at its full.
class Stretch {
 public:
  Stretch(glm::ivec2 picture, glm::ivec2 screen);

  glm::ivec2 pictureSize() const { return picture_; }
  glm::ivec2 screenSize() const { return screen_; }
  /// What is laid from now on, until the next `begin`.
  void begin(const Bitmap& picture);
  /// Over the pixels of row `y` of `screen` from `first` to before `end`.
  void layOver(Bitmap& screen, int y, int first, int end);

 private:
  /// Row `row` of the picture, stretched across the screen, with a channel in each number.
  const std::uint16_t* across(int row);
  /// Of a row stretched across, with room for a pixel more, so that pixels may be taken in pairs.
  std::size_t stride() const { return 4 * (static_cast<std::size_t>(screen_.x) + 1); }

  glm::ivec2 picture_;
  glm::ivec2 screen_;
  const Bitmap* laid_ = nullptr;
  /// For each of the screen's columns, the picture's columns on either side and the share of the right one.
  std::vector<int> left_;
  std::vector<int> right_;
  std::vector<std::uint16_t> share_;
  /// The picture's rows stretched across, as far as they have been since `begin`.
  std::vector<std::uint16_t> rows_;
  std::vector<bool> stretched_;
};

}  // namespace engine
