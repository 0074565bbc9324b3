#include "engine/draw/Fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace {

/// Positions are held in 256ths of a pixel, so that an edge that two triangles share divides the pixels
/// between them exactly.
constexpr std::int64_t subpixels = 256;

struct Point {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

Point fixedOf(SDL_FPoint at) {
  return {std::llround(at.x * static_cast<float>(subpixels)),
          std::llround(at.y * static_cast<float>(subpixels))};
}

/// Twice the signed area of the triangle from `a` to `b` to `p`.
std::int64_t edge(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

std::int64_t floorDivide(std::int64_t over, std::int64_t under) {
  return over / under - (over % under != 0 && (over < 0) != (under < 0) ? 1 : 0);
}

/// Of what a texture holds along with the vertices' colours: at a pixel, and from one pixel to the next.
struct Shade {
  glm::vec4 colour{0};
  glm::vec2 uv{0};

  Shade operator+(const Shade& other) const { return {colour + other.colour, uv + other.uv}; }
  Shade operator*(float by) const { return {colour * by, uv * by}; }
};

Shade shadeOf(const SDL_Vertex& vertex) {
  return {glm::vec4{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a} / 255.f,
          {vertex.tex_coord.x, vertex.tex_coord.y}};
}

/// Two channels of a pixel, each in a half of the word, so that a multiplication takes both at once.
constexpr std::uint32_t halves = 0x00FF00FF;

/// Of two pixels, `share` 256ths of the way from `a` to `b`.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
  const std::uint32_t rest = 256 - share;
  const std::uint32_t redBlue = (((a & halves) * rest + (b & halves) * share) >> 8U) & halves;
  const std::uint32_t greenAlpha =
      ((((a >> 8U) & halves) * rest + ((b >> 8U) & halves) * share) >> 8U) & halves;
  return redBlue | (greenAlpha << 8U);
}

/// Of a byte, `by` 255ths of it, rounded.
std::uint32_t part(std::uint32_t byte, std::uint32_t by) { return (byte * by * 257 + 32768) >> 16U; }

/// Of each channel of a pixel, `by` 255ths of it, rounded.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t by) {
  const auto half = [by](std::uint32_t pair) {
    const std::uint32_t product = pair * by + 0x00800080U;
    return ((product + ((product >> 8U) & halves)) >> 8U) & halves;
  };
  return half(pixel & halves) | (half((pixel >> 8U) & halves) << 8U);
}

/// Each channel the sum of both, or all where that is more.
std::uint32_t added(std::uint32_t a, std::uint32_t b) {
  const auto half = [](std::uint32_t one, std::uint32_t other) {
    const std::uint32_t sum = one + other;
    const std::uint32_t over = sum & 0x01000100U;
    return (sum | (over - (over >> 8U))) & halves;
  };
  return half(a & halves, b & halves) | (half((a >> 8U) & halves, (b >> 8U) & halves) << 8U);
}

/// The texture's channels multiplied by a vertex's colour, by table: a triangle has the same colour at each
/// corner more often than not, and many triangles share it.
class Tint {
 public:
  std::uint32_t of(std::uint32_t texel, glm::uvec4 colour) {
    if (colour != colour_) {
      colour_ = colour;
      for (std::uint32_t byte = 0; byte < 256; ++byte)
        for (std::size_t channel = 0; channel < 4; ++channel)
          table_[channel][byte] = static_cast<std::uint8_t>(part(byte, colour[static_cast<int>(channel)]));
    }
    return table_[0][texel & 255U] | (std::uint32_t{table_[1][(texel >> 8U) & 255U]} << 8U) |
           (std::uint32_t{table_[2][(texel >> 16U) & 255U]} << 16U) |
           (std::uint32_t{table_[3][texel >> 24U]} << 24U);
  }

 private:
  glm::uvec4 colour_{256};
  std::array<std::array<std::uint8_t, 256>, 4> table_{};
};

