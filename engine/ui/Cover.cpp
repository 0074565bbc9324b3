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

bool Cover::holds(const Node& node) const {
  // Only while the screen is being drawn: what is not seen need not hold still, and a backdrop that went
  // while nothing was drawn has not been seen to go.
  const bool drawnLately = frame_ && *frame_ + 1 >= world().time.frame;
  const Image* backdrop = backdrop_.get();
  return settled_ && drawnLately && backdrop && backdrop->node().activeInScene() &&
         whollyBehind(node, backdrop->node());
}

void Cover::drawn(const Image* frontmost, const Look& look) {
  if (frame_ == world().time.frame) return;
  frame_ = world().time.frame;
  const bool same = frontmost && frontmost == backdrop_.get();
  settled_ = same && look == look_ && look.alpha * look.color.a >= leastDimming;
  backdrop_ = frontmost;
  look_ = look;
}

}  // namespace engine
