#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA with straight alpha, from the top row down.
struct Bitmap {
  using Pixel = glm::u8vec4;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 pixelSize, Pixel fill = Pixel{0})
      : size(pixelSize), pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

  glm::ivec2 size{0};
  std::vector<Pixel> pixels;

  bool empty() const { return pixels.empty(); }
  int pitch() const { return size.x * static_cast<int>(sizeof(Pixel)); }
  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }

  /// Half as wide and high, rounded up.
  Bitmap halved() const;
  /// With a transparent frame one pixel wide.
  Bitmap padded() const;
  /// Gives transparent pixels the colour of their neighbours, which filtering would otherwise darken.
  void bleed();
  /// Multiplies each pixel's colour by its alpha.
  void premultiply();
};

bool isJpeg(std::string_view bytes);
/// Of a PNG or JPEG, from its header alone.
std::optional<glm::ivec2> pictureSize(std::string_view bytes);
/// Notices a file that was cut short or damaged, at a fraction of the cost of decoding it.
bool isWholePicture(std::string_view bytes);
/// Empty unless the bytes are a PNG or JPEG of a size that can be drawn.
Bitmap decodePicture(std::string_view bytes);
/// Reduced by half up to three times while it is decoded, which is much quicker than doing so afterwards.
Bitmap decodeJpeg(std::string_view bytes, int halvings);

}  // namespace engine