/// Filtered smoothly and clamped at the texture's edges, at `at` 256ths of a texel from its upper left one.
std::uint32_t sample(const std::uint32_t* texels, glm::ivec2 size, glm::ivec2 at) {
  const glm::ivec2 cell = at >> 8;
  const auto across = static_cast<std::uint32_t>(at.x & 255);
  const auto down = static_cast<std::uint32_t>(at.y & 255);
  const int left = std::clamp(cell.x, 0, size.x - 1);
  const int right = std::clamp(cell.x + 1, 0, size.x - 1);
  const std::uint32_t* upper = texels + std::clamp(cell.y, 0, size.y - 1) * size.x;
  const std::uint32_t* lower = texels + std::clamp(cell.y + 1, 0, size.y - 1) * size.x;
  return mix(mix(upper[left], upper[right], across), mix(lower[left], lower[right], across), down);
}

/// An edge of a triangle whose corners run clockwise on the screen. A pixel whose centre lies on an edge
/// belongs to the triangle whose upper or left edge it is, so that each edge that two triangles share fills
/// its pixels once.
struct Side {
  Point from;
  Point to;
  std::int64_t least = 0;  ///< Of the edge's weight, for the pixel to be within.
  std::int64_t step = 0;   ///< From one pixel to the next along a row.

  Side(Point start, Point end)
      : from(start),
        to(end),
        least((start.y == end.y && end.x > start.x) || end.y < start.y ? 0 : 1),
        step(-(end.y - start.y) * subpixels) {}

  /// Narrows `first` to `last`, counted from `left`, to the pixels of the row within the edge, whose weight
  /// at `left` is `weight`.
  void narrow(std::int64_t weight, int left, int& first, int& last) const {
    if (step > 0)
      first = static_cast<int>(std::max<std::int64_t>(first, left - floorDivide(weight - least, step)));
    else if (step < 0)
      last = static_cast<int>(std::min<std::int64_t>(last, left + floorDivide(weight - least, -step)));
    else if (weight < least) last = first - 1;
  }
};

/// What one triangle lays over the pixels of a row.
class Span {
 public:
  Span(Bitmap& picture, const Bitmap& texture, const std::array<Shade, 3>& shades, const Shade& across,
       Tint& tint)
      : picture_(picture),
        texture_(texture),
        across_(across),
        tint_(tint),
        texelStep_(across.uv * glm::vec2{texture.size} * 65536.f),
        flat_(shades[0].colour == shades[1].colour && shades[1].colour == shades[2].colour),
        flatColour_(byteColour(shades[0].colour)) {}

  void fill(int y, int first, int last, Shade shade) const {
    auto* pixel = reinterpret_cast<std::uint32_t*>(&picture_.at(first, y));
    const auto* texels = reinterpret_cast<const std::uint32_t*>(texture_.pixels.data());
    // In 65536ths of a texel, from a little way in, so that cutting rounds down as far as the filter may
    // reach beyond the texture's edge.
    glm::ivec2 texel{(shade.uv * glm::vec2{texture_.size} - 0.5f + static_cast<float>(inset)) * 65536.f};
    glm::uvec4 colour = flatColour_;
    for (int x = first; x <= last; ++x, ++pixel, texel += texelStep_, shade.colour += across_.colour) {
      const std::uint32_t sampled = sample(texels, texture_.size, (texel >> 8) - inset * 256);
      if (sampled == 0) continue;
      if (!flat_) colour = byteColour(shade.colour);
      const std::uint32_t light = tint_.of(sampled, colour);
      *pixel = added(light, scaled(*pixel, 255 - (light >> 24U)));
    }
  }

 private:
  static constexpr int inset = 4;

  static glm::uvec4 byteColour(glm::vec4 colour) {
    return glm::uvec4{glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f};
  }

  Bitmap& picture_;
  const Bitmap& texture_;
  const Shade& across_;
  Tint& tint_;
  glm::ivec2 texelStep_;
  bool flat_;
  glm::uvec4 flatColour_;
};

