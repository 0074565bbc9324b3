#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Image;
class Node;

/// What a dialog's backdrop hides while it keeps still. Decoration that moves by itself beneath it (an
/// animator's endless loop that calls nothing, a stream of particles without a beginning) holds still
/// meanwhile, so that the scene behind is drawn once and then shown from the kept picture. Anything else that
/// changes beneath still shows at once.
class Cover {
 public:
  /// Whether decoration at the node holds still: it lies behind a backdrop that kept still last frame.
  /// A frame that was not drawn counts as drawn as it stood, so that decoration does not move on unseen
  /// and then have the scene drawn again when drawing resumes.
  bool holds(const Node& node);
  /// Whether the backdrop is the one that keeps still.
  bool settled() const { return settled_; }

  /// How a backdrop is drawn.
  struct Look {
    float alpha = 0;  ///< With its parents'.
    Color color;
    Rect onScreen;
    bool operator==(const Look&) const = default;
  };

  /// While drawing: the backdrop in front of every other one that shows, if any. Only the first drawing of
  /// a frame counts.
  void drawn(const Image* frontmost, const Look& look);

 private:
  void see(const Image* frontmost, const Look& look);

  Handle<const Image> backdrop_;
  Look look_;
  bool settled_ = false;
  std::optional<std::uint64_t> frame_;
};

}  // namespace engine
