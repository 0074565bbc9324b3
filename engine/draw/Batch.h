#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/Fill.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Sdl.h"

namespace engine {

/// Gathers a frame's meshes into as few calls to the renderer as it can, and sends them when the frame ends.
/// A frame that is the same as the last need not be sent at all. The calls at the back that have stayed the
/// same for a few frames, such as layered landscapes or the scene behind a dialog, are kept as one picture
/// while they stay so; so are those further up that stay the same between calls that move, such as a board
/// between the particles beneath it and the glow above it.
class Batch {
 public:
  struct Material {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    /// The texture's colours are multiplied by its alpha, and so must the vertices' be.
    bool premultiplied = false;
    bool operator==(const Material&) const = default;
  };

  /// The pixels of a texture, where they are at hand on the processor.
  using PixelsOf = std::function<const Bitmap*(SDL_Texture*)>;

  explicit Batch(SDL_Renderer& renderer, PixelsOf pixelsOf = {});

  void beginFrame(const SDL_Rect& viewport);
  /// `fixedUv` replaces that of every vertex. `addsLight`, with a material whose colours are multiplied by
  /// their alpha laid over: the vertices' colours are multiplied by their alpha, which is then none, so that
  /// what they draw is added to what lies beneath.
  void add(const Mesh& mesh, const Painter::Context& context, const Material& material,
           std::optional<Vec2> fixedUv = {}, bool addsLight = false);
  /// What is added from now until `endLayer` is drawn into a picture with `resolution` of the screen's pixels
  /// along each axis, which is laid over the screen in one call where the layer begins, with its colours
  /// multiplied by their alpha. Soft light and shade, as glows and the shadows beneath them, look the same so
  /// and fill a fraction of the pixels. The picture is drawn again only when what it shows changes. A
  /// renderer that cannot draw into textures draws the layer in place.
  void beginLayer(float resolution);
  /// What is added from now on in the open layer moves, over what came before, which keeps its place: the
  /// layer's picture of the latter may be kept while it stays nearly the same.
  void moveLayer();
  /// `textureGeneration` as for `endFrame`.
  void endLayer(std::uint64_t textureGeneration);
  /// Of the screen's pixels along each axis, in the layer that is open; 1 where none is.
  float resolution() const;
  bool inLayer() const { return openLayer_ != nullptr; }
  /// The call that is open, if it is drawn from `from`, is drawn from `to` instead, as another level of the
  /// same picture: its vertices stay as they are.
  void retexture(SDL_Texture* from, SDL_Texture* to);
  /// Draws what has gathered so far at once, for a texture that is about to change.
  void drawNow();
  /// The renderer has drawn into a texture: what follows goes to the screen again.
  void resume();
  /// Ends the call, so that what has gathered may be kept as a picture while the calls after it change.
  /// `still` when what has gathered is held still: it is kept as soon as it has been drawn the same twice.
  void breakCall(bool still = false);
  /// Draws the frame, unless `onlyChanges` and it would look as the last one did. `textureGeneration`
  /// changes whenever a texture that a frame may show has gone. Returns whether it drew.
  bool endFrame(bool onlyChanges, std::uint64_t textureGeneration);

  /// The renderer has lost what it drew into textures: the next frame is drawn in full.
  void forget();