void fillTriangle(Bitmap& picture, const Bitmap& texture, std::array<SDL_Vertex, 3> vertex,
                  const SDL_Rect& within, Tint& tint) {
  std::array<Point, 3> at{};
  for (std::size_t each = 0; each < 3; ++each) at[each] = fixedOf(vertex[each].position);
  if (edge(at[0], at[1], at[2]) < 0) {
    std::swap(at[1], at[2]);
    std::swap(vertex[1], vertex[2]);
  }
  const std::int64_t area = edge(at[0], at[1], at[2]);
  if (area == 0) return;
  // Edge `each` faces corner `each`.
  const std::array<Side, 3> sides{Side{at[1], at[2]}, Side{at[2], at[0]}, Side{at[0], at[1]}};
  const auto reach = [&](auto Point::*axis, int low, int high) {
    const std::int64_t least = std::min({at[0].*axis, at[1].*axis, at[2].*axis});
    const std::int64_t most = std::max({at[0].*axis, at[1].*axis, at[2].*axis});
    return std::pair{std::max(low, static_cast<int>(floorDivide(least, subpixels))),
                     std::min(high, static_cast<int>(floorDivide(most, subpixels)))};
  };
  const auto [left, right] = reach(&Point::x, within.x, within.x + within.w - 1);
  const auto [top, bottom] = reach(&Point::y, within.y, within.y + within.h - 1);
  if (left > right) return;
  const std::array<Shade, 3> shades{shadeOf(vertex[0]), shadeOf(vertex[1]), shadeOf(vertex[2])};
  const auto share = static_cast<float>(area);
  Shade across;
  for (std::size_t each = 0; each < 3; ++each)
    across = across + shades[each] * (static_cast<float>(sides[each].step) / share);
  const Span span{picture, texture, shades, across, tint};
  for (int y = top; y <= bottom; ++y) {
    const Point start{left * subpixels + subpixels / 2, y * subpixels + subpixels / 2};
    int first = left;
    int last = right;
    std::array<std::int64_t, 3> weight{};
    for (std::size_t each = 0; each < 3; ++each) {
      weight[each] = edge(sides[each].from, sides[each].to, start);
      sides[each].narrow(weight[each], left, first, last);
    }
    if (first > last) continue;
    Shade shade;
    for (std::size_t each = 0; each < 3; ++each)
      shade = shade +
              shades[each] * (static_cast<float>(weight[each] + sides[each].step * (first - left)) / share);
    span.fill(y, first, last, shade);
  }
}

}  // namespace

void fillTriangles(Bitmap& picture, const Bitmap& texture, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices, const SDL_Rect& clip) {
  const SDL_Rect whole{0, 0, picture.size.x, picture.size.y};
  SDL_Rect within{};
  if (texture.empty() || !SDL_IntersectRect(&clip, &whole, &within)) return;
  Tint tint;
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
    fillTriangle(picture, texture,
                 {vertices[static_cast<std::size_t>(indices[first])],
                  vertices[static_cast<std::size_t>(indices[first + 1])],
                  vertices[static_cast<std::size_t>(indices[first + 2])]},
                 within, tint);
}

namespace {

/// Of `count` pixels of the picture, where pixel `at` of the `of` that it is stretched over falls, in 256ths.
int stretchedAt(int at, int count, int of) {
  return static_cast<int>(std::floor(
      ((static_cast<float>(at) + 0.5f) * static_cast<float>(count) / static_cast<float>(of) - 0.5f) * 256));
}

/// The channels of two pixels, each in 16 bits, so that the processor works on both at once.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

Lanes lanesOf(const std::uint16_t* channels) {
  Lanes lanes;
  std::memcpy(&lanes, channels, sizeof lanes);
  return lanes;
}

/// Of `a` and `b`, `share` 256ths of the way from one to the other, rounded.
Lanes mixed(Lanes a, Lanes b, Lanes share) { return (a * (256 - share) + b * share + 128) >> 8; }

/// Two pixels of light, `share` 256ths of the way from `upper` to `lower`, laid over `beneath`, whose
/// channels are dimmed by its alpha, in 255ths, rounded.
Bytes layOverPair(const std::uint16_t* upper, const std::uint16_t* lower, Lanes share, Bytes beneath) {
  const Lanes light = mixed(lanesOf(upper), lanesOf(lower), share);
  const Lanes alpha = __builtin_shufflevector(light, light, 3, 3, 3, 3, 7, 7, 7, 7);
  const Lanes dimmed = __builtin_convertvector(beneath, Lanes) * (255 - alpha) + 128;
  const Lanes sum = light + ((dimmed + (dimmed >> 8)) >> 8);
  return __builtin_convertvector((sum | (sum > 255)) & 255, Bytes);
}

}  // namespace

