#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/draw/Contour.h"
#include "engine/draw/Painter.h"

namespace engine {
namespace {

using Spoke = Contour::Spoke;

constexpr float lipDarkening = 0.25f;

Color over(Color top, Color bottom) {
  const float alpha = top.a + bottom.a * (1 - top.a);
  return alpha > 0 ? bottom.towards(top, top.a / alpha).withAlpha(alpha) : top;
}

/// The size of one of the sprite's pixels in the node's units.
Vec2 texelSize(const Image& image, const Rect& rect) {
  const Vec2 stretch = rect.size() / image.sprite.size();
  switch (image.fit) {
    case Image::Fit::Contain: return Vec2{std::min(stretch.x, stretch.y)};
    case Image::Fit::Cover: return Vec2{std::max(stretch.x, stretch.y)};
    case Image::Fit::Stretch: return stretch;
    case Image::Fit::Sliced: break;
  }
  return Vec2{std::min(1.f, std::min(rect.size().x, rect.size().y) / std::max(2 * image.border, 1.f))};
}

/// One drawing of an image: on the screen, or into `meshes` where they are given.
class Drawing {
 public:
  Drawing(const Image& image, Painter& painter, const Rect& rect, std::vector<Mesh>* meshes = nullptr)
      : image_(image),
        painter_(painter),
        meshes_(meshes),
        rect_(rect),
        blend_(image.additive ? Blend::Add : Blend::Cover),
        lip_(std::max(image.lip, 0.f)),
        contour_(rect, image.radius, painter.pixel()) {}

  void shadow() const;
  void shape() const;
  void picture(Vec2 texel) const;

 private:
  Color tintAt(Vec2 point) const;
  Color faceAt(Vec2 point) const { return image_.sprite ? tintAt(point).withAlpha(0) : tintAt(point); }
  Color rimAt(Vec2 point) const {
    return stroked() ? over(image_.stroke.color, faceAt(point)) : faceAt(point);
  }
  Color lipColor() const;
  bool stroked() const { return image_.stroke.width > 0 && image_.stroke.color.a > 0; }
  Vec2 drop(const Spoke& spoke) const { return {0, spoke.lower ? -lip_ : 0}; }
  void addEdge(Mesh& mesh) const;
  void addAroundDisc(Mesh& mesh) const;
  /// Around the picture's outline, where the rest of it is clear.
  void addAroundOutline(Mesh& mesh, Vec2 span, Vec2 texel) const;
  void addSlices(Mesh& mesh, float texel) const;
  void cutToFill(Mesh& mesh) const;
  Mesh& newMesh() const { return meshes_ ? meshes_->emplace_back() : painter_.scratchMesh(); }
  void fill(const Mesh& mesh) const {
    if (!meshes_) painter_.fill(mesh, blend_);
  }

