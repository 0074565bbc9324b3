#include "engine/draw/Atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/draw/Typeface.h"

namespace engine {
namespace {

constexpr float sizesPerOctave = 4;
constexpr float smallestEm = 12;
constexpr float largestEm = 512;
constexpr float outlineStepsPerEm = 256;

/// Sizes come in steps, so that a text that grows needs only a few. Small glyphs are drawn from larger
/// pictures, which keeps them crisp between pixels.
int sizeStep(float emPixels) {
  const float oversampling = emPixels < 48 ? 1.65f : emPixels < 110 ? 1.3f : 1;
  const float wanted = std::clamp(emPixels * oversampling, smallestEm, largestEm);
  return static_cast<int>(std::ceil(std::log2(wanted) * sizesPerOctave));
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer, bool premultiplied, Callback beforeReuse)
    : texture_(sdl::makeTexture(renderer, {side, side}, SDL_TEXTUREACCESS_TARGET)),
      premultiplied_(premultiplied),
      beforeReuse_(std::move(beforeReuse)) {
  reset();
}

void Atlas::reset() {
  clearGlyphs();
  clearPictures();
}

void Atlas::clearGlyphs() {
  ++glyphGeneration_;
  entries_.clear();
  glyphRoom_.clear();
  const Bitmap white({4, 4}, Bitmap::Pixel{255});
  upload(white, *glyphRoom_.place(white.size));
}

void Atlas::clearPictures() {
  for (Page& page : pages_) clearPage(page);
}

void Atlas::clearPage(Page& page) {
  ++pictureGeneration_;
  page.generation = pictureGeneration_;
  page.room.clear();
}

Atlas::Entry Atlas::glyph(Glyph glyph, float emPixels, float outlineEms) {
  const auto step = static_cast<std::uint64_t>(sizeStep(emPixels));
  const auto outlineStep =
      static_cast<std::uint64_t>(std::ceil(std::min(outlineEms, 0.5f) * outlineStepsPerEm));
  const std::uint64_t key = step << 56U | outlineStep << 40U | std::uint64_t(glyph.face) << 32U | glyph.index;
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

  const float size = std::exp2(static_cast<float>(step) / sizesPerOctave);
  const float outline = size * static_cast<float>(outlineStep) / outlineStepsPerEm;
  const Entry entry =
      add(world().fonts().render(glyph, glyph.face == Face::Emoji ? size / 2 : size, outline));
  entries_.emplace(key, entry);
  return entry;
}

Atlas::Entry Atlas::add(const GlyphPicture& picture) {
  if (picture.bitmap.empty()) return {};
  Bitmap bitmap = picture.bitmap.padded();
  if (premultiplied_) bitmap.premultiply();
  else bitmap.bleed();
  const auto at = placeGlyph(bitmap.size);
  if (!at) return {};
  upload(bitmap, *at);

  // The entry ends in the middle of the transparent frame, where filtering has faded it out.
  const Vec2 halfTexel = picture.box.size() / Vec2{picture.bitmap.size} / 2.f;
  const Vec2 topLeft = (Vec2{*at} + 0.5f) / float{side};
  const Vec2 bottomRight = (Vec2{*at + bitmap.size} - 0.5f) / float{side};
  return {picture.box.grown(halfTexel), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

std::optional<glm::ivec2> Atlas::placeGlyph(glm::ivec2 size) {
  if (const auto at = glyphRoom_.place(size)) return at;
  if (size.x > side || size.y > side - pictureRows) return std::nullopt;
  ++refills_;
  beforeReuse_();
  clearGlyphs();
  return glyphRoom_.place(size);
}

std::optional<Atlas::Placed> Atlas::placePicture(glm::ivec2 size) {
  if (size.x > pageSize.x || size.y > pageSize.y) return std::nullopt;
  const auto placedIn = [&](int index) -> std::optional<Placed> {
    Page& page = pages_.at(index);
    const auto at = page.room.place(size);
    if (!at) return std::nullopt;
    page.lastShown = frame_;
    constexpr int across = side / pageSize.x;
    const glm::ivec2 corner{index % across * pageSize.x, side - pictureRows + index / across * pageSize.y};
    return Placed{corner + *at, index, page.generation};
  };
  // Pictures made together go together, so that those of a screen left behind empty their pages together:
  // the page filled last, then one that no call of this frame or of those kept uses, then any with room.
  if (const auto placed = placedIn(filling_)) return placed;
  const auto oldest = std::ranges::min_element(pages_, {}, &Page::lastShown);
  const bool idle = oldest->lastShown + idleFrames <= frame_;
  if (!idle)
    for (int index = 0; index < pages; ++index)
      if (const auto placed = placedIn(index)) return placed;
  // What was gathered with the pictures of one in use is drawn before they go.
  if (!idle) {
    ++refills_;
    beforeReuse_();
  }
  // One never filled has nothing to drop.
  if (oldest->room.usedArea() > 0) clearPage(*oldest);
  filling_ = static_cast<int>(oldest - pages_.begin());
  return placedIn(filling_);
}

bool Atlas::showPicture(const Placed& placed) {
  if (!holds(placed)) return false;
  pages_.at(placed.page).lastShown = frame_;
  return true;
}

void Atlas::upload(const Bitmap& bitmap, glm::ivec2 at) {
  const SDL_Rect area{at.x, at.y, bitmap.size.x, bitmap.size.y};
  SDL_UpdateTexture(texture_.get(), &area, bitmap.pixels.data(), bitmap.pitch());
}

}  // namespace engine