Stretch::Stretch(glm::ivec2 picture, glm::ivec2 screen)
    : picture_(picture), screen_(screen), rows_(stride() * static_cast<std::size_t>(picture.y)) {
  for (int x = 0; x < screen.x; ++x) {
    const int at = stretchedAt(x, picture.x, screen.x);
    left_.push_back(std::clamp(at >> 8, 0, picture.x - 1));
    right_.push_back(std::clamp((at >> 8) + 1, 0, picture.x - 1));
    share_.push_back(static_cast<std::uint16_t>(at & 255));
  }
}

void Stretch::begin(const Bitmap& picture) {
  laid_ = &picture;
  stretched_.assign(static_cast<std::size_t>(picture_.y), false);
}

const std::uint16_t* Stretch::across(int row) {
  std::uint16_t* const stretched = &rows_[stride() * static_cast<std::size_t>(row)];
  if (stretched_[static_cast<std::size_t>(row)]) return stretched;
  stretched_[static_cast<std::size_t>(row)] = true;
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(&laid_->at(0, row));
  const int* left = left_.data();
  const int* right = right_.data();
  const std::uint16_t* share = share_.data();
  const auto pairOf = [pixels](int first, int second) {
    Bytes pair;
    std::memcpy(&pair, pixels + 4 * static_cast<std::size_t>(first), 4);
    std::memcpy(reinterpret_cast<std::uint8_t*>(&pair) + 4, pixels + 4 * static_cast<std::size_t>(second), 4);
    return __builtin_convertvector(pair, Lanes);
  };
  // The columns come in pairs, the last, if alone, with itself, into the room left at the end of the row.
  for (int x = 0; x < screen_.x; x += 2) {
    const auto column = static_cast<std::size_t>(x);
    const std::size_t next = x + 1 < screen_.x ? column + 1 : column;
    const Lanes shares{share[column], share[column], share[column], share[column],
                       share[next],   share[next],   share[next],   share[next]};
    const Lanes mix = mixed(pairOf(left[column], left[next]), pairOf(right[column], right[next]), shares);
    std::memcpy(stretched + 4 * column, &mix, sizeof mix);
  }
  return stretched;
}

void Stretch::layOver(Bitmap& screen, int y, int first, int end) {
  if (first >= end) return;
  const int at = stretchedAt(y, picture_.y, screen_.y);
  const std::uint16_t* upper = across(std::clamp(at >> 8, 0, picture_.y - 1));
  const std::uint16_t* lower = across(std::clamp((at >> 8) + 1, 0, picture_.y - 1));
  const Lanes share = Lanes{} + static_cast<std::uint16_t>(at & 255);
  auto* row = reinterpret_cast<std::uint8_t*>(&screen.at(0, y));
  int x = first;
  for (; x + 1 < end; x += 2) {
    const auto channel = 4 * static_cast<std::size_t>(x);
    Bytes beneath;
    std::memcpy(&beneath, row + channel, sizeof beneath);
    const Bytes laid = layOverPair(upper + channel, lower + channel, share, beneath);
    std::memcpy(row + channel, &laid, sizeof laid);
  }
  if (x < end) {
    // The last pixel alone, as the first of a pair whose second is none.
    const auto channel = 4 * static_cast<std::size_t>(x);
    Bytes beneath{};
    std::memcpy(&beneath, row + channel, 4);
    const Bytes laid = layOverPair(upper + channel, lower + channel, share, beneath);
    std::memcpy(row + channel, &laid, 4);
  }
}

}  // namespace engine
