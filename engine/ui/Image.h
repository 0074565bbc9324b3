#pragma once

#include <optional>

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture tinted by `color` or, without a sprite, a smooth-edged rounded rectangle of that colour.
class Image : public Graphic {
 public:
  /// A radius that makes a disc or a pill.
  static constexpr float round = 1e6f;

  enum class Fit {
    Contain,  ///< All of the picture, in its own shape.
    Cover,    ///< All of the rectangle, cropping the picture.
    Stretch,
    Sliced  ///< Stretched, but for a frame `border` picture pixels wide.
  };
  enum class Fill { Horizontal, Radial };
  /// Multiplies `color`; from the top to the bottom, or from the left to the right.
  struct Gradient {
    Color from;
    Color to;
    bool horizontal = false;
  };
  /// Lies inside the edge, and has its own alpha.
  struct Stroke {
    float width = 0;
    Color color;
  };
  /// Of the rounded rectangle; fades with the alpha of `color`.
  struct Shadow {
    float blur = 0;
    Vec2 offset{0};
    Color color = Color::black(0);
  };

  Sprite sprite;
  Fit fit = Fit::Contain;
  float border = 0;
  /// Of the corners, at most half the shorter side. Rounds a sprite too.
  float radius = 0;
  /// The thickness of a darker slab that shows below the shape, as under a tile or a button.
  float lip = 0;
  std::optional<Gradient> gradient;
  Stroke stroke;
  Shadow shadow;
  /// The share that shows: from the left, or clockwise from the top. The stroke is cut too.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;
  /// Adds light instead of covering.
  bool additive = false;
  /// Nothing of the picture lies outside the disc, or the ellipse, that fits in it, as in a glow: only a
  /// polygon around that disc is drawn, which spares a fifth of the pixels of the square. Not with `Cover`,
  /// which crops the picture, nor `Sliced`.
  bool withinDisc = false;
  /// The picture is clear along its edges but for those that others cover, as a wing along its root: a
  /// turned one needs no smooth-edged outline, since the picture's own edge is what shows.
  bool clearEdges = false;
  /// A dialog's backdrop over the whole screen: while it keeps still, the scene's decoration behind it holds
  /// still too (see `Cover`).
  bool holdsSceneBehind = false;

  void draw(Painter& painter, const Rect& rect) override;
  std::optional<Rect> bounds(const Rect& rect) const override;
  /// The largest rectangle that the face or the picture fills wholly, in the node's space, whatever its
  /// colour; none where it has none.
  std::optional<Rect> opaqueArea(const Rect& rect) const;

 private:
  /// A shape without a picture, such as a cell of the board, is the same all along its sides, so it can
  /// be drawn as nine slices of a picture that all its like share. Returns whether it was.
  bool drawnAsPicture(Painter& painter, const Rect& rect);

  /// Of the shape as it was last drawn, and how often it has changed of late, from 0 to 1.
  std::size_t lastLook_ = 0;
  float changes_ = 0;
};

}  // namespace engine
