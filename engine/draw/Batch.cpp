#include "engine/draw/Batch.h"

namespace engine {
namespace {

Uint8 byteOf(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace

void Batch::beginFrame(const SDL_Rect& viewport) {
  screenHeight_ = static_cast<float>(viewport.h);
  drawCalls_ = 0;
  SDL_RenderSetViewport(&renderer_, &viewport);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
}

void Batch::add(const Mesh& mesh, const Painter::Context& context, const Material& material,
                std::optional<Vec2> fixedUv) {
  if (material != material_ || context.clip != clip_) flush();
  material_ = material;
  clip_ = context.clip;

  const int first = static_cast<int>(vertices_.size());
  for (const int index : mesh.indices) indices_.push_back(first + index);
  const Vec2 xAxis{context.toScreen[0]};
  const Vec2 yAxis{context.toScreen[1]};
  const Vec2 origin{context.toScreen[3]};
  for (const auto& [position, color, ownUv] : mesh.vertices) {
    const Vec2 pixel = origin + xAxis * position.x + yAxis * position.y;
    const Vec2 uv = fixedUv ? *fixedUv : glm::clamp(ownUv, 0.f, 1.f);
    vertices_.push_back({{pixel.x, screenHeight_ - pixel.y},
                         {byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a * context.alpha)},
                         {uv.x, uv.y}});
  }
}

void Batch::flush() {
  if (!indices_.empty()) {
    const glm::ivec2 min = glm::round(clip_.min);
    const glm::ivec2 max = glm::round(clip_.max);
    const SDL_Rect clip{min.x, static_cast<int>(screenHeight_) - max.y, max.x - min.x, max.y - min.y};
    SDL_RenderSetClipRect(&renderer_, &clip);
    SDL_SetTextureBlendMode(material_.texture, material_.blend);
    SDL_RenderGeometry(&renderer_, material_.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
