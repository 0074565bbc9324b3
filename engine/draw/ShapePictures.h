#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/Atlas.h"
#include "engine/draw/Mesh.h"

namespace engine {

/// Pictures of the shapes that many nodes draw alike, such as the cells of a board, kept in the atlas. A
/// rounded shape with a smooth edge, a lip and a soft shadow takes hundreds of thin triangles, each of
/// which a renderer without a graphics card sets up on its own; its picture takes a few. A picture is
/// drawn the first time that its shape is, so that a frame looks the same whether it has it yet or not.
class ShapePictures {
 public:
  ShapePictures(SDL_Renderer& renderer, Atlas& atlas);

  /// `key` stands for all that the shape's look depends on. Returns where it lies in the atlas, in
  /// texture coordinates from the upper left; none where there is no picture of it.
  std::optional<Rect> find(const std::string& key);
  /// Makes a picture of `pixels` from `meshes`, in pixels from its lower left, and returns where its part
  /// `shown`, which `key` finds from now on, lies in the atlas. `resume` is called once the renderer
  /// draws on the screen again.
  std::optional<Rect> add(const std::string& key, glm::ivec2 pixels, const Rect& shown,
                          const std::vector<Mesh>& meshes, const std::function<void()>& resume);

 private:
  struct Picture {
    Rect uv;
    Atlas::Placed placed;
  };
  /// Whatever lay in a page of the atlas that has begun again is gone.
  void followAtlas();
  bool draw(const SDL_Rect& area, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

  SDL_Renderer& renderer_;
  Atlas& atlas_;
  bool enabled_;
  std::unordered_map<std::string, Picture> pictures_;
  std::uint64_t atlasGeneration_ = 0;
};

}  // namespace engine