  const Image& image_;
  Painter& painter_;
  std::vector<Mesh>* meshes_;
  Rect rect_;
  Blend blend_;
  float lip_;
  Contour contour_;
};

Color Drawing::tintAt(Vec2 point) const {
  if (!image_.gradient) return image_.color;
  const auto& [from, to, horizontal] = *image_.gradient;
  const Vec2 share = glm::clamp((point - rect_.min) / rect_.size(), 0.f, 1.f);
  return image_.color * blend(from, to, horizontal ? share.x : 1 - share.y);
}

Color Drawing::lipColor() const { return tintAt({rect_.centre().x, rect_.min.y}).darker(lipDarkening); }

// The shadow begins at the shape's edge, so none of it shows through a translucent shape.
void Drawing::shadow() const {
  constexpr int bands = 6;
  // Its corners reach further out than the shape's, but need not be as exact.
  const Contour contour(rect_, image_.radius, painter_.pixel(), image_.shadow.blur);
  const Vec2 offset = image_.shadow.offset;
  const float blur = std::max(image_.shadow.blur, contour.pixel().y / 2);
  const Color color = image_.shadow.color * Color::white(image_.color.a);
  const auto vertexAt = [&](const Spoke& spoke, float distance) {
    const float shift = glm::dot(offset, spoke.normal);
    const float beyondShape = std::max(shift + distance, 0.f);
    const Vec2 sideways =
        (offset - shift * spoke.normal) * std::min(beyondShape / std::max(glm::length(offset), blur), 1.f);
    return Vertex{contour.point(spoke, -beyondShape, beyondShape > 0 ? 0 : 0.25f) + drop(spoke) + sideways,
                  color.withAlpha(color.a * (1 - glm::smoothstep(-blur, blur, beyondShape - shift)))};
  };
  Mesh& mesh = newMesh();
  contour.begin(mesh, [&](const Spoke& spoke) { return vertexAt(spoke, -Image::round); });
  if (image_.sprite) contour.fill(mesh);
  for (int band = 0; band <= bands; ++band) {
    const float distance = blend(-blur, blur, static_cast<float>(band) / bands);
    contour.extend(mesh, [&](const Spoke& spoke) { return vertexAt(spoke, distance); });
  }
  cutToFill(mesh);
  fill(mesh);
}

void Drawing::shape() const {
  const bool hasFace = !image_.sprite && image_.color.a > 0;
  if (!hasFace && !stroked() && lip_ == 0) return;
  const auto face = [&](Vec2 point) {
    return Vertex{point, hasFace ? faceAt(point) : rimAt(point).withAlpha(0)};
  };
  const auto rim = [this](Vec2 point) { return Vertex{point, rimAt(point)}; };
  const float width = stroked() ? std::max(image_.stroke.width, contour_.pixel().y) : 0;

  Mesh& mesh = newMesh();
  contour_.begin(mesh, [&](const Spoke& spoke) { return face(contour_.point(spoke, width, 0.5f)); });
  if (hasFace) contour_.fill(mesh);
  if (stroked()) {
    contour_.extend(mesh, [&](const Spoke& spoke) { return rim(contour_.point(spoke, width, -0.5f)); });
    contour_.extend(mesh, [&](const Spoke& spoke) { return rim(contour_.point(spoke, 0, 0.5f)); });
  }
  addEdge(mesh);
  cutToFill(mesh);
  fill(mesh);
}

/// Leads from the loop half a pixel inside the edge, over the lip, to nothing.
void Drawing::addEdge(Mesh& mesh) const {
  const Color slab = lipColor();
  const auto vertexAt = [&](const Spoke& spoke, float pixels, float fall) {
    const Vec2 point = contour_.point(spoke, 0, pixels);
    return spoke.lower && lip_ > 0 ? Vertex{point - Vec2{0, fall}, slab} : Vertex{point, rimAt(point)};
  };
  if (lip_ > 0) {
    contour_.extend(mesh, [&](const Spoke& spoke) {
      const float onePixelAcross = contour_.pixel().y / std::max(-spoke.normal.y, 0.01f);
      return vertexAt(spoke, 0.5f, std::min(onePixelAcross, lip_));
    });
    contour_.extend(mesh, [&](const Spoke& spoke) { return vertexAt(spoke, 0.5f, lip_); });
  }
  contour_.extend(mesh, [&](const Spoke& spoke) {
    Vertex outermost = vertexAt(spoke, -0.5f, lip_);
    outermost.color.a = 0;
    return outermost;
  });
}

void Drawing::picture(Vec2 texel) const {
  Mesh& mesh = painter_.scratchMesh();
  if (image_.fit == Image::Fit::Sliced) {
    addSlices(mesh, texel.x);
  } else {
    const Vec2 span = texel * image_.sprite.size() * Vec2{1, -1};
    if (image_.withinDisc && image_.fit != Image::Fit::Cover) addAroundDisc(mesh);
    else if (image_.clearEdges && image_.radius <= 0 && !image_.sprite.outline().empty())
      addAroundOutline(mesh, span, texel);
    else if (image_.radius > 0 || (!painter_.upright() && !image_.clearEdges))
      contour_.addSolid(mesh, Color::white());
    else mesh.addQuad(rect_, Color::white());
    for (Vertex& vertex : mesh.vertices) vertex.uv = (vertex.position - rect_.centre()) / span + 0.5f;
  }
  for (Vertex& vertex : mesh.vertices) vertex.color = vertex.color * tintAt(vertex.position);
  cutToFill(mesh);
  painter_.fill(mesh, image_.sprite, std::max(texel.x, texel.y), blend_);
}

// The polygon's sides touch the disc, and those across the axes lie on the square's edges, so every corner
// stays within the picture. Nothing there needs a smooth edge: the picture is clear where it is cut.
void Drawing::addAroundDisc(Mesh& mesh) const {
  constexpr int sides = 16;
  constexpr float turn = 360.f / sides;
  const Vec2 half = rect_.size() / 2.f;
  const float reach = 1 / std::cos(glm::radians(turn / 2));
  for (int corner = 0; corner < sides; ++corner)
    mesh.vertices.push_back({rect_.centre() + polar(turn * (corner + 0.5f), reach) * half, Color::white()});
  mesh.fillLoop(sides);
}

// A smaller level of the picture reaches further than the picture by a texel of its own, and filtering it
// by one more. Such a texel is at most a pixel of the screen; an enlarged picture's is larger.
void Drawing::addAroundOutline(Mesh& mesh, Vec2 span, Vec2 texel) const {
  constexpr float texelsBeyond = 2.5f;
  const Vec2 margin = texelsBeyond * glm::max(texel, painter_.pixel());
  const Vec2 size = image_.sprite.size();
  std::vector<Vec2> loop;
  for (const Vec2 corner : image_.sprite.outline())
    loop.push_back(rect_.centre() + (corner / size - 0.5f) * span);
  float twiceArea = 0;
  for (std::size_t each = 0; each < loop.size(); ++each)
    twiceArea += cross(loop[each], loop[(each + 1) % loop.size()]);
  if (twiceArea < 0) std::ranges::reverse(loop);
  // Each side moves out by the margin, and the corners to where the moved sides meet.
  std::vector<Vec2> grown;
  for (std::size_t each = 0; each < loop.size(); ++each) {
    const Vec2 corner = loop[each];
    const Vec2 in = glm::normalize(corner - loop[(each + loop.size() - 1) % loop.size()]);
    const Vec2 out = glm::normalize(loop[(each + 1) % loop.size()] - corner);
    const Vec2 outward = glm::normalize(Vec2{in.y, -in.x} + Vec2{out.y, -out.x});
    const float reach = 1 / std::max(glm::dot(outward, Vec2{in.y, -in.x}), 0.5f);
    grown.push_back(corner + outward * margin * reach);
  }
  // Beyond the picture's rectangle its edge's texels would be drawn on.
  const Rect within{glm::max(rect_.min, rect_.centre() - glm::abs(span) / 2.f),
                    glm::min(rect_.max, rect_.centre() + glm::abs(span) / 2.f)};
  for (const HalfPlane& side : {HalfPlane{within.min, {1, 0}}, HalfPlane{within.min, {0, 1}},
                                HalfPlane{within.max, {-1, 0}}, HalfPlane{within.max, {0, -1}}}) {
    std::vector<Vec2> kept;
    for (std::size_t each = 0; each < grown.size(); ++each) {
      const Vec2 from = grown[each];
      const Vec2 to = grown[(each + 1) % grown.size()];
      const float fromDepth = side.depthOf(from);
      const float toDepth = side.depthOf(to);
      if (fromDepth >= 0) kept.push_back(from);
      if ((fromDepth >= 0) != (toDepth >= 0))
        kept.push_back(blend(from, to, fromDepth / (fromDepth - toDepth)));
    }
    grown = std::move(kept);
  }
  for (const Vec2 corner : grown) mesh.vertices.push_back({corner, Color::white()});
  mesh.fillLoop(mesh.vertexCount());
}

void Drawing::addSlices(Mesh& mesh, float texel) const {
  const float frame = image_.border * texel;
  const Vec2 share = image_.border / image_.sprite.size();
  const std::array<Vec2, 4> at{rect_.min, rect_.min + frame, rect_.max - frame, rect_.max};
  const std::array<Vec2, 4> uv{{{0, 1}, {share.x, 1 - share.y}, {1 - share.x, share.y}, {1, 0}}};
  for (std::size_t y = 0; y < 3; ++y)
    for (std::size_t x = 0; x < 3; ++x)
      mesh.addQuad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, Color::white(),
                   {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
}

void Drawing::cutToFill(Mesh& mesh) const {
  const float amount = image_.fillAmount;
  if (amount >= 1) return;
  const Vec2 pixel = contour_.pixel();
  const Vec2 end = blend(rect_.min, rect_.max, amount);
  if (image_.fill == Image::Fill::Horizontal) {
    mesh = mesh.cut({end, {-1, 0}}, pixel.x);
  } else {
    const HalfPlane right{rect_.centre(), {1, 0}};
    const HalfPlane swept{rect_.centre(), polar(180 - 360 * amount)};
    Mesh shown = mesh.cut(amount > 0.5f ? right.opposite() : right).cut(swept, pixel.x);
    if (amount > 0.5f) shown.append(mesh.cut(right));
    mesh = std::move(shown);
  }
}

/// Where the picture or the face lies.
Rect shapeRect(const Image& image, const Rect& rect, Vec2 texel) {
  const bool contained = image.sprite && image.fit == Image::Fit::Contain;
  return contained ? rect.grown((texel * image.sprite.size() - rect.size()) / 2.f) : rect;
}

}  // namespace

std::optional<Rect> Image::bounds(const Rect& rect) const {
  return rect.grown(Vec2{std::max(lip, 0.f) + shadow.blur + glm::length(shadow.offset)});
}

std::optional<Rect> Image::opaqueArea(const Rect& rect) const {
  if (fillAmount < 1 || rect.empty() || (sprite && sprite.size().x == 0)) return std::nullopt;
  const Rect shape = shapeRect(*this, rect, sprite ? texelSize(*this, rect) : Vec2{0});
  // The rounded corners leave out the ends of the band that runs along either axis.
  const Vec2 half = shape.size() / 2.f;
  const float corner = std::max(0.f, std::min({radius, half.x, half.y}));
  const Rect across{shape.min + Vec2{corner, 0}, shape.max - Vec2{corner, 0}};
  const Rect along{shape.min + Vec2{0, corner}, shape.max - Vec2{0, corner}};
  const auto area = [](const Rect& each) { return each.empty() ? 0 : each.size().x * each.size().y; };
  const Rect& larger = area(across) >= area(along) ? across : along;
  if (larger.empty()) return std::nullopt;
  return larger;
}

namespace {

/// All that the picture of an image drawn as a shape depends on, but its size.
std::string lookOf(const Image& image, float radius) {
  const Image::Gradient gradient = image.gradient.value_or(Image::Gradient{});
  const Color& stroke = image.stroke.color;
  const Color& shade = image.shadow.color;
  const Color& face = image.color;
  const std::array look{radius,
                        image.lip,
                        image.stroke.width,
                        stroke.r,
                        stroke.g,
                        stroke.b,
                        stroke.a,
                        image.shadow.blur,
                        image.shadow.offset.x,
                        image.shadow.offset.y,
                        shade.r,
                        shade.g,
                        shade.b,
                        shade.a,
                        face.r,
                        face.g,
                        face.b,
                        face.a,
                        image.gradient ? 1.f : 0.f,
                        gradient.horizontal ? 1.f : 0.f,
                        gradient.from.r,
                        gradient.from.g,
                        gradient.from.b,
                        gradient.from.a,
                        gradient.to.r,
                        gradient.to.g,
                        gradient.to.b,
                        gradient.to.a};
  return {reinterpret_cast<const char*>(look.data()), sizeof(look)};
}

}  // namespace

bool Image::drawnAsPicture(Painter& painter, const Rect& rect) {
  const Image& image = *this;
  if (image.additive || image.fillAmount < 1) return false;
  const bool stroked = image.stroke.width > 0 && image.stroke.color.a > 0;
  if (image.color.a <= 0 && !stroked && image.lip <= 0) return false;
  const Vec2 pixel = painter.pixel();
  const Vec2 half = rect.size() / 2.f;
  const float radius = std::max(0.f, std::min({image.radius, half.x, half.y}));
  const float offset = glm::length(image.shadow.offset);
  // The shadow's offset carries the corners along the sides, and its blur beyond the bounds.
  Vec2 corners = Vec2{radius + offset} + 2.f * pixel;
  const Vec2 margin = Vec2{std::max(image.lip, 0.f) + image.shadow.blur + 2 * offset} + 2.f * pixel;
  if (image.gradient) corners[image.gradient->horizontal ? 0 : 1] = 0;

  // Without a face there is neither fill nor shadow, and the outline lies within the corners.
  const bool clearMiddle = image.color.a <= 0 && image.stroke.width <= radius;
  const Painter::Shape shape{lookOf(image, radius), rect, margin, corners, clearMiddle};
  // Only the look counts, so that a shape that only moves keeps still. A shape that keeps changing, as in
  // a pulse, would leave a new picture behind on each frame, and one that changes in steps every few.
  constexpr float memory = 0.9f;
  constexpr float mostChanges = 0.25f;
  const std::array size{rect.size().x, rect.size().y, pixel.x, pixel.y};
  const std::size_t hash = std::hash<std::string>{}(
      shape.key + std::string(reinterpret_cast<const char*>(size.data()), sizeof(size)));
  changes_ = changes_ * memory + (std::exchange(lastLook_, hash) == hash ? 0 : 1 - memory);
  return painter.fillShape(shape, changes_ < mostChanges, [&](const Rect& drawn) {
    std::vector<Mesh> meshes;
    const Drawing drawing(image, painter, drawn, &meshes);
    if (image.shadow.color.a * image.color.a > 0) drawing.shadow();
    drawing.shape();
    return meshes;
  });
}

void Image::draw(Painter& painter, const Rect& rect) {
  if (fillAmount <= 0 || rect.empty() || !painter.shows(*bounds(rect))) return;
  if (sprite && sprite.size().x == 0) return;

  const Vec2 texel = sprite ? texelSize(*this, rect) : Vec2{0};
  if (!sprite && drawnAsPicture(painter, rect)) return;
  const Drawing drawing(*this, painter, shapeRect(*this, rect, texel));
  if (shadow.color.a * color.a > 0) drawing.shadow();
  if (sprite && color.a > 0) drawing.picture(texel);
  drawing.shape();
}

}  // namespace engine
