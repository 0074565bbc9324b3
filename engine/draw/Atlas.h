#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Signal.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Sdl.h"
#include "engine/draw/Skyline.h"

namespace engine {

/// The one texture that holds the glyphs in use, a white patch for plain shapes and the pictures of shapes
/// that many nodes draw alike, so that all go into the same batch. When it is full it begins again. It is
/// a render target, so that those pictures can be drawn into it.
class Atlas {
 public:
  struct Entry {
    Rect box;  ///< In ems from the pen; empty for a blank.
    Rect uv;   ///< `min` belongs to the lower left corner of the box.
  };

  static constexpr int side = 2048;
  static constexpr std::size_t bytes = sizeof(Bitmap::Pixel) * side * side;
  static constexpr Vec2 whiteUv{2.f / side, 2.f / side};

  /// `beforeReuse` must draw whatever still refers to earlier entries. A `premultiplied` atlas keeps its
  /// colours multiplied by their alpha, which lets the pictures drawn into it be laid one over another.
  Atlas(SDL_Renderer& renderer, bool premultiplied, Callback beforeReuse);

  SDL_Texture* texture() const { return texture_.get(); }
  bool premultiplied() const { return premultiplied_; }
  /// The glyph in a size that looks sharp at `emPixels`, grown all round by `outlineEms`.
  Entry glyph(Glyph glyph, float emPixels, float outlineEms);
  /// Room for a picture of `size` pixels, from the texture's upper left; none if it is larger than the whole.
  std::optional<glm::ivec2> place(glm::ivec2 size);
  /// Begins again, once whatever still refers to the entries has been drawn.
  void restart();
  /// Begins again at once, as when the renderer has lost what was drawn into the texture.
  void reset();
  /// Changes whenever the atlas begins again, which drops all that was placed in it.
  std::uint64_t generation() const { return generation_; }
  /// How often it has begun again for want of room.
  int refills() const { return refills_; }

 private:
  Entry add(const GlyphPicture& picture);
  void upload(const Bitmap& bitmap, glm::ivec2 at);

  sdl::Owned<SDL_Texture> texture_;
  bool premultiplied_;
  Callback beforeReuse_;
  Skyline room_{{side, side}};
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t generation_ = 0;
  int refills_ = 0;
};

}  // namespace engine
