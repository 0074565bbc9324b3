#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Signal.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Sdl.h"
#include "engine/draw/Skyline.h"

namespace engine {

/// The one texture that holds the glyphs in use, a white patch for plain shapes and the pictures of shapes
/// that many nodes draw alike, so that all go into the same batch. The pictures have rows of their own at
/// the bottom: when the glyphs or the pictures fill their room, those begin again and the others stay. It is
/// a render target, so that those pictures can be drawn into it.
class Atlas {
 public:
  struct Entry {
    Rect box;  ///< In ems from the pen; empty for a blank.
    Rect uv;   ///< `min` belongs to the lower left corner of the box.
  };

  static constexpr int side = 2048;
  /// Beneath the glyphs. At the largest screens the glyphs in use take a third of the atlas, and the pictures
  /// come and go as a board is played.
  static constexpr int pictureRows = side * 3 / 8;
  static constexpr std::size_t bytes = sizeof(Bitmap::Pixel) * side * side;
  static constexpr Vec2 whiteUv{2.f / side, 2.f / side};

  /// `beforeReuse` must draw whatever still refers to earlier entries. A `premultiplied` atlas keeps its
  /// colours multiplied by their alpha, which lets the pictures drawn into it be laid one over another.
  Atlas(SDL_Renderer& renderer, bool premultiplied, Callback beforeReuse);

  SDL_Texture* texture() const { return texture_.get(); }
  bool premultiplied() const { return premultiplied_; }
  /// The glyph in a size that looks sharp at `emPixels`, grown all round by `outlineEms`.
  Entry glyph(Glyph glyph, float emPixels, float outlineEms);
  /// Room among the pictures for one of `size` pixels, from the texture's upper left; none if it is larger
  /// than their whole room. When they are full they begin again, once whatever still refers to them has been
  /// drawn.
  std::optional<glm::ivec2> placePicture(glm::ivec2 size);
  /// Begins again at once, as when the renderer has lost what was drawn into the texture.
  void reset();
  /// Changes whenever the glyphs begin again.
  std::uint64_t glyphGeneration() const { return glyphGeneration_; }
  /// Changes whenever the pictures begin again, which drops all that was placed among them.
  std::uint64_t pictureGeneration() const { return pictureGeneration_; }
  /// How often the glyphs or the pictures have begun again for want of room.
  int refills() const { return refills_; }

 private:
  Entry add(const GlyphPicture& picture);
  /// Room among the glyphs.
  std::optional<glm::ivec2> placeGlyph(glm::ivec2 size);
  void clearGlyphs();
  void clearPictures();
  void upload(const Bitmap& bitmap, glm::ivec2 at);

  sdl::Owned<SDL_Texture> texture_;
  bool premultiplied_;
  Callback beforeReuse_;
  Skyline glyphRoom_{{side, side - pictureRows}};
  Skyline pictureRoom_{{side, pictureRows}};
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t glyphGeneration_ = 0;
  std::uint64_t pictureGeneration_ = 0;
  int refills_ = 0;
};

}  // namespace engine
