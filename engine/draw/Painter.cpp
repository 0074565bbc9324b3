#include "engine/draw/Painter.h"

#include <array>
#include <cmath>

#include "engine/draw/Atlas.h"
#include "engine/draw/Batch.h"
#include "engine/draw/ShapePictures.h"
#include "engine/draw/Textures.h"

namespace engine {
namespace {

SDL_BlendMode modeOf(Blend blend) { return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

Vec2 axisLengths(const Matrix& matrix) {
  return {glm::length(Vec2{matrix[0]}), glm::length(Vec2{matrix[1]})};
}

float areaScale(const Matrix& matrix) {
  return std::abs(matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x);
}

}  // namespace

struct Painter::Backend {
  explicit Backend(SDL_Renderer& renderer)
      : batch(renderer),
        atlas(renderer, [this] { batch.drawNow(); }),
        shapes(renderer, atlas),
        textures(renderer) {}

  Batch batch;
  Atlas atlas;
  ShapePictures shapes;
  Textures textures;
  Mesh scratch;
};

Painter::Painter(SDL_Renderer& renderer) : backend_(std::make_unique<Backend>(renderer)) {}

Painter::~Painter() = default;

void Painter::beginFrame(glm::ivec2 topLeft, glm::ivec2 screenPixels) {
  backend_->batch.beginFrame({topLeft.x, topLeft.y, screenPixels.x, screenPixels.y});
}

bool Painter::endFrame(bool onlyChanges) {
  const bool drew = backend_->batch.endFrame(onlyChanges, backend_->textures.generation());
  backend_->textures.endFrame();
  return drew;
}

void Painter::markBackdrop() { backend_->batch.breakCall(); }

void Painter::forget() {
  backend_->batch.forget();
  backend_->shapes.forget();
}

float Painter::scale() const {
  const Vec2 lengths = axisLengths(context_.toScreen);
  return std::max(lengths.x, lengths.y);
}

Vec2 Painter::pixel() const {
  const Vec2 lengths = axisLengths(context_.toScreen);
  return Vec2{lengths.y, lengths.x} / areaScale(context_.toScreen);
}

bool Painter::shows(const Rect& bounds) const {
  constexpr float flat = 1e-9f;
  const Matrix& matrix = context_.toScreen;
  const Vec2 centre = matrix * glm::vec4{bounds.centre(), 0, 1};
  const Vec2 half = bounds.size() / 2.f;
  const Vec2 reach = glm::abs(Vec2{matrix[0]}) * half.x + glm::abs(Vec2{matrix[1]}) * half.y;
  return areaScale(matrix) > flat && context_.clip.grown(reach + 1.f).contains(centre);
}

Mesh& Painter::scratchMesh() {
  backend_->scratch.clear();
  return backend_->scratch;
}

void Painter::fill(const Mesh& mesh, Blend blend) {
  backend_->batch.add(mesh, context_, {backend_->atlas.texture(), modeOf(blend)}, Atlas::whiteUv);
}

void Painter::fill(const Mesh& mesh, const Sprite& sprite, float unitsPerTexel, Blend blend) {
  const auto [texture, opaque] = backend_->textures.find(sprite, unitsPerTexel * scale());
  if (!texture) return;
  // A backdrop covers the whole screen, so it pays not to blend it.
  const bool solid = opaque && blend == Blend::Cover && context_.alpha >= 1 &&
                     std::ranges::all_of(mesh.vertices, [](const Vertex& each) { return each.color.a >= 1; });
  backend_->batch.add(mesh, context_, {texture, solid ? SDL_BLENDMODE_NONE : modeOf(blend)});
}

bool Painter::fillShape(const Shape& shape, const std::function<std::vector<Mesh>()>& meshes) {
  // Larger ones are few, and would crowd out the glyphs.
  constexpr float largestPixels = 320;
  // A picture falls between the screen's pixels in steps of this, and is moved onto the nearest.
  constexpr float phases = 2;
  const Vec2 pixels = shape.drawn.size() / pixel();
  if (!upright() || std::max(pixels.x, pixels.y) > largestPixels) return false;
  // Its pixels fall on those of the screen, so that none is blurred by filtering.
  const Vec2 onScreen = context_.toScreen * glm::vec4{shape.bounds.min, 0, 1};
  const Vec2 snapped = glm::round(onScreen * phases) / phases;
  const Vec2 phase = snapped - glm::floor(snapped);
  const Vec2 shift = (snapped - onScreen) / Vec2{context_.toScreen[0].x, context_.toScreen[1].y};
  std::string key = shape.key;
  key += static_cast<char>(phase.x * phases);
  key += static_cast<char>(phase.y * phases);

  std::optional<Rect> uv = backend_->shapes.find(key);
  if (!uv) {
    std::vector<Mesh> drawn = meshes();
    for (Mesh& mesh : drawn)
      for (Vertex& vertex : mesh.vertices)
        vertex.position = (vertex.position - shape.drawn.min) / pixel() + phase;
    uv = backend_->shapes.add(key, glm::ivec2{glm::ceil(pixels + phase)}, {phase, phase + pixels}, drawn,
                              [this] { backend_->batch.resume(); });
    if (!uv) return false;
  }
  // Where the cuts fall in the picture, which is upright in the texture.
  const auto across = [&](float x) {
    return blend(uv->min.x, uv->max.x, (x - shape.drawn.min.x) / shape.drawn.size().x);
  };
  const auto down = [&](float y) {
    return blend(uv->min.y, uv->max.y, (shape.drawn.max.y - y) / shape.drawn.size().y);
  };
  const Rect bounds{shape.bounds.min + shift, shape.bounds.max + shift};
  const Rect cuts{shape.cuts.min + shift, shape.cuts.max + shift};
  const std::array<float, 4> xs{bounds.min.x, cuts.min.x, cuts.max.x, bounds.max.x};
  const std::array<float, 4> ys{bounds.min.y, cuts.min.y, cuts.max.y, bounds.max.y};
  const std::array<float, 4> us{across(shape.drawn.min.x), across(shape.drawnCuts.min.x),
                                across(shape.drawnCuts.max.x), across(shape.drawn.max.x)};
  const std::array<float, 4> vs{down(shape.drawn.min.y), down(shape.drawnCuts.min.y),
                                down(shape.drawnCuts.max.y), down(shape.drawn.max.y)};
  Mesh& slices = scratchMesh();
  for (std::size_t row = 0; row < 3; ++row)
    for (std::size_t column = 0; column < 3; ++column)
      if (xs[column] < xs[column + 1] && ys[row] < ys[row + 1])
        slices.addQuad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, Color::white(),
                       {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
  backend_->batch.add(slices, context_, {backend_->atlas.texture()});
  return true;
}

void Painter::drawGlyph(Glyph glyph, Vec2 pen, float size, Color color, float outline) {
  if (size <= 0 || !shows(Rect{pen, pen}.grown(Vec2{1.5f * size + outline}))) return;
  const auto [box, uv] = backend_->atlas.glyph(glyph, size * scale(), outline / size);
  if (box.empty()) return;
  Mesh& quad = scratchMesh();
  quad.addQuad({pen + box.min * size, pen + box.max * size}, color, uv);
  backend_->batch.add(quad, context_, {backend_->atlas.texture()});
}

int Painter::drawCalls() const { return backend_->batch.drawCalls(); }

int Painter::triangles() const { return backend_->batch.triangles(); }

std::size_t Painter::textureBytes() const {
  return Atlas::bytes + backend_->textures.residentBytes() + backend_->batch.pictureBytes();
}

}  // namespace engine
