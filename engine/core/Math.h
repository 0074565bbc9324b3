/*
 * Supplies plane geometry and colour arithmetic on top of glm, as small values whose functions
 * return new results and change nothing. With y upward, a rectangle runs from its lower left `min`
 * to its upper right `max`. Neither corners nor colour channels are checked or clamped, so
 * inverted rectangles and channels beyond 0 to 1 can arise.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Matrix = glm::mat4;

/// The point `distance` away from the origin, `degrees` anticlockwise from the x axis.
inline Vec2 polar(float degrees, float distance = 1) {
  return distance * Vec2{glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

/// Degrees anticlockwise from the x axis; 0 for the zero vector.
inline float angleOf(Vec2 direction) { return glm::degrees(glm::atan(direction.y, direction.x)); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.f; }
  // Zero width or height counts as empty, and so does an inverted rectangle.
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges count as inside, so a point on a shared edge lies in both neighbours.
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect grown(Vec2 margin) const { return {min - margin, max + margin}; }
  // Rectangles that lie apart give an inverted result: spans 0 to 1 and 2 to 3 yield min 2, max 1,
  // which `empty()` reports.
  Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Takes 0xRRGGBB: 0xFF8000 gives r 1, g 128/255 and b 0.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color white(float alpha = 1) { return {1, 1, 1, alpha}; }
  static constexpr Color black(float alpha = 1) { return {0, 0, 0, alpha}; }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color towards(Color to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr Color darker(float amount) const { return towards(black(a), amount); }
  constexpr Color lighter(float amount) const { return towards(white(a), amount); }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

/// Positive where `b` turns counter-clockwise from `a`, with y upward.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Unclamped linear blend, so that overshooting eases work.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}
constexpr Color blend(const Color& from, const Color& to, float t) {
  // Adding the full difference can round to a neighbour of `to`, so a finished blend returns `to`
  // itself and compares equal.
  return t == 1 ? to : from.towards(to, t);
}

}  // namespace engine
