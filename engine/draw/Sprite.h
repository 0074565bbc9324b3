#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Names a picture. Cheap to copy; the pixels are loaded when it is drawn.
class Sprite {
 public:
  Sprite() = default;
  /// A resource path without extension, such as "art/icon/coin". An unknown one logs an error.
  explicit Sprite(std::string_view resourcePath);
  /// One colour emoji, as UTF-8.
  static Sprite emoji(std::string_view character);
  /// A picture from outside the resources; empty when the bytes are not a PNG or JPEG.
  static Sprite decode(std::string_view bytes);

  explicit operator bool() const { return !key_.empty(); }
  /// The resource path, for a sprite made from one.
  const std::string& key() const { return key_; }
  /// The last part of the key.
  std::string_view name() const;
  /// In pixels.
  Vec2 size() const;
  /// Whether every pixel is opaque, as in a photograph.
  bool opaque() const;
  /// A convex loop of at most `outlineCorners` around all its pixels that are not wholly clear, in its
  /// pixels from the upper left corner; empty where none shows.
  /// The picture is decoded for it once, when it is first asked for.
  const std::vector<Vec2>& outline() const;
  static constexpr std::size_t outlineCorners = 10;
  bool operator==(const Sprite& other) const { return key_ == other.key_; }

  /// The character of an emoji; empty for any other sprite.
  std::string_view emojiCharacter() const;
  /// The PNG or JPEG file of any other sprite.
  std::string encoded() const;

 private:
  std::string key_;
  std::shared_ptr<const std::string> foreignBytes_;
};

}  // namespace engine
