#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;
struct Glyph;
struct Mesh;

enum class Blend { Cover, Add };

/// Collects a frame's triangles into batches.
class Painter {
 public:
  /// Where the next graphic goes.
  struct Context {
    Matrix toScreen{1};  ///< From the node's space to pixels, counted from the lower left; z is dropped.
    float alpha = 1;
    Rect clip;  ///< In pixels.
  };

  explicit Painter(SDL_Renderer& renderer);
  ~Painter();

  /// The screen is the part of the output that begins `topLeft` pixels from its upper left corner.
  void beginFrame(glm::ivec2 topLeft, glm::ivec2 screenPixels);
  /// Draws the frame on a cleared output, unless `onlyChanges` and it would look as the last one did.
  /// Returns whether it drew.
  bool endFrame(bool onlyChanges = false);
  /// All that was drawn so far this frame lies behind a backdrop that dims the whole screen. `still` when it
  /// is held still there, so that it pays to keep it as a picture as soon as it shows the same twice.
  void markBackdrop(bool still = false);
  /// The renderer has lost what it drew into textures: the next frame is drawn in full.
  void forget();
  /// Soft light and shade, as glows and the blurred shadows beneath them, drawn from now until `endSoft` at
  /// a quarter of the screen's resolution along each axis, and laid over the screen as one picture.
  void beginSoft();
  /// What follows in the picture of soft graphics moves, over what came before, which keeps its place.
  void moveSoft();
  void endSoft();
  static constexpr float softResolution = 0.25f;

  void setContext(const Context& context) { context_ = context; }
  float alpha() const { return context_.alpha; }
  /// Pixels to one unit of the node, along the axis that is stretched more, where it is drawn: on the
  /// screen, or in the picture of soft graphics.
  float scale() const;
  /// The width of a pixel in the node's units, across an upright and across a level edge.
  Vec2 pixel() const;
  /// Whether the node's axes run along the screen's.
  bool upright() const { return context_.toScreen[0].y == 0 && context_.toScreen[1].x == 0; }
  /// False when nothing within `bounds` can be seen, also because the node is flattened to a line.
  bool shows(const Rect& bounds) const;

  /// An empty mesh to build in. It is the same one each time, which saves allocating.
  Mesh& scratchMesh();
  void fill(const Mesh& mesh, Blend blend = Blend::Cover);
  /// `unitsPerTexel` is the size of one of the sprite's pixels in the node's space.
  void fill(const Mesh& mesh, const Sprite& sprite, float unitsPerTexel, Blend blend = Blend::Cover);
  /// A shape that many nodes draw alike, such as the cells of a board.
  struct Shape {
    std::string key;  ///< All that its look depends on, but its size and the context.
    Rect rect;
    Vec2 margin{0};  ///< How far it reaches beyond `rect`.
    /// How far its corners reach in from either side, along each axis; between them it looks the same
    /// all along. None along an axis along which it must not be stretched.
    Vec2 corners{0};
    /// Nothing shows between the corners along both axes, as in a bare outline, so the middle slice is left
    /// out rather than blended over the whole inside.
    bool clearMiddle = false;
  };
  /// Draws the shape as nine slices of its picture and returns true, or returns false where it has none,
  /// and the caller draws it as it is. Where it `mayMakeOne`, the picture is made from `meshesOf` a rect
  /// of the shape that may be shorter along either axis.
  bool fillShape(const Shape& shape, bool mayMakeOne,
                 const std::function<std::vector<Mesh>(const Rect&)>& meshesOf);
  /// With the pen on the baseline, `size` units to the em, and grown all round by `outline` units.
  void drawGlyph(Glyph glyph, Vec2 pen, float size, Color color, float outline = 0);

  /// Of the last frame that was drawn.
  int drawCalls() const;
  int triangles() const;
  /// The pictures that the renderer drew into, beside the screen.
  int picturesDrawn() const;
  /// Overlaps counted each time, on the screen and in the picture of soft graphics.
  float pixelsFilled() const;
  /// That the renderer filled on the screen, overlaps counted each time.
  float pixelsLaid() const;
  std::size_t textureBytes() const;
  /// How often the atlas of glyphs and shapes has begun again for want of room.
  int atlasRefills() const;

 private:
  struct Backend;

  Context context_;
  std::unique_ptr<Backend> backend_;
  /// Of the last picture drawn among the soft graphics: its sprite, the texture it was drawn from, and the
  /// scale that the texture suits.
  std::string softSprite_;
  SDL_Texture* softTexture_ = nullptr;
  float softScale_ = 0;
};

}  // namespace engine
