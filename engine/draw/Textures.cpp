/*
 * Finds the texture that suits a sprite at a scale, decoding and uploading it on a miss. A lookup
 * turns the scale into a level and seeks a cached picture holding it; otherwise loading builds the
 * levels, and adding one first drops pictures unused for longest. The frame counter guards those
 * drawn in this frame, so the byte budget yields when nothing older is left.
 */
#include "engine/draw/Textures.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Typeface.h"

namespace engine {
namespace {

constexpr std::size_t budgetBytes = std::size_t{96} << 20U;
constexpr int lastLevel = 5;
constexpr int lastLevelOfDecoder = 3;

/// The smallest level that is not noticeably enlarged on the screen.
int levelFor(float scale) {
  constexpr float tolerance = 0.1f;
  // The cast rounds down, so a level may be enlarged by about 7% at most: a scale of 0.52 gives
  // 0.1 + 0.94 = 1.04, hence level 1, while 0.3 gives 1.84, also level 1.
  return static_cast<int>(std::clamp(tolerance - std::log2(scale), 0.f, float{lastLevel}));
}

Bitmap emojiBitmap(std::string_view character) {
  Fonts& fonts = world().fonts();
  const auto glyph = fonts.emoji(character);
  return glyph ? fonts.render(*glyph, Fonts::emojiPixels.y, 0).bitmap : Bitmap{};
}

}  // namespace

bool Textures::Picture::serves(int level) const {
  // A picture that failed to decode serves every level, so that it is not decoded again at each
  // draw.
  return levels.empty() || (level >= firstLevel && level < firstLevel + std::ssize(levels));
}

Textures::Found Textures::find(const Sprite& sprite, float scale, bool premultiplied) {
  const int level = levelFor(scale);
  const std::string key = premultiplied ? "premultiplied:" + sprite.key() : sprite.key();
  auto [entry, end] = pictures_.equal_range(key);
  while (entry != end && !entry->second.serves(level)) ++entry;
  if (entry == end) {
    entry = pictures_.emplace(key, load(sprite, level, premultiplied));
    // The pointers hold because map nodes do not move and a picture's vectors do not change once
    // it is stored.
    for (std::size_t each = 0; each < entry->second.pixels.size(); ++each)
      pixels_.emplace(entry->second.levels[each].get(), &entry->second.pixels[each]);
  }

  Picture& picture = entry->second;
  picture.lastUsed = frame_;
  if (picture.levels.empty()) return {};
  return {picture.levels[static_cast<std::size_t>(level - picture.firstLevel)].get(), picture.opaque};
}

Textures::Picture Textures::load(const Sprite& sprite, int level, bool premultiplied) {
  const std::string_view emoji = sprite.emojiCharacter();
  const std::string bytes = emoji.empty() ? sprite.encoded() : "";
  Picture picture{.opaque = isJpeg(bytes)};
  if (picture.opaque) picture.firstLevel = std::min(level, lastLevelOfDecoder);
  Bitmap bitmap = picture.opaque  ? decodeJpeg(bytes, picture.firstLevel)
                  : emoji.empty() ? decodePicture(bytes)
                                  : emojiBitmap(emoji);
  if (bitmap.empty()) {
    log::error("The sprite \"{}\" cannot be decoded", sprite.key());
    return picture;
  }
  // A JPEG wanted at level 1 holds that level alone; one wanted at level 4 is decoded at 3 and
  // halved on to 5.
  const int last = picture.opaque && level < lastLevelOfDecoder ? level : lastLevel;
  for (int each = picture.firstLevel; each <= last; ++each) {
    if (each > picture.firstLevel) bitmap = bitmap.halved();
    if (premultiplied) {
      // A copy is multiplied, since the next level is halved from the unmultiplied colours.
      Bitmap multiplied = bitmap;
      multiplied.premultiply();
      addLevel(picture, std::move(multiplied), true);
      continue;
    }
    if (!picture.opaque) bitmap.bleed();
    addLevel(picture, bitmap);
  }
  return picture;
}

const Bitmap* Textures::pixelsOf(SDL_Texture* texture) const {
  const auto found = pixels_.find(texture);
  return found == pixels_.end() ? nullptr : found->second;
}

void Textures::addLevel(Picture& picture, Bitmap bitmap, bool keepPixels) {
  // Kept pixels count twice, once for the texture and once for the copy in memory.
  const std::size_t bytes = bitmap.pixels.size() * sizeof(Bitmap::Pixel) * (keepPixels ? 2 : 1);
  makeRoom(bytes);
  picture.levels.push_back(sdl::makeTexture(renderer_, bitmap.size));
  SDL_UpdateTexture(picture.levels.back().get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
  if (keepPixels) picture.pixels.push_back(std::move(bitmap));
  picture.bytes += bytes;
  residentBytes_ += bytes;
}

void Textures::makeRoom(std::size_t bytes) {
  while (residentBytes_ + bytes > budgetBytes) {
    const auto oldest =
        std::ranges::min_element(pictures_, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (oldest == pictures_.end() || oldest->second.lastUsed == frame_) return;
    residentBytes_ -= oldest->second.bytes;
    // The entries must go while the handles are still known, or they would point to freed bitmaps.
    for (const auto& level : oldest->second.levels) pixels_.erase(level.get());
    pictures_.erase(oldest);
    ++generation_;
  }
}

}  // namespace engine
