#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Image;
class Node;

/// What a dialog's backdrop hides while it keeps still. Decoration that moves by itself beneath it (an
/// `ambient` animator or stream of particles) holds still meanwhile, so that the scene behind is drawn once
/// and then shown from the kept picture. Anything else that changes beneath still shows at once.
class Cover {
 public:
  /// Whether ambient motion at the node holds still: it lies behind a backdrop that kept still last frame.
  bool holds(const Node& node) const;
  /// Whether the backdrop is the one that keeps still.
  bool settled() const { return settled_; }

  /// While drawing: the backdrop in front of every other one that shows, if any. Only the first drawing of
  /// a frame counts.
  void drawn(const Image* frontmost);

 private:
  /// Of the backdrop itself, so that it stays settled while a parent of it fades.
  struct Look {
    float alpha = 0;
    Color color;
    Rect rect;
    bool operator==(const Look&) const = default;
  };
  static Look lookOf(const Image& backdrop);

  Handle<const Image> backdrop_;
  Look look_;
  bool settled_ = false;
  std::optional<std::uint64_t> frame_;
};

}  // namespace engine
