#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/Sdl.h"
#include "engine/draw/Sprite.h"

namespace engine {

/// The sprites' textures, loaded when they are first drawn and dropped when they have lain unused the
/// longest. SDL has no mipmaps, so each picture is kept in levels, each half the size of the one before.
class Textures {
 public:
  struct Found {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
  };

  explicit Textures(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// The level that suits `scale` screen pixels to one of the picture. It stays until the frame ends.
  /// `premultiplied`: with its colours multiplied by its alpha.
  Found find(const Sprite& sprite, float scale, bool premultiplied = false);
  /// The pixels of a level with its colours multiplied by their alpha, for filling on the processor; null for
  /// any other texture.
  const Bitmap* pixelsOf(SDL_Texture* texture) const;
  void endFrame() { ++frame_; }
  std::size_t residentBytes() const { return residentBytes_; }
  /// Changes whenever a texture is dropped, whose handle a new one may then reuse.
  std::uint64_t generation() const { return generation_; }

 private:
  struct Picture {
    int firstLevel = 0;
    std::vector<sdl::Owned<SDL_Texture>> levels;  ///< None when the picture cannot be decoded.
    /// Of one with its colours multiplied by their alpha, the levels again, on the processor.
    std::vector<Bitmap> pixels;
    bool opaque = false;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;

    bool serves(int level) const;
  };

  Picture load(const Sprite& sprite, int level, bool premultiplied);
  void addLevel(Picture& picture, Bitmap bitmap, bool keepPixels = false);
  void makeRoom(std::size_t bytes);

  SDL_Renderer& renderer_;
  /// A photograph is decoded for one level at a time, and so may be here more than once.
  std::unordered_multimap<std::string, Picture> pictures_;
  std::unordered_map<SDL_Texture*, const Bitmap*> pixels_;
  std::size_t residentBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
