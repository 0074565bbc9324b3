#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Signal.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Sdl.h"
#include "engine/draw/Skyline.h"

namespace engine {

/// The one texture that holds the glyphs in use, a white patch for plain shapes and the pictures of shapes
/// that many nodes draw alike, so that all go into the same batch. The pictures have rows of their own at
/// the bottom: when the glyphs fill their room, they begin again and the pictures stay. The pictures' room is
/// cut into pages, so that when it is full only one page begins again: one that no frame has drawn from for
/// a while where there is one, as those of a screen left behind, and the pages in use stay. It is a render
/// target, so that those pictures can be drawn into it.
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
  /// Four across and two down, each with room for the largest picture of a shape.
  static constexpr glm::ivec2 pageSize{side / 4, pictureRows / 2};
  static constexpr int pages = (side / pageSize.x) * (pictureRows / pageSize.y);
  /// A page that no frame has drawn from for this many is no longer in use. Kept pictures of the screen are
  /// checked against each frame's calls, so none can show one of its pictures; and a picture shown a moment
  /// ago, as one that blinks, is likely to be shown again.
  static constexpr std::uint64_t idleFrames = 10;

  /// Where a picture lies, and what tells whether it is still there.
  struct Placed {
    glm::ivec2 at{0};  ///< From the texture's upper left.
    int page = 0;
    std::uint64_t generation = 0;
  };

  /// `beforeReuse` must draw whatever still refers to earlier entries. A `premultiplied` atlas keeps its
  /// colours multiplied by their alpha, which lets the pictures drawn into it be laid one over another.
  Atlas(SDL_Renderer& renderer, bool premultiplied, Callback beforeReuse);

  SDL_Texture* texture() const { return texture_.get(); }
  bool premultiplied() const { return premultiplied_; }
  /// The glyph in a size that looks sharp at `emPixels`, grown all round by `outlineEms`.
  Entry glyph(Glyph glyph, float emPixels, float outlineEms);
  /// Room among the pictures for one of `size` pixels; none if it is larger than a page. When they are full,
  /// the page drawn from longest ago begins again, once whatever still refers to it has been drawn if it is
  /// in use.
  std::optional<Placed> placePicture(glm::ivec2 size);
  /// Whether the picture is still there; if so, its page is in use this frame.
  bool showPicture(const Placed& placed);
  /// Whether the picture is still there.
  bool holds(const Placed& placed) const { return pages_.at(placed.page).generation == placed.generation; }
  void endFrame() { ++frame_; }
  /// Begins again at once, as when the renderer has lost what was drawn into the texture.
  void reset();
  /// Changes whenever the glyphs begin again.
  std::uint64_t glyphGeneration() const { return glyphGeneration_; }
  /// Changes whenever a page of the pictures begins again, which drops all that was placed in it.
  std::uint64_t pictureGeneration() const { return pictureGeneration_; }
  /// How often the glyphs or a page of pictures in use have begun again for want of room.
  int refills() const { return refills_; }

 private:
  Entry add(const GlyphPicture& picture);
  /// Room among the glyphs.
  std::optional<glm::ivec2> placeGlyph(glm::ivec2 size);
  void clearGlyphs();
  struct Page {
    Skyline room{pageSize};
    std::uint64_t generation = 0;
    std::uint64_t lastShown = 0;
  };

  void clearPictures();
  void clearPage(Page& page);
  void upload(const Bitmap& bitmap, glm::ivec2 at);

  sdl::Owned<SDL_Texture> texture_;
  bool premultiplied_;
  Callback beforeReuse_;
  Skyline glyphRoom_{{side, side - pictureRows}};
  std::array<Page, pages> pages_;
  int filling_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t glyphGeneration_ = 0;
  std::uint64_t pictureGeneration_ = 0;
  int refills_ = 0;
  std::uint64_t frame_ = idleFrames;
};

}  // namespace engine
