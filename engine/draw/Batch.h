#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Mesh.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Sdl.h"

namespace engine {

/// Gathers meshes for as long as they can go to the renderer in one call.
class Batch {
 public:
  struct Material {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool operator==(const Material&) const = default;
  };

  explicit Batch(SDL_Renderer& renderer);

  void beginFrame(const SDL_Rect& viewport);
  /// `fixedUv` replaces that of every vertex.
  void add(const Mesh& mesh, const Painter::Context& context, const Material& material,
           std::optional<Vec2> fixedUv = {});
  void flush();
  int drawCalls() const { return drawCalls_; }

 private:
  void splitLargeTriangles();

  SDL_Renderer& renderer_;
  bool software_;
  float screenHeight_ = 0;
  Material material_;
  Rect clip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
};

}  // namespace engine