  /// Of the last frame that was drawn.
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }
  /// The pictures that the renderer drew into: without a graphics card, each costs about half as much as
  /// filling the screen, however little it holds.
  int picturesDrawn() const { return picturesDrawn_; }
  /// Of the pictures that stand for calls, and those spare.
  std::size_t pictureBytes() const;
  /// The pixels that the calls of the last frame that was drawn fill, overlaps counted each time: on the
  /// screen, whether or not a kept picture stood for some of them, and in the pictures of its layers, as far
  /// as they were drawn anew.
  float pixelsFilled() const { return pixelsFilled_; }
  /// The screen's pixels that the renderer filled in the last frame that was drawn, overlaps counted each
  /// time: those of the calls sent to it and of the pictures copied onto the screen. Without a graphics card,
  /// this is most of what a frame costs.
  float pixelsLaid() const { return pixelsLaid_; }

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
    /// Whether call `index` and all that it uses are the same in both, where the calls before it are.
    bool sameCall(const Record& other, std::size_t index) const;
    /// The pixels that calls `first` to `end` cover, overlaps counted each time.
    float area(std::size_t first, std::size_t end) const;
    /// What drawing calls `first` to `end` costs, in pixels filled.
    float work(std::size_t first, std::size_t end) const;
    /// Whether call `index` draws the same in both, wherever its vertices lie.
    bool drawsAlike(const Record& other, std::size_t index) const;
    /// Whether it draws what `other` does, with each vertex at most `shift` pixels away along each axis and
    /// its colour at most a step away.
    bool drawsNearly(const Record& other, float shift) const;
    /// The screen's pixels that call `index` may touch.
    SDL_Rect bounds(std::size_t index) const;
    /// Rectangles that do not overlap and hold all that calls `first` to `end` may touch.
    std::vector<SDL_Rect> cover(std::size_t first, std::size_t end) const;
    void copyStart(const Record& from, std::size_t callCount);
  };

  /// A part of the screen drawn at a lower resolution, in a picture of its own.
  struct Layer {
    Vec2 resolution{1};
    /// This frame's, in the picture's pixels.
    Record calls;
    /// Those that the picture shows, and the textures' generation then.
    Record drawn;
    std::optional<std::uint64_t> generation;
    /// Drawn into by turns, so that a picture that changes gets a handle that differs from last frame's.
    std::array<sdl::Owned<SDL_Texture>, 2> pictures;
    /// The picture as it is filled on the processor, where its textures' pixels are at hand there.
    Bitmap filled;
    /// Of this frame's calls, those before the first that moves.
    std::optional<std::size_t> keepingPlace;
    /// The calls that keep their place, as last filled alone, and the picture of them.
    Record kept;
    Bitmap keptFilled;
    std::size_t shown = 0;
    /// Of the picture's cells, those that the calls may touch, row by row.
    std::vector<bool> touched;
    glm::ivec2 cells{0};
    /// Of this frame's calls, those already in the picture, because the layer was drawn before it ended.
    std::size_t sent = 0;
    /// The picture shown is `filled`, as filled on the processor.
    bool onProcessor = false;
    /// This frame's call that lays the picture over the screen, if there is one.
    std::optional<std::size_t> layingCall;

    /// Each run of touched cells along a row, from the column `first` to before `end`.
    void eachRun(const std::function<void(int row, int first, int end)>& visit) const;
  };

  Record& gathering();
  void closeCall();
  void splitLargeTriangles(std::size_t firstIndex);
  void clearScreen();
  void send(std::size_t fromCall, std::size_t toCall);
  void send(const Record& record, std::size_t fromCall, std::size_t toCall);
  /// Draws the open layer's calls that are not in its picture yet, into a new picture where none are.
  bool drawLayer(Layer& layer, bool whole = false);
  /// Likewise on the processor, where it can, which for a small picture costs a fraction of drawing into it.
  /// Once the layer is `whole`, the calls that keep their place are filled from the picture of them kept.
  bool fillLayer(Layer& layer, bool fresh, bool whole);
  /// Fills calls `first` to `end` of the layer into its picture on the processor.
  void fill(Layer& layer, std::size_t first, std::size_t end, const std::vector<const Bitmap*>& textures);
  /// Marks the picture's cells that the calls not yet in it may touch.
  void touch(Layer& layer) const;
  /// Lays the layer's picture over the screen, where its calls may have touched.
  void layOver(Layer& layer);
  /// Where the layer cannot be drawn into a picture, its calls are drawn on the screen instead.
  void drawInPlace(const Layer& layer);
  std::size_t sameCallsAsLast() const;
  /// Of the calls at the back that are the same as last frame, those that are worth a picture now.
  std::size_t callsToKeep(std::size_t same, std::size_t steady) const;
  /// A run of calls that a picture shows in their place: the still calls at the back, in an opaque picture
  /// of the whole screen, or a run further up, in a clear one laid over what is beneath where it covers.
  struct Kept {
    std::size_t first = 0;
    std::size_t end = 0;
    std::vector<SDL_Rect> cover;
    /// Of the textures when the picture was drawn.
    std::optional<std::uint64_t> generation;
    Record calls;
    sdl::Owned<SDL_Texture> picture;
  };
  /// Returns the number of calls that the picture of the still calls stood for.
  std::size_t drawStill(std::uint64_t textureGeneration);
  /// The picture of the still calls with the layer that comes next laid over it on the processor, where the
  /// layer was filled there: the renderer copies it to the screen at the cost of the still picture alone, in
  /// place of laying the layer's picture over that.
  struct Composed {
    /// The still picture, as read back since it was last drawn.
    Bitmap still;
    Bitmap pixels;
    sdl::Owned<SDL_Texture> picture;
    std::optional<Stretch> stretch;
    /// The rows of `pixels` that the layer was laid over.
    int top = 0;
    int bottom = 0;
    /// The picture is to be sent whole, being new or `still` having been read anew.
    bool unsent = false;
  };
  /// Copies the still picture with the next call's layer laid over it to the screen, if that layer was filled
  /// on the processor. Returns whether it did.
  bool drawComposed();
  /// Reads the still picture back, where it has been drawn anew, and makes the picture to send. Returns false
  /// where the renderer cannot.
  bool readyToCompose();
  /// Lays the layer over the rows of the composed pixels that it touches, and takes away what it left on
  /// the others. Returns the rows that changed, from the first to before the last.
  std::pair<int, int> composeRows(const Layer& layer, bool whole);
  /// Draws calls `first` to `end` on the screen.
  void sendToScreen(std::size_t first, std::size_t end);
  /// Draws calls `first` to `end` over `clear` into `picture`, which is made anew unless it fits the screen.
  bool drawInto(sdl::Owned<SDL_Texture>& picture, SDL_BlendMode blend, SDL_Color clear, std::size_t first,
                std::size_t end);
  bool fitsScreen(const sdl::Owned<SDL_Texture>& picture) const;
  /// Draws the calls from `fromCall` on, the runs of them that stay the same from pictures where it pays.
  void drawAbove(std::size_t fromCall, std::uint64_t textureGeneration);
  /// The runs of calls from `fromCall` on that have stayed the same for three frames and would pay as
  /// pictures laid over what is beneath, the costliest first.
  std::vector<std::pair<std::size_t, std::size_t>> runsToKeep(std::size_t fromCall) const;
  bool current(const Kept& kept, std::size_t fromCall, std::uint64_t textureGeneration) const;
  /// Draws the picture of `still_` or of a run further up.
  bool picture(Kept& kept, std::uint64_t textureGeneration);

  SDL_Renderer& renderer_;
  bool software_;
  PixelsOf pixelsOf_;
  Record frame_;
  bool callOpen_ = false;
  std::size_t sentCalls_ = 0;   ///< Those of this frame that have been drawn already.
  std::size_t stillCalls_ = 0;  ///< Those of this frame that are held still behind a backdrop.
  /// None when the last frame cannot be compared with.
  std::optional<std::uint64_t> lastGeneration_;
  Record last_;
  /// The calls at the back that last frame had in common with the one before.
  std::size_t steadyCalls_ = 0;
  /// The still calls at the back.
  Kept still_;
  /// Of this frame's and last frame's calls, whether each was the same as in the frame before.
  std::vector<bool> same_;
  std::vector<bool> lastSame_;
  /// In the order they are drawn.
  std::vector<Kept> kept_;
  Composed composed_;
  /// Pictures of runs that have changed, to draw the next into.
  std::vector<sdl::Owned<SDL_Texture>> spare_;
  /// In the order in which the frame opens them.
  std::vector<Layer> layers_;
  std::size_t layersOpened_ = 0;
  Layer* openLayer_ = nullptr;
  int layerDepth_ = 0;     ///< A layer begun within another is part of it.
  float layerPixels_ = 0;  ///< Of this frame's layers.
  float pixelsFilled_ = 0;
  float pixelsLaid_ = 0;
  float sentPixels_ = 0;
  int sentDrawCalls_ = 0;
  int sentTriangles_ = 0;
  int sentPictures_ = 0;
  int drawCalls_ = 0;
  int triangles_ = 0;
  int picturesDrawn_ = 0;
};

}  // namespace engine
