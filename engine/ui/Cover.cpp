#include "engine/ui/Cover.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// Below this, a backdrop hardly dims, and motion behind it would be seen to stop.
constexpr float leastDimming = 0.5f;

/// The node and its parents, from the root down.
std::vector<const Node*> lineOf(const Node& node) {
  std::vector<const Node*> line;
  for (const Node* each = &node; each; each = each->parent()) line.push_back(each);
  std::ranges::reverse(line);
  return line;
}

/// The position among the live canvases of the one that the node lies on, if any.
std::optional<std::size_t> canvasOf(const std::vector<const Node*>& line) {
  const auto& canvases = world().canvases();
  for (auto each = line.rbegin(); each != line.rend(); ++each)
    if (const auto* canvas = (*each)->get<Canvas>()) {
      const auto found = std::ranges::find(canvases, canvas);
      if (found != canvases.end()) return static_cast<std::size_t>(found - canvases.begin());
    }
  return std::nullopt;
}

/// Whether the sibling `a` is drawn before the sibling `b`.
bool drawnFirst(const Node& parent, const Node& a, const Node& b) {
  if (parent.sortsByDepth && a.z != b.z) return a.z > b.z;
  return a.siblingIndex() < b.siblingIndex();
}

/// Whether all that the node draws, and all below it, comes before `front`, so that `front` lies over it.
bool whollyBehind(const Node& node, const Node& front) {
  const std::vector<const Node*> back = lineOf(node);
  const std::vector<const Node*> ahead = lineOf(front);
  const auto backCanvas = canvasOf(back);
  const auto frontCanvas = canvasOf(ahead);
  if (!backCanvas || !frontCanvas) return false;
  if (*backCanvas != *frontCanvas) return *backCanvas < *frontCanvas;
  const auto [apart, other] = std::ranges::mismatch(back, ahead);
  // One lies within the other: an ancestor moves what lies within it, and what lies within the backdrop
  // is drawn over it.
  if (apart == back.end() || other == ahead.end()) return false;
  return drawnFirst(**(apart - 1), **apart, **other);
}

}  // namespace

bool Cover::holds(const Node& node) {
  // Once a frame, after one that was not drawn, the backdrop is looked at as drawing would have found it:
  // otherwise what holds still would move on while nothing is drawn, and the whole scene would be drawn
  // again as soon as something is. The look counts for the frame before, so that a drawing of this frame
  // still counts too. Only a settled backdrop needs it: nothing holds behind another.
  const std::uint64_t now = world().time.frame;
  if (settled_ && frame_ && *frame_ + 1 < now) {
    const auto [frontmost, look] = frontmostBackdrop();
    see(frontmost, look);
    frame_ = now - 1;
  }
  const Image* backdrop = backdrop_.get();
  return settled_ && backdrop && backdrop->node().activeInScene() && whollyBehind(node, backdrop->node());
}

void Cover::drawn(const Image* frontmost, const Look& look) {
  if (frame_ == world().time.frame) return;
  frame_ = world().time.frame;
  see(frontmost, look);
}

void Cover::see(const Image* frontmost, const Look& look) {
  const bool same = frontmost && frontmost == backdrop_.get();
  settled_ = same && look == look_ && look.alpha * look.color.a >= leastDimming;
  backdrop_ = frontmost;
  look_ = look;
}

}  // namespace engine
