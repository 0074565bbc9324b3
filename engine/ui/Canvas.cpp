#include "engine/ui/Canvas.h"

#include <array>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <span>

#include "engine/core/World.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// A node as it lies on the screen.
struct Placed {
  Rect rect;
  Painter::Context context;

  Vec2 toScreen(Vec2 local) const { return context.toScreen * glm::vec4{local, 0, 1}; }

  bool covers(Vec2 pixel, Vec2 margin) const {
    const glm::mat2 axes{Vec2{context.toScreen[0]}, Vec2{context.toScreen[1]}};
    return glm::determinant(axes) != 0 &&
           rect.grown(margin).contains(glm::inverse(axes) * (pixel - toScreen({0, 0})));
  }

  Placed child(const Node& node) const {
    Placed placed{node.rectIn(rect),
                  {context.toScreen * node.matrixIn(rect), context.alpha * node.alpha, context.clip}};
    if (node.clips) {
      const Vec2 a = placed.toScreen(placed.rect.min);
      const Vec2 b = placed.toScreen(placed.rect.max);
      placed.context.clip = context.clip.intersection({glm::min(a, b), glm::max(a, b)});
    }
    return placed;
  }
};

/// Calls `visit(graphic, placed)` for every graphic that shows, from the back to the front.
template <class Visit>
void walk(const Node& node, const Placed& placed, bool forInput, Visit& visit) {
  constexpr float invisible = 0.002f;
  if (placed.context.alpha < invisible || placed.context.clip.empty() || (forInput && !node.takesInput))
    return;
  for (const auto& component : node.components())
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->live())
      visit(*graphic, placed);

  const auto descend = [&](const Node& child) {
    if (child.activeSelf()) walk(child, placed.child(child), forInput, visit);
  };
  if (node.sortsByDepth) {
    std::vector<Node*> children = node.children();
    std::ranges::stable_sort(children, std::greater{}, &Node::z);
    for (const Node* child : children) descend(*child);
  } else {
    for (int i = 0; i < node.childCount(); ++i) descend(node.child(i));
  }
}

Placed onScreen(const Canvas& canvas) {
  const Vec2 screen = world().screenSize();
  Matrix toScreen{canvas.scaleFactor()};
  toScreen[3] = {screen / 2.f, 0, 1};
  return {canvas.node().rect(), {toScreen, canvas.node().alpha, {Vec2{0}, screen}}};
}

bool isOpaqueRectangle(const Image& image) {
  const bool opaque =
      image.color.a >= 1 && (!image.gradient || (image.gradient->from.a >= 1 && image.gradient->to.a >= 1));
  return opaque && !image.sprite && !image.additive && image.radius <= 0 && image.fillAmount >= 1;
}

bool coversScreen(const Placed& placed) {
  const Vec2 screen = world().screenSize();
  return std::ranges::all_of(
      std::array{Vec2{0}, Vec2{screen.x, 0}, Vec2{0, screen.y}, screen}, [&placed](Vec2 corner) {
        return placed.context.clip.grown(Vec2{0.5f}).contains(corner) && placed.covers(corner, Vec2{0});
      });
}

/// The nearest graphic that hides everything behind it, if the canvas has one.
const Graphic* curtainOf(const Canvas& canvas) {
  const Graphic* curtain = nullptr;
  auto test = [&curtain](const Graphic& graphic, const Placed& placed) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (image && placed.context.alpha >= 1 && isOpaqueRectangle(*image) && coversScreen(placed))
      curtain = image;
  };
  walk(canvas.node(), onScreen(canvas), false, test);
  return curtain;
}

}  // namespace

void Canvas::setScaler(Scaler scaler) {
  scaler_ = scaler;
  fitToScreen();
}

float Canvas::scaleFactor() const {
  const Vec2 ratio = world().screenSize() / scaler_.reference;
  if (scaler_.mode == Scaler::Mode::Expand) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - scaler_.match) * std::pow(ratio.y, scaler_.match);
}

Vec2 Canvas::worldToScreen(Vec3 inWorld) const {
  return Vec2{inWorld} / options.worldUnit * scaleFactor() + world().screenSize() / 2.f;
}

Vec3 Canvas::screenToWorld(Vec2 pixel) const {
  return {(pixel - world().screenSize() / 2.f) / scaleFactor() * options.worldUnit, options.z};
}

void Canvas::fitToScreen() {
  node().sizeDelta = world().screenSize() / scaleFactor();
  node().setScale(options.worldUnit);
  node().z = options.z;
}

void Canvas::onEnable() {
  fitToScreen();
  auto& canvases = world().canvases_;
  const auto orderOf = [](const Canvas* canvas) { return canvas->options.order; };
  canvases.insert(std::ranges::upper_bound(canvases, options.order, {}, orderOf), this);
}

void Canvas::onDisable() { std::erase(world().canvases_, this); }

void Canvas::draw(Painter& painter) const {
  auto paint = [&painter, awaited = curtainOf(*this)](Graphic& graphic, const Placed& placed) mutable {
    if (&graphic == awaited) awaited = nullptr;
    if (awaited) return;
    painter.setContext(placed.context);
    graphic.draw(painter, placed.rect);
  };
  walk(node(), onScreen(*this), false, paint);
}

Node* Canvas::hit(Vec2 pixel) const {
  Node* nearest = nullptr;
  auto test = [&](const Graphic& graphic, const Placed& placed) {
    if (graphic.hitTarget && placed.context.clip.contains(pixel) && placed.covers(pixel, graphic.hitMargin))
      nearest = &graphic.node();
  };
  walk(node(), onScreen(*this), true, test);
  return nearest;
}

void drawCanvases(Painter& painter) {
  const auto& canvases = world().canvases();
  std::size_t first = canvases.size();
  while (first > 0 && !curtainOf(*canvases[--first])) continue;
  for (const Canvas* canvas : std::span{canvases}.subspan(first)) canvas->draw(painter);
}

Node* hitCanvases(Vec2 pixel) {
  const auto& canvases = world().canvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    if (Node* hit = (*canvas)->hit(pixel)) return hit;
  return nullptr;
}

}  // namespace engine
