#include "engine/draw/Sprite.h"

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
  bool opaque = false;
};

struct KnownPictures {
  std::unordered_map<std::string, Known> byKey;
};

std::optional<std::filesystem::path> fileOf(std::string_view resourcePath) {
  return world().resources.find(resourcePath, {".png", ".jpg"});
}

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
  sprite.key_ = "foreign:" + md5Hex(bytes);
  sprite.foreignBytes_ = std::make_shared<const std::string>(bytes);
  return sprite;
}

std::string_view Sprite::name() const { return std::string_view(key_).substr(key_.rfind('/') + 1); }

Vec2 Sprite::size() const {
  if (key_.empty()) return {0, 0};
  if (!emojiCharacter().empty()) return Fonts::emojiPixels;
  return knownOf(*this).size;
}

bool Sprite::opaque() const { return !key_.empty() && emojiCharacter().empty() && knownOf(*this).opaque; }

std::string_view Sprite::emojiCharacter() const {
  return key_.starts_with(emojiPrefix) ? std::string_view(key_).substr(emojiPrefix.size()) : "";
}

std::string Sprite::encoded() const {
  if (foreignBytes_) return *foreignBytes_;
  const auto file = fileOf(key_);
  return file ? readFile(*file).value_or("") : "";
}

}  // namespace engine
