/*
 * Turns a sprite's key into what drawing needs of it: its encoded bytes, size, opacity and a
 * convex outline. A key is a resource path, a prefixed emoji, or a digest of bytes from outside,
 * and its form decides where the answers come from. Size and opacity are read from the encoded
 * picture, outlines from its decoded pixels; both are kept by key in the world's state, so equal
 * sprites share them.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/device/Files.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Fonts.h"

namespace engine {
namespace {

constexpr std::string_view emojiPrefix = "emoji:";

/// What the picture's file says of it, read once.
struct Known {
  Vec2 size{0};
  // Set for a JPEG alone, which holds no alpha; a PNG counts as not opaque even if all its pixels
  // are.
  bool opaque = false;
};

struct KnownPictures {
  std::unordered_map<std::string, Known> byKey;
  std::unordered_map<std::string, std::vector<Vec2>> outlines;
};

/// Of the corners of the pixels that show, by the monotone chain, turning counter-clockwise with y downward.
std::vector<Vec2> hullOf(const Bitmap& bitmap) {
  // A row's outermost pixels stand for the rest of it.
  std::vector<Vec2> corners;
  for (int y = 0; y < bitmap.size.y; ++y) {
    int left = 0;
    int right = bitmap.size.x - 1;
    while (left <= right && bitmap.at(left, y).a == 0) ++left;
    while (right >= left && bitmap.at(right, y).a == 0) --right;
    if (left > right) continue;
    // A pixel reaches from x to x + 1: a lone one at (2, 3) gives (2, 3), (2, 4), (3, 3) and (3,
    // 4).
    for (const float x : {static_cast<float>(left), static_cast<float>(right + 1)})
      for (const float edge : {static_cast<float>(y), static_cast<float>(y + 1)})
        corners.push_back({x, edge});
  }
  std::ranges::sort(corners, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // A row that shows adds four corners, so this means that none does.
  if (corners.size() < 3) return {};
  std::vector<Vec2> hull(2 * corners.size());
  std::size_t count = 0;
  // Dropping at zero too removes corners along a straight edge, and the doubles where neighbouring
  // rows touch.
  const auto add = [&](Vec2 corner, std::size_t least) {
    while (count >= least && cross(hull[count - 1] - hull[count - 2], corner - hull[count - 2]) <= 0) --count;
    hull[count++] = corner;
  };
  for (const Vec2 corner : corners) add(corner, 2);
  // The way back may drop only its own corners, not the end of the first chain.
  const std::size_t lower = count + 1;
  for (auto corner = corners.rbegin() + 1; corner != corners.rend(); ++corner) add(*corner, lower);
  // The way back ends on the corner that the loop began with.
  hull.resize(count - 1);
  return hull;
}

/// Takes away the edge whose neighbours, drawn on until they meet, add the least area, while there are too
/// many: the loop only grows, and stays convex.
void simplify(std::vector<Vec2>& loop, std::size_t most) {
  while (loop.size() > most) {
    const std::size_t count = loop.size();
    const auto at = [&](std::size_t index) { return loop[index % count]; };
    float least = std::numeric_limits<float>::infinity();
    std::size_t best = count;
    Vec2 meeting{0};
    for (std::size_t edge = 0; edge < count; ++edge) {
      const Vec2 from = at(edge + count - 1);
      const Vec2 start = at(edge);
      const Vec2 end = at(edge + 1);
      const Vec2 before = start - from;
      const Vec2 after = at(edge + 2) - end;
      const float turn = cross(before, after);
      if (turn <= 0) continue;  // They part, and never meet beyond the edge.
      // With neighbours (0, 0) to (3, 0) and (4, 1) to (4, 4), the edge between them gives way to
      // (4, 0), which adds half a pixel.
      const Vec2 met = start + before * (cross(end - start, after) / turn);
      if (const float added = std::abs(cross(met - start, end - start)) / 2; added < least) {
        least = added;
        best = edge;
        meeting = met;
      }
    }
    if (best == count) return;
    loop[best] = meeting;
    // The edge's end goes, which is the loop's first corner when the edge is the last one.
    loop.erase(loop.begin() + static_cast<std::ptrdiff_t>((best + 1) % count));
  }
}

std::optional<std::filesystem::path> fileOf(std::string_view resourcePath) {
  return world().resources.find(resourcePath, {".png", ".jpg"});
}

// A picture that cannot be read keeps its entry with size zero, so the error is logged once and
// the file not tried again. The reference outlasts later insertions, as an unordered_map does not
// move its elements.
const Known& knownOf(const Sprite& sprite) {
  const auto [known, isNew] = world().state<KnownPictures>().byKey.try_emplace(sprite.key());
  if (isNew) {
    const std::string bytes = sprite.encoded();
    if (const auto size = pictureSize(bytes)) known->second = {*size, isJpeg(bytes)};
    else log::error("The sprite \"{}\" is not a picture", sprite.key());
  }
  return known->second;
}

}  // namespace

Sprite::Sprite(std::string_view resourcePath) {
  if (fileOf(resourcePath)) key_ = resourcePath;
  else log::error("Unknown sprite \"{}\"", resourcePath);
}

Sprite Sprite::emoji(std::string_view character) {
  Sprite sprite;
  if (world().fonts().emoji(character)) sprite.key_ = std::string(emojiPrefix).append(character);
  else log::error("Unknown emoji \"{}\"", character);
  return sprite;
}

Sprite Sprite::decode(std::string_view bytes) {
  Sprite sprite;
  if (!isWholePicture(bytes)) return sprite;
  // Equal bytes get equal keys, so sprites decoded apart compare equal.
  sprite.key_ = "foreign:" + md5Hex(bytes);
  sprite.foreignBytes_ = std::make_shared<const std::string>(bytes);
  return sprite;
}

// Without a slash `rfind` gives npos, and adding 1 wraps to 0: the whole key.
std::string_view Sprite::name() const { return std::string_view(key_).substr(key_.rfind('/') + 1); }

Vec2 Sprite::size() const {
  if (key_.empty()) return {0, 0};
  if (!emojiCharacter().empty()) return Fonts::emojiPixels;
  return knownOf(*this).size;
}

// An emoji's entry stays empty, with nothing decoded.
const std::vector<Vec2>& Sprite::outline() const {
  auto& outlines = world().state<KnownPictures>().outlines;
  const auto [outline, isNew] = outlines.try_emplace(key_);
  if (isNew && emojiCharacter().empty()) {
    outline->second = hullOf(decodePicture(encoded()));
    simplify(outline->second, outlineCorners);
  }
  return outline->second;
}

bool Sprite::opaque() const { return !key_.empty() && emojiCharacter().empty() && knownOf(*this).opaque; }

// Views into the key, so it must not outlive the sprite.
std::string_view Sprite::emojiCharacter() const {
  return key_.starts_with(emojiPrefix) ? std::string_view(key_).substr(emojiPrefix.size()) : "";
}

std::string Sprite::encoded() const {
  if (foreignBytes_) return *foreignBytes_;
  const auto file = fileOf(key_);
  return file ? readFile(*file).value_or("") : "";
}

}  // namespace engine
