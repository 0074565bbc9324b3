#include "engine/draw/Painter.h"

#include <cmath>

#include "engine/draw/Atlas.h"
#include "engine/draw/Batch.h"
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
      : batch(renderer), atlas(renderer, [this] { batch.drawNow(); }), textures(renderer) {}

  Batch batch;
  Atlas atlas;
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

void Painter::markBackdrop(bool still) { backend_->batch.breakCall(still); }

void Painter::forget() { backend_->batch.forget(); }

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
