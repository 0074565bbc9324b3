#pragma once

#include <utility>

#include "engine/core/Node.h"
#include "engine/ui/Cover.h"

namespace engine {

class Painter;

/// The root of a layer of the screen. It sizes its node to cover the screen, in canvas units, and places it
/// in the world, where all canvases share their centre. It is seen from the front, without perspective.
class Canvas final : public Component {
 public:
  struct Scaler {
    enum class Mode {
      Expand,  ///< At least `reference` in both directions.
      Match    ///< `match` 0 keeps the reference width, 1 the height.
    };
    Vec2 reference{1280, 2276};
    Mode mode = Mode::Expand;
    float match = 0;
  };
  struct Options {
    int order = 0;              ///< Higher is nearer.
    float worldUnit = 0.0026f;  ///< World units to one canvas unit.
    float z = 90;
    /// Not the game's own: `Input::pointer` does not report a press that lands here.
    bool foreign = false;
  };

  explicit Canvas(Options chosen) : options(chosen) {}

  const Options options;

  const Scaler& scaler() const { return scaler_; }
  void setScaler(Scaler scaler);
  /// Pixels to one canvas unit.
  float scaleFactor() const;
  Vec2 worldToScreen(Vec3 inWorld) const;
  /// The point of the canvas under the pixel.
  Vec3 screenToWorld(Vec2 pixel) const;

  void fitToScreen();
  /// The nearest node that takes a press at the pixel.
  Node* hit(Vec2 pixel) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Scaler scaler_;
};

/// Every live canvas, back to front.
void drawCanvases(Painter& painter);
/// The nearest node of any canvas that takes a press at the pixel.
Node* hitCanvases(Vec2 pixel);
/// The dialog's backdrop in front of all others, as drawing the canvases now would find it, and its look.
std::pair<const Image*, Cover::Look> frontmostBackdrop();

}  // namespace engine
