#include "engine/ui/Canvas.h"

#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Cover.h"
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

/// A graphic to be drawn, and where.
struct Visit {
  Graphic* graphic;
  Placed placed;
  bool beginsSoft = false;    ///< The first of a picture of soft graphics.
  bool endsSoft = false;      ///< The last of one.
  bool beginsMoving = false;  ///< The first in it of those that move.
};

bool upright(const Placed& placed) {
  const Matrix& matrix = placed.context.toScreen;
  return matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].x != 0 && matrix[1].y != 0;
}

/// The bounds on the screen of a rectangle of the node.
Rect onScreen(const Placed& placed, const Rect& local) {
  const Vec2 a = placed.toScreen(local.min);
  const Vec2 b = placed.toScreen(local.max);
  const Vec2 c = placed.toScreen({local.min.x, local.max.y});
  const Vec2 d = placed.toScreen({local.max.x, local.min.y});
  return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

/// Where on the screen the graphic may paint: within its clip, and within its bounds where it knows them.
Rect reachOf(const Visit& visit) {
  const Rect& clip = visit.placed.context.clip;
  const auto bounds = visit.graphic->bounds(visit.placed.rect);
  if (!bounds) return clip;
  // The smooth edges of shapes reach half a pixel further.
  return onScreen(visit.placed, *bounds).grown(Vec2{1}).intersection(clip);
}

bool isOpaque(const Image& image, float alpha) {
  const auto& gradient = image.gradient;
  return alpha >= 1 && image.color.a >= 1 && (!gradient || (gradient->from.a >= 1 && gradient->to.a >= 1)) &&
         !image.additive && image.fillAmount >= 1;
}

/// The part of the screen that the image hides wholly, if any.
std::optional<Rect> hiddenBy(const Visit& visit) {
  const auto* image = dynamic_cast<const Image*>(visit.graphic);
  const Placed& placed = visit.placed;
  if (!image || !upright(placed) || !isOpaque(*image, placed.context.alpha)) return std::nullopt;
  if (image->sprite && !image->sprite.opaque()) return std::nullopt;
  const std::optional<Rect> face = image->opaqueArea(placed.rect);
  if (!face) return std::nullopt;
  // A pixel that a smooth edge crosses may let some of what lies behind show. A picture on a rectangle has
  // hard edges, which paint a pixel wholly or not at all.
  const float edge = image->sprite && image->radius <= 0 ? 0 : 1;
  const Rect hidden = onScreen(placed, *face).grown(Vec2{-edge}).intersection(placed.context.clip);
  return hidden.empty() ? std::nullopt : std::optional{hidden};
}

/// Allows for the rounding of a rectangle that was carried to the screen.
bool within(const Rect& inner, const Rect& outer) {
  constexpr float rounding = 0.01f;
  const Rect room = outer.grown(Vec2{rounding});
  return inner.min.x >= room.min.x && inner.min.y >= room.min.y && inner.max.x <= room.max.x &&
         inner.max.y <= room.max.y;
}

/// A translucent plain rectangle over the whole screen, as a dialog puts in front of the scene that it dims.
bool isBackdrop(const Visit& visit) {
  const auto* image = dynamic_cast<const Image*>(visit.graphic);
  if (!image || image->color.a * visit.placed.context.alpha >= 1 || image->sprite || image->additive ||
      image->gradient || image->radius > 0 || image->fillAmount < 1 || image->shadow.color.a > 0 ||
      image->lip > 0 || image->stroke.width > 0 || !upright(visit.placed))
    return false;
  const Vec2 screen = world().screenSize();
  const Rect shown = onScreen(visit.placed, visit.placed.rect).intersection(visit.placed.context.clip);
  return within(Rect{Vec2{0}, screen}, shown.grown(Vec2{0.5f}));
}

/// The dialog's backdrop in front of all others, of those that show; hidden or not.
const Visit* frontmostHolder(const std::vector<Visit>& all) {
  const auto holder = std::ranges::find_if(all.rbegin(), all.rend(), [](const Visit& visit) {
    const auto* image = dynamic_cast<const Image*>(visit.graphic);
    return image && image->holdsSceneBehind && isBackdrop(visit);
  });
  return holder == all.rend() ? nullptr : &*holder;
}

std::pair<const Image*, Cover::Look> lookOf(const Visit* holder) {
  if (!holder) return {nullptr, {}};
  const Placed& placed = holder->placed;
  return {static_cast<const Image*>(holder->graphic),
          {placed.context.alpha, holder->graphic->color, onScreen(placed, placed.rect)}};
}

/// Every graphic of every canvas that shows, back to front.
std::vector<Visit> visits() {
  std::vector<Visit> all;
  auto gather = [&all](Graphic& graphic, const Placed& placed) { all.push_back({&graphic, placed}); };
  for (const Canvas* canvas : world().canvases()) walk(canvas->node(), onScreen(*canvas), false, gather);
  return all;
}

/// Drops the graphics that others in front of them hide wholly.
void dropHidden(std::vector<Visit>& all) {
  std::vector<Rect> hidden;
  std::vector<Visit> shown;
  for (auto visit = all.rbegin(); visit != all.rend(); ++visit) {
    const Rect reach = reachOf(*visit);
    if (reach.empty() || std::ranges::any_of(hidden, [&](const Rect& each) { return within(reach, each); }))
      continue;
    if (const auto hides = hiddenBy(*visit)) hidden.push_back(*hides);
    shown.push_back(*visit);
  }
  all.assign(shown.rbegin(), shown.rend());
}

/// The outermost node that draws the soft graphics below it first, if any holds the graphic.
const Node* softGatherer(const Graphic& graphic) {
  const Node* gatherer = nullptr;
  for (const Node* each = &graphic.node(); each; each = each->parent())
    if (each->drawsSoftFirst) gatherer = each;
  return gatherer;
}

/// Where and which way each soft graphic below a node that draws them first lay on the screen when it was
/// last drawn.
struct SoftPlaces {
  struct Place {
    Vec2 centre{0};
    Vec2 across{0};  ///< The direction of its width.
    std::uint64_t drawing = 0;
  };
  std::unordered_map<const Graphic*, Place> places;
  std::uint64_t drawings = 0;
};

/// Below a node that draws soft graphics first, those come first, marked as one picture: those that keep
/// their places, in their order, then those that have moved or turned since they were last drawn, as the glow
/// of a butterfly in flight, so that the picture of the former may be kept while the latter move over it.
/// All that a node draws lies together among the visits, so each such node's visits are moved among
/// themselves.
void gatherSoft(std::vector<Visit>& all) {
  constexpr float still = 0.01f;
  // Those that have not been drawn for so many drawings are forgotten, for they may be gone.
  constexpr std::uint64_t forgotten = 600;
  auto& [places, drawings] = world().state<SoftPlaces>();
  ++drawings;
  std::erase_if(places, [&](const auto& entry) { return entry.second.drawing + forgotten < drawings; });
  const auto keepsItsPlace = [&](const Visit& visit) {
    const Vec2 axis{visit.placed.context.toScreen[0]};
    const SoftPlaces::Place place{visit.placed.toScreen(visit.placed.rect.centre()),
                                  glm::length(axis) > 0 ? glm::normalize(axis) : axis, drawings};
    const auto [last, isNew] = places.try_emplace(visit.graphic, place);
    const bool keeps = isNew || (glm::distance(last->second.centre, place.centre) <= still &&
                                 glm::distance(last->second.across, place.across) <= still / 100);
    last->second = place;
    return keeps;
  };
  std::vector<Visit> ordered;
  ordered.reserve(all.size());
  std::vector<Visit> moving;
  for (std::size_t first = 0; first < all.size();) {
    const Node* gatherer = softGatherer(*all[first].graphic);
    std::size_t end = first + 1;
    while (gatherer && end < all.size() && softGatherer(*all[end].graphic) == gatherer) ++end;
    const std::size_t softStart = ordered.size();
    moving.clear();
    if (gatherer)
      for (std::size_t each = first; each < end; ++each)
        if (all[each].graphic->soft) (keepsItsPlace(all[each]) ? ordered : moving).push_back(all[each]);
    if (!moving.empty()) moving.front().beginsMoving = true;
    ordered.insert(ordered.end(), moving.begin(), moving.end());
    if (ordered.size() > softStart) {
      ordered[softStart].beginsSoft = true;
      ordered.back().endsSoft = true;
    }
    for (std::size_t each = first; each < end; ++each)
      if (!gatherer || !all[each].graphic->soft) ordered.push_back(all[each]);
    first = end;
  }
  all = std::move(ordered);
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
  std::vector<Visit> all = visits();
  const Visit* held = frontmostHolder(all);
  const Graphic* holder = held ? held->graphic : nullptr;
  const auto [frontmost, look] = lookOf(held);
  world().state<Cover>().drawn(frontmost, look);
  dropHidden(all);
  gatherSoft(all);
  const auto backdrop = std::ranges::find_if(all.rbegin(), all.rend(), isBackdrop);
  for (const Visit& visit : all) {
    if (visit.beginsSoft) painter.beginSoft();
    if (visit.beginsMoving) painter.moveSoft();
    painter.setContext(visit.placed.context);
    visit.graphic->draw(painter, visit.placed.rect);
    if (visit.endsSoft) painter.endSoft();
    if (backdrop != all.rend() && &visit == &*backdrop)
      painter.markBackdrop(world().state<Cover>().settled() && visit.graphic == holder);
  }
}

std::pair<const Image*, Cover::Look> frontmostBackdrop() {
  const std::vector<Visit> all = visits();
  return lookOf(frontmostHolder(all));
}

Node* hitCanvases(Vec2 pixel) {
  const auto& canvases = world().canvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    if (Node* hit = (*canvas)->hit(pixel)) return hit;
  return nullptr;
}

}  // namespace engine
