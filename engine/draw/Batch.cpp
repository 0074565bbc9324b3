#include "engine/draw/Batch.h"

#include <array>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

Uint8 byteOf(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

bool isSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Vertex midway(const SDL_Vertex& a, const SDL_Vertex& b) {
  using std::midpoint;
  return {{midpoint(a.position.x, b.position.x), midpoint(a.position.y, b.position.y)},
          {midpoint(a.color.r, b.color.r), midpoint(a.color.g, b.color.g), midpoint(a.color.b, b.color.b),
           midpoint(a.color.a, b.color.a)},
          {midpoint(a.tex_coord.x, b.tex_coord.x), midpoint(a.tex_coord.y, b.tex_coord.y)}};
}

float areaOf(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

}  // namespace

Batch::Batch(SDL_Renderer& renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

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

// SDL's software rasteriser multiplies a triangle's area by its texture coordinates in 32 bits.
void Batch::splitLargeTriangles() {
  constexpr float largestArea = 50'000;
  const auto vertex = [this](int index) { return vertices_[static_cast<std::size_t>(index)]; };
  for (std::size_t first = 0; first < indices_.size();) {
    const int a = indices_[first];
    const int b = indices_[first + 1];
    const int c = indices_[first + 2];
    if (const float area = areaOf(vertex(a).position, vertex(b).position, vertex(c).position);
        area <= largestArea || !std::isfinite(area)) {
      first += 3;
      continue;
    }
    const int middle = static_cast<int>(vertices_.size());
    vertices_.push_back(midway(vertex(a), vertex(c)));
    const auto triangle = indices_.begin() + static_cast<std::ptrdiff_t>(first);
    std::ranges::copy(std::array{a, middle, b}, triangle);
    indices_.insert(triangle, {b, middle, c});
  }
}

void Batch::flush() {
  if (software_) splitLargeTriangles();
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
