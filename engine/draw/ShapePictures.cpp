#include "engine/draw/ShapePictures.h"

#include <cmath>

namespace engine {
namespace {

/// The shapes that make a picture are laid over one another as they would be on the screen, and their
/// colours kept multiplied by their alpha, as the atlas keeps them.
SDL_BlendMode intoPicture() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

ShapePictures::ShapePictures(SDL_Renderer& renderer, Atlas& atlas)
    : renderer_(renderer), atlas_(atlas), enabled_(atlas.premultiplied()) {}

void ShapePictures::followAtlas() {
  if (atlas_.pictureGeneration() == atlasGeneration_) return;
  atlasGeneration_ = atlas_.pictureGeneration();
  std::erase_if(pictures_, [&](const auto& each) { return !atlas_.holds(each.second.placed); });
}

std::optional<Rect> ShapePictures::find(const std::string& key) {
  const auto found = pictures_.find(key);
  if (found == pictures_.end() || !atlas_.showPicture(found->second.placed)) return std::nullopt;
  return found->second.uv;
}

std::optional<Rect> ShapePictures::add(const std::string& key, glm::ivec2 pixels, const Rect& shown,
                                       const std::vector<Mesh>& meshes, const std::function<void()>& resume) {
  // Shapes that change as they move, such as a cell that pulses, and the screens left behind leave pictures
  // behind: once they fill their room in the atlas, a page of them begins again, and the glyphs stay.
  constexpr int border = 1;
  if (!enabled_) return std::nullopt;
  followAtlas();
  const glm::ivec2 room = pixels + 2 * border;
  const std::optional<Atlas::Placed> placed = atlas_.placePicture(room);
  followAtlas();
  if (!placed) return std::nullopt;

  const glm::ivec2 at = placed->at;
  const Vec2 origin = Vec2{at} + static_cast<float>(border);
  const auto inAtlas = [&](Vec2 pixel) {
    return origin + Vec2{pixel.x, static_cast<float>(pixels.y) - pixel.y};
  };
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (const Mesh& mesh : meshes) {
    const int first = static_cast<int>(vertices.size());
    for (const int index : mesh.indices) indices.push_back(first + index);
    for (const Vertex& vertex : mesh.vertices) {
      using sdl::byteOf;
      const Vec2 pixel = inAtlas(vertex.position);
      vertices.push_back(
          {{pixel.x, pixel.y},
           {byteOf(vertex.color.r), byteOf(vertex.color.g), byteOf(vertex.color.b), byteOf(vertex.color.a)},
           {0, 0}});
    }
  }
  const bool drawn = draw({at.x, at.y, room.x, room.y}, vertices, indices);
  resume();
  if (!drawn) return std::nullopt;
  const Rect uv{inAtlas({shown.min.x, shown.max.y}) / float{Atlas::side},
                inAtlas({shown.max.x, shown.min.y}) / float{Atlas::side}};
  pictures_[key] = {uv, *placed};
  return uv;
}

bool ShapePictures::draw(const SDL_Rect& area, const std::vector<SDL_Vertex>& vertices,
                         const std::vector<int>& indices) {
  // A renderer that cannot draw them is not asked again.
  enabled_ = SDL_SetRenderTarget(&renderer_, atlas_.texture()) == 0;
  if (!enabled_) return false;
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(&renderer_, &area);
  SDL_SetRenderDrawBlendMode(&renderer_, intoPicture());
  enabled_ = SDL_RenderGeometry(&renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                                indices.data(), static_cast<int>(indices.size())) == 0;
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(&renderer_, nullptr);
  return enabled_;
}

}  // namespace engine
