#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/Mesh.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Sdl.h"

namespace engine {

/// Gathers a frame's meshes into as few calls to the renderer as it can, and sends them when the frame ends.
/// A frame that is the same as the last need not be sent at all, and the part of it that lies behind a
/// backdrop is kept as a picture while it stays the same.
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
  /// Draws what has gathered so far at once, for a texture that is about to change.
  void drawNow();
  /// What has gathered so far lies behind a backdrop that hides none of it but dims it all.
  void markBackdrop();
  /// Draws the frame, unless `onlyChanges` and it would look as the last one did. `textureGeneration`
  /// changes whenever a texture that a frame may show has gone. Returns whether it drew.
  bool endFrame(bool onlyChanges, std::uint64_t textureGeneration);

  /// Of the last frame that was drawn.
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }

 private:
  struct Call {
    Material material;
    Rect clip;
    int firstIndex = 0;
    int indexCount = 0;
    int vertexEnd = 0;
    bool operator==(const Call&) const = default;
  };
  /// Calls and what they draw.
  struct Record {
    SDL_Rect viewport{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Call> calls;

    void clear();
    /// The first `callCount` calls and all that they use.
    bool startsLike(const Record& other, std::size_t callCount) const;
    void copyStart(const Record& from, std::size_t callCount);
  };

  void closeCall();
  void splitLargeTriangles(std::size_t firstIndex);
  void clearScreen();
  void send(std::size_t fromCall, std::size_t toCall);
  void drawBehindBackdrop(std::size_t callCount, std::uint64_t textureGeneration);
  bool pictureBehindBackdrop(std::size_t callCount);

  SDL_Renderer& renderer_;
  bool software_;
  Record frame_;
  bool callOpen_ = false;
  std::size_t sentCalls_ = 0;  ///< Those of this frame that have been drawn already.
  std::optional<std::size_t> backdropCalls_;
  /// None when the last frame cannot be compared with.
  std::optional<std::uint64_t> lastGeneration_;
  Record last_;
  /// What lay behind the last backdrop, and its picture, which is current only while that stays the same.
  std::optional<std::uint64_t> behindGeneration_;
  Record behind_;
  sdl::Owned<SDL_Texture> behindPicture_;
  bool behindPictured_ = false;
  int sentDrawCalls_ = 0;
  int sentTriangles_ = 0;
  int drawCalls_ = 0;
  int triangles_ = 0;
};

}  // namespace engine
