/*
 * Gathers meshes into calls, each a run of triangles with one material and clip, and draws them
 * through SDL while redoing as little as it can. A frame runs from `beginFrame` through `add` to
 * `endFrame`, which draws nothing if the calls match the last frame's. Otherwise the unchanged
 * calls at the start come from one still picture, steady runs above them from kept pictures, and
 * the rest are sent as triangles. Layers gather their calls apart, at their own resolution, and
 * are laid over the frame as one call. A picture lasts while its calls and the texture generation
 * stay the same.
 */
#include "engine/draw/Batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/draw/Fill.h"

namespace engine {
namespace {

bool isSoftware(SDL_Renderer& renderer) {
  // Zeroed first, so that a failed query reads as a renderer that is not software.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The vertex halfway along an edge, colour and texture coordinates included, so that splitting
// there leaves the picture as it was. For whole numbers `std::midpoint` rounds towards its first
// argument: 10 and 13 give 11.
SDL_Vertex midway(const SDL_Vertex& a, const SDL_Vertex& b) {
  using std::midpoint;
  return {{midpoint(a.position.x, b.position.x), midpoint(a.position.y, b.position.y)},
          {midpoint(a.color.r, b.color.r), midpoint(a.color.g, b.color.g), midpoint(a.color.b, b.color.b),
           midpoint(a.color.a, b.color.a)},
          {midpoint(a.tex_coord.x, b.tex_coord.x), midpoint(a.tex_coord.y, b.tex_coord.y)}};
}

// Setting up a triangle and starting a call cost about as much as blending so many pixels, as measured with
// the software rasteriser.
constexpr float pixelsPerTriangle = 16;
constexpr float pixelsPerCall = 2000;

float areaOf(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
  // Half the cross product of two edges, without its sign, so the winding does not matter: (0, 0),
  // (4, 0), (0, 3) gives 4 * 3 / 2 = 6.
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

template <class T>
bool sameStart(const std::vector<T>& a, const std::vector<T>& b, std::size_t count) {
  // Compares bytes, not values: 0 and -0 count as different, which costs a needless redraw but
  // never hides a change.
  return a.size() >= count && b.size() >= count && std::memcmp(a.data(), b.data(), count * sizeof(T)) == 0;
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

/// Colours multiplied by their alpha laid over what is beneath.
SDL_BlendMode premultipliedOver() {
  // The result is source + beneath * (1 - source alpha), for the colours and the alpha alike.
  // White at half alpha is stored as 0.5; over a grey of 0.4 it gives 0.5 + 0.4 * 0.5 = 0.7.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Calls laid over what is beneath, drawn into a clear picture, leave there what they would add to any
/// screen, with its colours multiplied by its alpha. Added light composes so too, but only while it stays
/// short of white: drawn in place, it is added to what lies beneath and clamped before a translucent call
/// over it dims both, while in the picture that call dims the light alone. A run keeps only the former.
bool laidOver(const Batch::Material& material) {
  return material.premultiplied ? material.blend == premultipliedOver()
                                : material.blend == SDL_BLENDMODE_BLEND;
}

}  // namespace

// The viewport stays as it was, and the vectors keep their capacity, so a record that is used
// frame after frame soon stops allocating.
void Batch::Record::clear() {
  vertices.clear();
  indices.clear();
  calls.clear();
}

// Whether the first `callCount` calls of both records are the same, with their indices and
// vertices at the same offsets. Those calls must be closed, since `closeCall` is what sets the
// ends read here.
bool Batch::Record::startsLike(const Record& other, std::size_t callCount) const {
  if (!(viewport == other.viewport) || calls.size() < callCount || other.calls.size() < callCount)
    return false;
  if (!std::equal(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(callCount), other.calls.begin()))
    return false;
  if (callCount == 0) return true;
  // Calls lie one after another from offset 0, so the ends of the last one bound the data of all
  // before it.
  const Call& lastCall = calls[callCount - 1];
  return sameStart(indices, other.indices,
                   static_cast<std::size_t>(lastCall.firstIndex + lastCall.indexCount)) &&
         sameStart(vertices, other.vertices, static_cast<std::size_t>(lastCall.vertexEnd));
}

// Reads both records at this one's offsets, so it suits calls with equal calls before them, as
// when `sameCallsAsLast` walks up from 0. `drawsAlike` is the one to use where earlier calls may
// have changed in length.
bool Batch::Record::sameCall(const Record& other, std::size_t index) const {
  if (index >= calls.size() || index >= other.calls.size() || !(calls[index] == other.calls[index]))
    return false;
  const Call& call = calls[index];
  const auto vertexStart = static_cast<std::size_t>(index > 0 ? calls[index - 1].vertexEnd : 0);
  const auto vertexEnd = static_cast<std::size_t>(call.vertexEnd);
  const auto first = static_cast<std::size_t>(call.firstIndex);
  const auto count = static_cast<std::size_t>(call.indexCount);
  return vertexEnd <= other.vertices.size() &&
         std::memcmp(indices.data() + first, other.indices.data() + first, count * sizeof(int)) == 0 &&
         std::memcmp(vertices.data() + vertexStart, other.vertices.data() + vertexStart,
                     (vertexEnd - vertexStart) * sizeof(SDL_Vertex)) == 0;
}

// Adds up the triangles' full areas, in pixels of the record's own viewport. Clips are ignored and
// overlaps count again, so this measures effort, not how much of the screen is covered.
float Batch::Record::area(std::size_t first, std::size_t end) const {
  if (first >= end) return 0;
  float sum = 0;
  const auto at = [this](int index) { return vertices[static_cast<std::size_t>(index)].position; };
  const auto from = static_cast<std::size_t>(calls[first].firstIndex);
  const auto to = static_cast<std::size_t>(calls[end - 1].firstIndex + calls[end - 1].indexCount);
  for (std::size_t each = from; each + 2 < to; each += 3)
    sum += areaOf(at(indices[each]), at(indices[each + 1]), at(indices[each + 2]));
  return sum;
}

// An estimate of the cost in pixels blended. One call with two triangles that fill 100 by 100
// pixels comes to 10,000 + 2 * 16 + 2,000 = 12,032.
float Batch::Record::work(std::size_t first, std::size_t end) const {
  if (first >= end) return 0;
  const auto indexCount = calls[end - 1].firstIndex + calls[end - 1].indexCount - calls[first].firstIndex;
  const auto triangles = static_cast<float>(indexCount) / 3;
  return area(first, end) + pixelsPerTriangle * triangles + pixelsPerCall * static_cast<float>(end - first);
}

// Like `sameCall`, but each record is read from where its own call starts, so the call is
// recognised though those before it have grown or shrunk. Index 14 of a call whose vertices start
// at 10 matches index 24 of one that starts at 20, as both are its fifth vertex.
bool Batch::Record::drawsAlike(const Record& other, std::size_t index) const {
  if (index >= calls.size() || index >= other.calls.size()) return false;
  const Call& call = calls[index];
  const Call& otherCall = other.calls[index];
  const int start = index > 0 ? calls[index - 1].vertexEnd : 0;
  const int otherStart = index > 0 ? other.calls[index - 1].vertexEnd : 0;
  if (call.material != otherCall.material || call.clip != otherCall.clip ||
      call.indexCount != otherCall.indexCount || call.vertexEnd - start != otherCall.vertexEnd - otherStart)
    return false;
  for (int each = 0; each < call.indexCount; ++each)
    if (indices[static_cast<std::size_t>(call.firstIndex + each)] - start !=
        other.indices[static_cast<std::size_t>(otherCall.firstIndex + each)] - otherStart)
      return false;
  return std::memcmp(vertices.data() + start, other.vertices.data() + otherStart,
                     static_cast<std::size_t>(call.vertexEnd - start) * sizeof(SDL_Vertex)) == 0;
}

// Allows positions to differ by `shift` pixels along each axis and colour channels by one step of
// 255; materials, clips, indices and texture coordinates must match exactly.
bool Batch::Record::drawsNearly(const Record& other, float shift) const {
  const auto near = [shift](const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto step = [](Uint8 one, Uint8 another) { return std::abs(one - another) <= 1; };
    return std::abs(a.position.x - b.position.x) <= shift && std::abs(a.position.y - b.position.y) <= shift &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y && step(a.color.r, b.color.r) &&
           step(a.color.g, b.color.g) && step(a.color.b, b.color.b) && step(a.color.a, b.color.a);
  };
  return viewport == other.viewport && calls == other.calls && indices == other.indices &&
         std::ranges::equal(vertices, other.vertices, near);
}

SDL_Rect Batch::Record::bounds(std::size_t index) const {
  // Starting from the far corner and from zero makes a call that lies off the screen come out with
  // no width or height, which `cover` leaves out. Otherwise the box is rounded outwards: x from
  // 2.3 to 7.1 gives 2 and a width of 6.
  Vec2 min{static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
  Vec2 max{0};
  const Call& call = calls[index];
  for (int each = call.firstIndex; each < call.firstIndex + call.indexCount; ++each) {
    const SDL_FPoint at =
        vertices[static_cast<std::size_t>(indices[static_cast<std::size_t>(each)])].position;
    min = glm::min(min, Vec2{at.x, at.y});
    max = glm::max(max, Vec2{at.x, at.y});
  }
  const glm::ivec2 low = glm::max(glm::ivec2{glm::floor(min)}, glm::ivec2{0});
  const glm::ivec2 high = glm::min(glm::ivec2{glm::ceil(max)}, glm::ivec2{viewport.w, viewport.h});
  return {low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)};
}

// Each part of the picture must be laid over the screen once only: rectangles that overlap become one.
std::vector<SDL_Rect> Batch::Record::cover(std::size_t first, std::size_t end) const {
  std::vector<SDL_Rect> rects;
  for (std::size_t each = first; each < end; ++each)
    if (const SDL_Rect rect = bounds(each); rect.w > 0 && rect.h > 0) rects.push_back(rect);
  // Starts over after each merge, for the union may reach a rectangle that neither part did.
  // Across, 0-10, 20-30 and 5-25 first become 0-25 and 20-30, then 0-30. Each merge removes one
  // rectangle, so this ends. Those that merely share an edge stay apart.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < rects.size() && !merged; ++a)
      for (std::size_t b = a + 1; b < rects.size() && !merged; ++b)
        if (SDL_HasIntersection(&rects[a], &rects[b])) {
          SDL_UnionRect(&rects[a], &rects[b], &rects[a]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
          merged = true;
        }
  }
  return rects;
}

// Keeps every offset valid, because it copies from the very beginning of the other record. With a
// count of 0 it leaves an empty record with the other's viewport.
void Batch::Record::copyStart(const Record& from, std::size_t callCount) {
  const auto callEnd = from.calls.begin() + static_cast<std::ptrdiff_t>(callCount);
  const Call* lastCall = callCount > 0 ? &from.calls[callCount - 1] : nullptr;
  const auto indexEnd = lastCall ? lastCall->firstIndex + lastCall->indexCount : 0;
  const auto vertexEnd = lastCall ? lastCall->vertexEnd : 0;
  viewport = from.viewport;
  calls.assign(from.calls.begin(), callEnd);
  indices.assign(from.indices.begin(), from.indices.begin() + indexEnd);
  vertices.assign(from.vertices.begin(), from.vertices.begin() + vertexEnd);
}

Batch::Batch(SDL_Renderer& renderer, PixelsOf pixelsOf)
    : renderer_(renderer), software_(isSoftware(renderer)), pixelsOf_(std::move(pixelsOf)) {}

// Clears what belongs to one frame. The last frame's calls and the pictures stay, to be compared
// with. Setting `layersOpened_` to 0 makes the layers be used again in order, so a frame's second
// layer is compared with the second of the frame before.
void Batch::beginFrame(const SDL_Rect& viewport) {
  frame_.clear();
  frame_.viewport = viewport;
  callOpen_ = false;
  sentCalls_ = 0;
  stillCalls_ = 0;
  sentDrawCalls_ = 0;
  sentTriangles_ = 0;
  sentPictures_ = 0;
  sentPixels_ = 0;
  layersOpened_ = 0;
  openLayer_ = nullptr;
  layerDepth_ = 0;
  layerPixels_ = 0;
}

// The record that new calls go to. It changes when a layer opens or ends, so the open call must be
// closed before that, or `closeCall` would look for it in the wrong record.
Batch::Record& Batch::gathering() { return openLayer_ ? openLayer_->calls : frame_; }

void Batch::add(const Mesh& mesh, const Painter::Context& context, const Material& material,
                std::optional<Vec2> fixedUv, bool addsLight) {
  Record& record = gathering();
  // A layer's record is in the pixels of its picture, so positions and clip are scaled down as
  // they come in.
  const Vec2 scale = openLayer_ ? openLayer_->resolution : Vec2{1};
  const Rect clip{context.clip.min * scale, context.clip.max * scale};
  // Meshes that follow one another with the same material and clip share a call, which saves the
  // cost of starting another.
  if (!callOpen_ || record.calls.back().material != material || record.calls.back().clip != clip) {
    closeCall();
    record.calls.push_back({material, clip, static_cast<int>(record.indices.size())});
    callOpen_ = true;
  }
  auto& vertices = record.vertices;
  const int first = static_cast<int>(vertices.size());
  // A mesh counts its vertices from 0, the record from its own start: with 40 vertices there
  // already, 0, 1, 2 become 40, 41, 42.
  for (const int index : mesh.indices) record.indices.push_back(first + index);
  const Vec2 xAxis{context.toScreen[0]};
  const Vec2 yAxis{context.toScreen[1]};
  const Vec2 origin{context.toScreen[3]};
  // Taken from the frame even inside a layer: y is turned from upwards to SDL's downwards in
  // screen pixels and scaled after that. On a screen 800 high, y = 600 at a resolution of 0.25
  // becomes (800 - 600) * 0.25 = 50.
  const auto screenHeight = static_cast<float>(frame_.viewport.h);
  for (const auto& [position, color, ownUv] : mesh.vertices) {
    const Vec2 pixel = origin + xAxis * position.x + yAxis * position.y;
    const Vec2 uv = fixedUv ? *fixedUv : glm::clamp(ownUv, 0.f, 1.f);
    const float alpha = color.a * context.alpha;
    // A premultiplied material takes its colours times alpha. If `addsLight` then stores an alpha
    // of 0, the premultiplied blend keeps all of what is beneath and adds the colour to it.
    const float share = material.premultiplied ? alpha : 1;
    using sdl::byteOf;
    vertices.push_back({{pixel.x * scale.x, (screenHeight - pixel.y) * scale.y},
                        {byteOf(color.r * share), byteOf(color.g * share), byteOf(color.b * share),
                         byteOf(addsLight ? 0 : alpha)},
                        {uv.x, uv.y}});
  }
}

// Changes the texture of the open call alone, and so of each mesh already gathered in it, whose
// texture coordinates stay as they are. Meshes that come next with `to` can then join that call.
// Closed calls keep their texture.
void Batch::retexture(SDL_Texture* from, SDL_Texture* to) {
  if (!callOpen_) return;
  SDL_Texture*& texture = gathering().calls.back().material.texture;
  if (texture == from) texture = to;
}

void Batch::breakCall(bool still) {
  closeCall();
  // Marks the frame's calls so far as held still, which lets `callsToKeep` put them into the still
  // picture as soon as they repeat once.
  if (still) stillCalls_ = frame_.calls.size();
}

// Until this has run, the open call has no index count or vertex end, so it must come before
// anything that compares, sends or counts calls. Calling it with no call open does nothing.
void Batch::closeCall() {
  if (!std::exchange(callOpen_, false)) return;
  Record& record = gathering();
  Call& call = record.calls.back();
  // Before the counts are taken, since splitting adds indices and vertices to this call. It works
  // because the call is the record's last, with nothing behind its indices.
  if (software_) splitLargeTriangles(static_cast<std::size_t>(call.firstIndex));
  call.indexCount = static_cast<int>(record.indices.size()) - call.firstIndex;
  call.vertexEnd = static_cast<int>(record.vertices.size());
  if (call.indexCount == 0) record.calls.pop_back();
}

// SDL's software rasteriser multiplies a triangle's area by its texture coordinates in 32 bits.
void Batch::splitLargeTriangles(std::size_t firstIndex) {
  constexpr float largestArea = 50'000;
  // The frame's own record will do here: a software renderer opens no layers, so its calls are
  // gathered nowhere else.
  auto& vertices = frame_.vertices;
  auto& indices = frame_.indices;
  const auto vertex = [&](int index) { return vertices[static_cast<std::size_t>(index)]; };
  for (std::size_t first = firstIndex; first < indices.size();) {
    const int a = indices[first];
    const int b = indices[first + 1];
    const int c = indices[first + 2];
    // A triangle whose area is infinite or not a number is left alone, as halving would never
    // bring it under the limit and the loop would not end.
    if (const float area = areaOf(vertex(a).position, vertex(b).position, vertex(c).position);
        area <= largestArea || !std::isfinite(area)) {
      first += 3;
      continue;
    }
    const int middle = static_cast<int>(vertices.size());
    vertices.push_back(midway(vertex(a), vertex(c)));
    const auto triangle = indices.begin() + static_cast<std::ptrdiff_t>(first);
    // The halves are `a, middle, b` and `b, middle, c`. Their first and last corners span an edge
    // not yet cut, so the next split takes that one rather than slicing the same edge thinner.
    std::ranges::copy(std::array{a, middle, b}, triangle);
    // `first` stays where it is, so both halves are tested in turn. An area of 120,000 becomes two
    // of 60,000 and then four of 30,000.
    indices.insert(triangle, {b, middle, c});
  }
}

// Also leaves the frame's viewport set and the clip off for the calls sent next.
void Batch::clearScreen() {
  SDL_RenderSetViewport(&renderer_, &frame_.viewport);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
}

void Batch::send(std::size_t fromCall, std::size_t toCall) { send(frame_, fromCall, toCall); }

void Batch::sendToScreen(std::size_t first, std::size_t end) {
  send(first, end);
  sentPixels_ += frame_.area(first, end);
}

// Sends closed calls to whichever target is set. Indices count from the start of the record, so
// each call passes the whole vertex array and just its own part of the indices.
void Batch::send(const Record& record, std::size_t fromCall, std::size_t toCall) {
  const int screenHeight = record.viewport.h;
  for (std::size_t each = fromCall; each < toCall; ++each) {
    const Call& call = record.calls[each];
    const glm::ivec2 min = glm::round(call.clip.min);
    const glm::ivec2 max = glm::round(call.clip.max);
    // Clips are kept with y upwards, SDL wants the upper left corner: in a viewport 800 high, y
    // from 100 to 300 becomes y = 500 with a height of 200.
    const SDL_Rect clip{min.x, screenHeight - max.y, max.x - min.x, max.y - min.y};
    SDL_RenderSetClipRect(&renderer_, &clip);
    SDL_SetTextureBlendMode(call.material.texture, call.material.blend);
    SDL_RenderGeometry(&renderer_, call.material.texture, record.vertices.data(),
                       static_cast<int>(record.vertices.size()), record.indices.data() + call.firstIndex,
                       call.indexCount);
    ++sentDrawCalls_;
    sentTriangles_ += call.indexCount / 3;
  }
}

void Batch::resume() {
  // What is drawn before the frame ends sets its own viewport.
  if (sentCalls_ > 0) SDL_RenderSetViewport(&renderer_, &frame_.viewport);
}

// Draws all that has been gathered before a texture it refers to is changed. From then on the
// frame is in two parts: `sentCalls_` tells `endFrame` where to go on and that the screen must not
// be cleared again.
void Batch::drawNow() {
  closeCall();
  // The open layer's calls so far go into its picture, which the rest of them are then drawn over.
  if (openLayer_) drawLayer(*openLayer_);
  if (sentCalls_ == 0) clearScreen();
  sendToScreen(sentCalls_, frame_.calls.size());
  sentCalls_ = frame_.calls.size();
  // Some of what was sent may look different once the texture has changed.
  lastGeneration_.reset();
  // Without a generation no picture counts as current, so each is drawn again before it is next
  // relied on.
  still_.generation.reset();
  for (Kept& kept : kept_) kept.generation.reset();
  for (Layer& layer : layers_) layer.generation.reset();
}

void Batch::beginLayer(float resolution) {
  // A layer within a layer just adds to the outer one, and the depth tells which `endLayer` closes
  // it. With a software renderer the depth alone is counted, and the calls go straight into the
  // frame.
  if (layerDepth_++ > 0 || software_) return;
  closeCall();
  if (layersOpened_ == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[layersOpened_++];
  const Vec2 screen{static_cast<float>(frame_.viewport.w), static_cast<float>(frame_.viewport.h)};
  const glm::ivec2 size = glm::max(glm::ivec2{glm::ceil(screen * resolution)}, glm::ivec2{1});
  // Worked out again from the whole pixels, so that the picture spans the screen exactly: 1001
  // pixels at 0.25 need 251, which makes the resolution 251 / 1001, about 0.2507. The two axes may
  // differ a little.
  layer.resolution = Vec2{size} / screen;
  layer.calls.clear();
  layer.calls.viewport = {0, 0, size.x, size.y};
  // Nothing of this frame's is in the picture yet. The pictures and `drawn` are left alone, for
  // `endLayer` compares against them.
  layer.sent = 0;
  layer.keepingPlace.reset();
  layer.layingCall.reset();
  openLayer_ = &layer;
}

// Tells that the layer's calls so far keep their place and that those after may move, so
// `fillLayer` can reuse the pixels of the former. Without this call all of them count as keeping
// their place. It has no effect inside a nested layer.
void Batch::moveLayer() {
  if (!openLayer_ || layerDepth_ != 1) return;
  closeCall();
  openLayer_->keepingPlace = openLayer_->calls.calls.size();
}

float Batch::resolution() const { return openLayer_ ? openLayer_->resolution.x : 1; }

void Batch::endLayer(std::uint64_t textureGeneration) {
  if (layerDepth_ == 0 || --layerDepth_ > 0 || !openLayer_) return;
  closeCall();
  Layer& layer = *std::exchange(openLayer_, nullptr);
  const std::size_t count = layer.calls.calls.size();
  // `drawNow` has already put part of this layer into its picture.
  const bool interrupted = layer.sent > 0;
  const auto& shown = layer.pictures.at(layer.shown);
  // `startsLike` compares the viewport too, so a layer of another size is drawn anew. When nothing
  // has changed, `cells` and `touched` are still right as well, since `drawLayer` is what sets
  // them.
  const bool unchanged = !interrupted && shown && layer.generation == textureGeneration &&
                         layer.drawn.calls.size() == count && layer.calls.startsLike(layer.drawn, count);
  if (!unchanged) {
    if (!drawLayer(layer, true)) {
      // With no picture to be had, the calls join the frame itself, at full resolution, and the
      // next frame tries again.
      layer.generation.reset();
      drawInPlace(layer);
      return;
    }
    // Drawn in two goes, the picture matches no frame's calls.
    layer.drawn.copyStart(layer.calls, interrupted ? 0 : count);
    layer.generation = interrupted ? std::nullopt : std::optional{textureGeneration};
  }
  if (count > 0) layOver(layer);
}

namespace {

// The side, in picture pixels, of the squares in which a layer notes where something was drawn.
constexpr int cell = 8;

}  // namespace

// Brings the layer's picture up to date with the calls from `sent` on, on the processor if that
// suits and else through the renderer. `whole` says that these are all the calls the layer will
// have. Returns false if there is no picture to draw into.
bool Batch::drawLayer(Layer& layer, bool whole) {
  const bool fresh = layer.sent == 0;
  const glm::ivec2 size{layer.calls.viewport.w, layer.calls.viewport.h};
  if (fresh) {
    // Changing pictures gives the call that lays the layer another texture than last time. The
    // frame then differs from the last one even where the quads are the same, and `endFrame` does
    // not pass over the change.
    layer.shown = 1 - layer.shown;
    layer.cells = (size + cell - 1) / cell;
    layer.touched.assign(static_cast<std::size_t>(layer.cells.x * layer.cells.y), false);
  }
  // Must come before the drawing, which moves `sent` on and so would leave `touch` no calls to
  // look at.
  touch(layer);
  if (fillLayer(layer, fresh, whole)) return true;
  // `filled` does not hold what the renderer draws, so `drawComposed` must not take this layer.
  layer.onProcessor = false;
  layer.keptFilled = {};
  auto& picture = layer.pictures.at(layer.shown);
  glm::ivec2 has{0};
  int access = SDL_TEXTUREACCESS_STATIC;
  if (picture) SDL_QueryTexture(picture.get(), nullptr, &access, &has.x, &has.y);
  // Only a first go may replace the texture; a later one has to draw over what the earlier one
  // left in it.
  if (fresh && (has != size || access != SDL_TEXTUREACCESS_TARGET)) {
    picture.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (picture) SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
  }
  if (!picture || SDL_SetRenderTarget(&renderer_, picture.get()) != 0) {
    picture.reset();
    return false;
  }
  ++sentPictures_;
  if (fresh) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(&renderer_);
  }
  const std::size_t count = layer.calls.calls.size();
  layerPixels_ += layer.calls.area(layer.sent, count);
  send(layer.calls, layer.sent, count);
  layer.sent = count;
  // The screen is the target again, and the frame's viewport is set for what is drawn next.
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderSetViewport(&renderer_, &frame_.viewport);
  return true;
}

// Drawing into a texture of its own costs a renderer without a graphics card some 4 ms however little the
// picture holds, while the processor fills one in some 30 ns a pixel: so a picture whose calls fill fewer
// pixels than would take that long is filled here, and sent whole. A flock's glows and shadows, a quarter of
// the screen along each axis, fill some 90,000 to 100,000 pixels on a small phone's screen and four times as
// many on a large one. Laid right over the picture of the still calls, as last frame's were, the picture is
// laid over that here too, which saves the renderer far more than filling it here costs, at any size.
bool Batch::fillLayer(Layer& layer, bool fresh, bool whole) {
  constexpr float mostPixels = 150'000;
  const Record& calls = layer.calls;
  const std::size_t count = calls.calls.size();
  // Laid now, the layer would be the first call above the still picture, which is the case that
  // `drawComposed` looks for.
  const bool overStill = still_.picture && still_.end == frame_.calls.size();
  if (!pixelsOf_ || (!overStill && calls.area(layer.sent, count) > mostPixels)) return false;
  std::vector<const Bitmap*> textures;
  for (std::size_t each = layer.sent; each < count; ++each) {
    const Material& material = calls.calls[each].material;
    // The processor knows one way to blend and needs the texture's pixels. A single call that does
    // not meet this sends the whole layer to the renderer.
    const Bitmap* pixels = material.premultiplied && material.blend == premultipliedOver()
                               ? pixelsOf_(material.texture)
                               : nullptr;
    if (!pixels) return false;
    textures.push_back(pixels);
  }
  const glm::ivec2 size{calls.viewport.w, calls.viewport.h};
  auto& picture = layer.pictures.at(layer.shown);
  glm::ivec2 has{0};
  int access = SDL_TEXTUREACCESS_STATIC;
  if (picture) SDL_QueryTexture(picture.get(), nullptr, &access, &has.x, &has.y);
  if (has != size || access != SDL_TEXTUREACCESS_STREAMING) {
    // A second go needs the streaming texture that the first one filled; if the renderer drew the
    // first, it draws the rest too.
    if (!fresh) return false;
    picture = sdl::makeTexture(renderer_, size, SDL_TEXTUREACCESS_STREAMING);
    if (!picture) return false;
  }
  // What keeps its place, as the glows of butterflies that sit, which only pulse, is filled again once it has
  // moved by half a pixel of the picture; what moves is filled over it each time.
  constexpr float unseenShift = 0.5f;
  std::size_t first = layer.sent;
  if (fresh) {
    // Calls are set apart as keeping their place only if the whole layer is at hand; one drawn in
    // two goes is filled from nothing and leaves no pixels to reuse.
    const std::size_t keeping = whole ? std::min(layer.keepingPlace.value_or(count), count) : 0;
    Record keepers;
    keepers.copyStart(calls, keeping);
    // Compared with the calls that were really filled, not with last frame's, so a slow drift adds
    // up: at 0.2 pixels a frame it passes at 0.2 and 0.4 and is filled again at 0.6.
    if (keeping > 0 && layer.keptFilled.size == size && keepers.drawsNearly(layer.kept, unseenShift)) {
      layer.filled = layer.keptFilled;
    } else {
      layer.filled = Bitmap{size};
      fill(layer, 0, keeping, textures);
      layer.kept = std::move(keepers);
      // Copied now, before the moving calls are filled over it.
      layer.keptFilled = keeping > 0 ? layer.filled : Bitmap{};
    }
    first = keeping;
  }
  fill(layer, first, count, textures);
  SDL_UpdateTexture(picture.get(), nullptr, layer.filled.pixels.data(), layer.filled.pitch());
  layer.sent = count;
  layer.onProcessor = true;
  return true;
}

// Fills calls into `filled` with the clip turned as in `send`. `textures` starts at the call
// `layer.sent`, hence the offset below, so `sent` may move on only once all the filling is done.
void Batch::fill(Layer& layer, std::size_t first, std::size_t end,
                 const std::vector<const Bitmap*>& textures) {
  const Record& calls = layer.calls;
  for (std::size_t each = first; each < end; ++each) {
    const Call& call = calls.calls[each];
    const glm::ivec2 min = glm::round(call.clip.min);
    const glm::ivec2 max = glm::round(call.clip.max);
    const SDL_Rect clip{min.x, layer.filled.size.y - max.y, max.x - min.x, max.y - min.y};
    fillTriangles(layer.filled, *textures[each - layer.sent], calls.vertices,
                  std::span{calls.indices}.subspan(static_cast<std::size_t>(call.firstIndex),
                                                   static_cast<std::size_t>(call.indexCount)),
                  clip);
    sentTriangles_ += call.indexCount / 3;
  }
  layerPixels_ += calls.area(first, end);
}

// A cell is touched where a triangle may reach it, or where smoothing the picture brings a pixel of one.
// The glows of a whole flock may share a call, whose bounds would span them all.
void Batch::touch(Layer& layer) const {
  const std::size_t count = layer.calls.calls.size();
  const Record& calls = layer.calls;
  const auto indexAt = [&](std::size_t call) {
    return static_cast<std::size_t>(calls.calls[call].firstIndex);
  };
  const std::size_t lastIndex =
      count > layer.sent ? indexAt(count - 1) + static_cast<std::size_t>(calls.calls[count - 1].indexCount)
                         : 0;
  for (std::size_t each = count > layer.sent ? indexAt(layer.sent) : 0; each + 2 < lastIndex; each += 3) {
    // Starts inside out, so that the first corner sets both ends.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (std::size_t corner = each; corner < each + 3; ++corner) {
      const SDL_FPoint at = calls.vertices[static_cast<std::size_t>(calls.indices[corner])].position;
      min = glm::min(min, Vec2{at.x, at.y});
      max = glm::max(max, Vec2{at.x, at.y});
    }
    // One pixel is added on each side for the smoothing. A triangle from x = 7.5 to 15.2 reaches
    // from 6 to 17 and so touches columns 0 to 2 of cells 8 wide.
    const glm::ivec2 low = glm::max(glm::ivec2{glm::floor(min)} - 1, glm::ivec2{0}) / cell;
    const glm::ivec2 high =
        glm::min(glm::max(glm::ivec2{glm::ceil(max)} + 1, glm::ivec2{0}) / cell, layer.cells - 1);
    for (int row = low.y; row <= high.y; ++row)
      for (int column = low.x; column <= high.x; ++column)
        layer.touched[static_cast<std::size_t>(row * layer.cells.x + column)] = true;
  }
}

// Visits the touched cells row by row as runs, with `end` just past the last: columns 2, 3, 4 and
// 7 give 2 to 5 and 7 to 8. A run stops at the end of its row, so it never goes on into the next
// one.
void Batch::Layer::eachRun(const std::function<void(int row, int first, int end)>& visit) const {
  for (int row = 0; row < cells.y; ++row)
    for (int column = 0; column < cells.x;) {
      const auto isTouched = [&](int at) {
        return at < cells.x && touched[static_cast<std::size_t>(row * cells.x + at)];
      };
      if (!isTouched(column)) {
        ++column;
        continue;
      }
      int end = column;
      while (isTouched(end)) ++end;
      visit(row, column, end);
      column = end;
    }
}

void Batch::layOver(Layer& layer) {
  const Vec2 size{static_cast<float>(layer.calls.viewport.w), static_cast<float>(layer.calls.viewport.h)};
  const Vec2 cell = size / Vec2{layer.cells};
  const float screenHeight = static_cast<float>(frame_.viewport.h);
  Mesh runs;
  layer.eachRun([&](int row, int column, int end) {
    // In the picture, from its upper left corner; on the screen, from the lower left.
    const Vec2 low = glm::min(Vec2{static_cast<float>(column), static_cast<float>(row)} * cell, size);
    const Vec2 high = glm::min(Vec2{static_cast<float>(end), static_cast<float>(row + 1)} * cell, size);
    const Vec2 from = low / layer.resolution;
    const Vec2 to = high / layer.resolution;
    runs.addQuad({{from.x, screenHeight - to.y}, {to.x, screenHeight - from.y}}, Color::white(),
                 {{low.x / size.x, high.y / size.y}, {high.x / size.x, low.y / size.y}});
  });
  const Vec2 screen{static_cast<float>(frame_.viewport.w), screenHeight};
  add(runs, {.clip = {Vec2{0}, screen}}, {layer.pictures.at(layer.shown).get(), premultipliedOver(), true});
  // `drawComposed` finds the layer by this. The call just added is a new one, for `endLayer`
  // closed the call before, so the last index is its own.
  layer.layingCall = frame_.calls.size() - 1;
}

// Moves a layer's calls into the frame as if they had been added there, dividing the resolution
// out of positions and clips. The frame's call must be closed by then, as in `endLayer`, since
// these come with their counts already set.
void Batch::drawInPlace(const Layer& layer) {
  const Record& from = layer.calls;
  for (std::size_t each = 0; each < from.calls.size(); ++each) {
    const Call& call = from.calls[each];
    const int start = each > 0 ? from.calls[each - 1].vertexEnd : 0;
    // What to add to the layer's vertex numbers. For a call whose vertices run from 10 to 14, with
    // 100 in the frame, it is 90: index 12 becomes 102 and the end 104.
    const int shift = static_cast<int>(frame_.vertices.size()) - start;
    frame_.calls.push_back({call.material,
                            {call.clip.min / layer.resolution, call.clip.max / layer.resolution},
                            static_cast<int>(frame_.indices.size()),
                            call.indexCount,
                            call.vertexEnd + shift});
    for (int index = call.firstIndex; index < call.firstIndex + call.indexCount; ++index)
      frame_.indices.push_back(from.indices[static_cast<std::size_t>(index)] + shift);
    for (int vertex = start; vertex < call.vertexEnd; ++vertex) {
      SDL_Vertex moved = from.vertices[static_cast<std::size_t>(vertex)];
      moved.position = {moved.position.x / layer.resolution.x, moved.position.y / layer.resolution.y};
      frame_.vertices.push_back(moved);
    }
  }
}

std::size_t Batch::pictureBytes() const {
  const auto bytesOf = [](SDL_Texture* picture) -> std::size_t {
    if (!picture) return 0;
    glm::ivec2 size{0};
    SDL_QueryTexture(picture, nullptr, nullptr, &size.x, &size.y);
    return sizeof(Bitmap::Pixel) * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
  };
  std::size_t bytes = bytesOf(still_.picture.get());
  for (const Kept& kept : kept_) bytes += bytesOf(kept.picture.get());
  for (const auto& picture : spare_) bytes += bytesOf(picture.get());
  for (const Layer& layer : layers_)
    for (const auto& picture : layer.pictures) bytes += bytesOf(picture.get());
  return bytes;
}

// Drops the pictures and has the next frame drawn in full. This belongs between frames: an open
// layer and the calls gathered so far point into what is cleared here.
void Batch::forget() {
  lastGeneration_.reset();
  still_ = {};
  composed_ = {};
  kept_.clear();
  spare_.clear();
  layers_.clear();
}

bool Batch::endFrame(bool onlyChanges, std::uint64_t textureGeneration) {
  if (openLayer_) {
    // One call then closes the layer however many nested ones were left open.
    layerDepth_ = 1;
    endLayer(textureGeneration);
  }
  closeCall();
  // Those that this frame left unused go with their pictures.
  layers_.resize(layersOpened_);
  const bool interrupted = sentCalls_ > 0;
  // The generation counts as well as the calls, for equal calls show something else once the
  // texture they draw from has begun again.
  const bool unchanged = onlyChanges && !interrupted && lastGeneration_ == textureGeneration &&
                         frame_.calls.size() == last_.calls.size() &&
                         frame_.startsLike(last_, frame_.calls.size());
  // `last_` still describes what is on the screen, so it is left for the next frame to be compared
  // with.
  if (unchanged) return false;
  if (interrupted) {
    // The first part is on the screen already, so the rest goes over it with no clearing and no
    // pictures.
    sendToScreen(sentCalls_, frame_.calls.size());
  } else {
    clearScreen();
    drawAbove(drawStill(textureGeneration), textureGeneration);
  }
  drawCalls_ = sentDrawCalls_;
  triangles_ = sentTriangles_;
  picturesDrawn_ = sentPictures_;
  pixelsLaid_ = sentPixels_;
  pixelsFilled_ = frame_.area(0, frame_.calls.size()) + layerPixels_;
  // After the figures, which still read `frame_`. Swapping also hands the old vectors to the next
  // frame to fill again.
  std::swap(frame_, last_);
  std::swap(same_, lastSame_);
  // `drawAbove` did not run, so the flags just swapped in are from an earlier frame.
  if (interrupted) lastSame_.clear();
  if (interrupted) lastGeneration_.reset();
  else lastGeneration_ = textureGeneration;
  return true;
}

// Counts the calls from the start that match the last frame's, up to the first that differs. It is
// 0 when the last frame was interrupted or the viewport has changed.
std::size_t Batch::sameCallsAsLast() const {
  if (!lastGeneration_ || !(frame_.viewport == last_.viewport)) return 0;
  std::size_t same = 0;
  while (same < frame_.calls.size() && frame_.sameCall(last_, same)) ++same;
  return same;
}

// Calls that have stayed the same for three frames are likely to stay so for a while yet. Drawing them
// into a picture costs one copy of the screen more once, and one copy each frame in place of them, so it
// pays only where they cost more than that. Calls that are held still pay as soon as they repeat.
std::size_t Batch::callsToKeep(std::size_t same, std::size_t steady) const {
  constexpr float screensWorthKeeping = 2;
  // The calls marked as still are taken without weighing their cost, and the steady ones after
  // them come along.
  if (stillCalls_ > 0 && same >= stillCalls_) return std::max(stillCalls_, steady);
  const float screen = static_cast<float>(frame_.viewport.w) * static_cast<float>(frame_.viewport.h);
  // On a screen of 1000 by 500 pixels the steady calls must cost at least as much as blending
  // 1,000,000.
  return steady > 0 && frame_.work(0, steady) >= screensWorthKeeping * screen ? steady : 0;
}

// Shows the calls at the back from one picture and returns the first call that is yet to be drawn,
// 0 if there is no such picture.
std::size_t Batch::drawStill(std::uint64_t textureGeneration) {
  const std::size_t same = sameCallsAsLast();
  // Stores this frame's count for the next and takes the smaller of the last two: after 12 and now
  // 9, the first 9 calls have been the same through three frames.
  const std::size_t steady = std::min(same, std::exchange(steadyCalls_, same));
  const bool current = this->current(still_, 0, textureGeneration);
  const std::size_t keep = callsToKeep(same, steady);
  // The picture is drawn again when it can take in more calls. One that merely holds more than
  // `keep` stays while it is current; one that is out of date is dropped, and this frame does
  // without.
  if (keep > still_.end) {
    still_.end = keep;
    if (!picture(still_, textureGeneration)) still_ = {};
    // The pixels read back belong to the old picture, so clearing them makes `readyToCompose` read
    // the new one.
    composed_.still = {};
  } else if (!current) {
    still_ = {};
    composed_.still = {};
  }
  if (!still_.picture) return 0;
  SDL_RenderSetClipRect(&renderer_, nullptr);
  const bool composed = drawComposed();
  if (!composed) SDL_RenderCopy(&renderer_, still_.picture.get(), nullptr, nullptr);
  ++sentDrawCalls_;
  sentTriangles_ += 2;
  sentPixels_ += static_cast<float>(frame_.viewport.w) * static_cast<float>(frame_.viewport.h);
  // Composing has also shown the call that lays the layer, right after the still ones, so that
  // call is skipped too.
  return still_.end + (composed ? 1 : 0);
}

// Laying a layer's picture over the screen costs a renderer without a graphics card as much as filling the
// part of the screen that it covers, some 0.7 of a copy of the screen for a flock's glows; stretching it over
// the still picture here costs a tenth of that. The still picture is read back once each time it is drawn.
bool Batch::drawComposed() {
  const auto layer = std::ranges::find_if(
      layers_, [this](const Layer& each) { return each.onProcessor && each.layingCall == still_.end; });
  if (layer == layers_.end() || !readyToCompose()) return false;
  Composed& composed = composed_;
  // After a new read-back or with a new texture everything is sent, and otherwise just the rows
  // that changed. The flag is cleared in the same step.
  const auto [from, to] = composeRows(*layer, std::exchange(composed.unsent, false));
  if (from < to) {
    const SDL_Rect changed{0, from, frame_.viewport.w, to - from};
    SDL_UpdateTexture(composed.picture.get(), &changed, &composed.pixels.at(0, from),
                      composed.pixels.pitch());
  }
  SDL_RenderCopy(&renderer_, composed.picture.get(), nullptr, nullptr);
  return true;
}

// Makes sure that the still picture's pixels are at hand and that there is a texture of the
// screen's size to send the result to. On failure `drawStill` shows the still picture alone and
// the layer is laid over it as an ordinary call.
bool Batch::readyToCompose() {
  const glm::ivec2 size{frame_.viewport.w, frame_.viewport.h};
  Composed& composed = composed_;
  // `drawStill` empties this bitmap whenever the still picture changes, so a change of size is not
  // all that this notices.
  if (composed.still.size != size) {
    Bitmap read{size};
    const bool readable = SDL_SetRenderTarget(&renderer_, still_.picture.get()) == 0 &&
                          SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                               read.pixels.data(), read.pitch()) == 0;
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderSetViewport(&renderer_, &frame_.viewport);
    if (!readable) return false;
    composed.still = std::move(read);
    composed.pixels = composed.still;
    composed.unsent = true;
  }
  if (!fitsScreen(composed.picture)) {
    composed.picture = sdl::makeTexture(renderer_, size, SDL_TEXTUREACCESS_STREAMING);
    if (!composed.picture || SDL_SetTextureBlendMode(composed.picture.get(), SDL_BLENDMODE_NONE) != 0) {
      composed.picture.reset();
      return false;
    }
    SDL_SetTextureScaleMode(composed.picture.get(), SDL_ScaleModeNearest);
    composed.unsent = true;
  }
  return true;
}

// Rebuilds the rows that the layer covers now or covered last time and returns their range, the
// end excluded. With `whole` that range is the full height.
std::pair<int, int> Batch::composeRows(const Layer& layer, bool whole) {
  const glm::ivec2 size{frame_.viewport.w, frame_.viewport.h};
  Composed& composed = composed_;
  // The cells' edges on the screen, where the renderer would lay them.
  const auto edges = [](int count, int of, float resolution, int screen) {
    std::vector<int> at;
    // An edge falls on the first pixel whose centre is not before it: 8 at a resolution of 0.25
    // lies at 32, and ceil(31.5) = 32. Neighbouring cells share the edge, so no pixel between them
    // is missed or blended twice.
    for (int each = 0; each <= count; ++each)
      at.push_back(std::clamp(
          static_cast<int>(std::ceil(static_cast<float>(std::min(each * cell, of)) / resolution - 0.5f)), 0,
          screen));
    return at;
  };
  const std::vector<int> columns = edges(layer.cells.x, layer.filled.size.x, layer.resolution.x, size.x);
  const std::vector<int> rows = edges(layer.cells.y, layer.filled.size.y, layer.resolution.y, size.y);
  const auto rowAt = [&rows](int row) { return rows[static_cast<std::size_t>(row)]; };
  // With nothing touched these stay inside out, and the rows from last time alone are restored.
  int top = size.y;
  int bottom = 0;
  layer.eachRun([&](int row, int, int) {
    top = std::min(top, rowAt(row));
    bottom = std::max(bottom, rowAt(row + 1));
  });
  // What was laid over the rows last time is taken away again.
  const int from = whole ? 0 : std::min({top, composed.top, size.y});
  // If the layer covered rows 100 to 200 last time and covers 150 to 260 now, rows 100 to 260 are
  // restored and sent.
  const int to = whole ? size.y : std::max(bottom, composed.bottom);
  if (from < to)
    std::memcpy(&composed.pixels.at(0, from), &composed.still.at(0, from),
                static_cast<std::size_t>(to - from) * static_cast<std::size_t>(composed.still.pitch()));
  if (!composed.stretch || composed.stretch->pictureSize() != layer.filled.size ||
      composed.stretch->screenSize() != size)
    composed.stretch.emplace(layer.filled.size, size);
  // Follows the restoring of the rows, since the layer blends with what is there: laid over its
  // own last result, it would grow stronger each frame.
  composed.stretch->begin(layer.filled);
  layer.eachRun([&](int row, int column, int end) {
    for (int y = rowAt(row); y < rowAt(row + 1); ++y)
      composed.stretch->layOver(composed.pixels, y, columns[static_cast<std::size_t>(column)],
                                columns[static_cast<std::size_t>(end)]);
  });
  // Kept for the next call, which has to take these rows away again.
  composed.top = top;
  composed.bottom = bottom;
  return {from, to};
}

// Draws calls of the frame into a picture of the screen's size, which it makes if there is none
// that fits. The blend mode is set just when the texture is made, so a picture used again must be
// wanted with the same one.
bool Batch::drawInto(sdl::Owned<SDL_Texture>& picture, SDL_BlendMode blend, SDL_Color clear,
                     std::size_t first, std::size_t end) {
  const glm::ivec2 size{frame_.viewport.w, frame_.viewport.h};
  if (!fitsScreen(picture)) {
    picture.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    // A renderer that cannot blend this way gets no picture, and the calls are then drawn as
    // triangles.
    if (picture && SDL_SetTextureBlendMode(picture.get(), blend) != 0) picture.reset();
    if (picture) SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
  }
  if (!picture || SDL_SetRenderTarget(&renderer_, picture.get()) != 0) {
    picture.reset();
    return false;
  }
  ++sentPictures_;
  SDL_SetRenderDrawColor(&renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(&renderer_);
  // The frame's figures tell what it takes to show it while the picture lasts.
  const int drawCalls = std::exchange(sentDrawCalls_, 0);
  const int triangles = std::exchange(sentTriangles_, 0);
  send(first, end);
  sentDrawCalls_ = drawCalls;
  sentTriangles_ = triangles;
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderSetViewport(&renderer_, &frame_.viewport);
  return true;
}

// False for an empty picture as well, so a caller need not test for one.
bool Batch::fitsScreen(const sdl::Owned<SDL_Texture>& picture) const {
  glm::ivec2 size{0};
  if (picture) SDL_QueryTexture(picture.get(), nullptr, nullptr, &size.x, &size.y);
  return picture && size == glm::ivec2{frame_.viewport.w, frame_.viewport.h};
}

// A run of calls that stays the same between calls that move costs, once drawn into a clear picture, a copy
// of the part of the screen that it covers each frame. Laying a picture over the screen pixel for pixel costs
// about half as much as filling triangles does, as measured with the software rasteriser.
void Batch::drawAbove(std::size_t fromCall, std::uint64_t textureGeneration) {
  constexpr std::size_t mostRuns = 3;
  const std::size_t end = frame_.calls.size();
  // Noted for each call even if no run is kept, because `runsToKeep` needs the flags of two frames
  // in a row.
  same_.assign(end, false);
  if (software_) {
    sendToScreen(fromCall, end);
    return;
  }
  if (lastGeneration_ && frame_.viewport == last_.viewport)
    for (std::size_t each = fromCall; each < end; ++each) same_[each] = frame_.drawsAlike(last_, each);
  // Drops the runs that changed, that reach below `fromCall` and so are partly in the still
  // picture, or whose texture has begun again. Their textures may serve the new runs of this
  // frame.
  for (auto kept = kept_.begin(); kept != kept_.end();) {
    if (current(*kept, fromCall, textureGeneration)) {
      ++kept;
      continue;
    }
    if (kept->picture) spare_.push_back(std::move(kept->picture));
    kept = kept_.erase(kept);
  }
  for (const auto& [first, runEnd] : runsToKeep(fromCall)) {
    if (kept_.size() >= mostRuns) break;
    const auto overlaps = [&](const Kept& kept) { return first < kept.end && kept.first < runEnd; };
    // A call may be in one kept picture only, or it would be blended twice.
    if (std::ranges::any_of(kept_, overlaps)) continue;
    Kept kept{first, runEnd};
    if (!picture(kept, textureGeneration)) break;
    // Found by gain but kept in the order of their calls, as the drawing below goes through them
    // once from back to front.
    kept_.insert(std::ranges::find_if(kept_, [&](const Kept& other) { return other.first > first; }),
                 std::move(kept));
  }
  // Also sees to it that `drawStill` finds no spare picture in the next frame: these blend, while
  // the one at the back must not.
  spare_.clear();
  // With calls 2 to 11 to draw and a run kept from 5 to 9, calls 2 to 4 are sent, then the
  // picture, then 9 to 11.
  std::size_t next = fromCall;
  for (const Kept& kept : kept_) {
    sendToScreen(next, kept.first);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    for (const SDL_Rect& rect : kept.cover) {
      SDL_RenderCopy(&renderer_, kept.picture.get(), &rect, &rect);
      ++sentDrawCalls_;
      sentTriangles_ += 2;
      sentPixels_ += static_cast<float>(rect.w) * static_cast<float>(rect.h);
    }
    next = kept.end;
  }
  sendToScreen(next, end);
}

// Compares each call with the one at the same place in the frame for which the picture was drawn.
// A call added or removed further back moves the run to other places, and it then counts as
// changed unless the calls there happen to match.
bool Batch::current(const Kept& kept, std::size_t fromCall, std::uint64_t textureGeneration) const {
  if (!kept.picture || kept.generation != textureGeneration || kept.first < fromCall ||
      kept.end > frame_.calls.size() || !(frame_.viewport == kept.calls.viewport))
    return false;
  for (std::size_t each = kept.first; each < kept.end; ++each)
    if (!frame_.drawsAlike(kept.calls, each)) return false;
  return true;
}

std::vector<std::pair<std::size_t, std::size_t>> Batch::runsToKeep(std::size_t fromCall) const {
  constexpr float pixelsPerCopiedPixel = 0.5f;
  // Small runs among many calls, such as a tree's butterflies between their glows, pay less than their
  // weight tells, for the copy's rectangles cover much that they leave clear.
  constexpr float screensWorthKeeping = 0.1f;
  const float leastGain =
      screensWorthKeeping * static_cast<float>(frame_.viewport.w) * static_cast<float>(frame_.viewport.h);
  std::vector<std::pair<float, std::pair<std::size_t, std::size_t>>> runs;
  const std::size_t end = frame_.calls.size();
  const auto steady = [&](std::size_t each) {
    // Both flags together mean the same in three frames. The last frame may have had fewer calls,
    // hence the test of the size.
    return same_[each] && each < lastSame_.size() && lastSame_[each] && laidOver(frame_.calls[each].material);
  };
  for (std::size_t first = fromCall; first < end;) {
    if (!steady(first)) {
      ++first;
      continue;
    }
    std::size_t runEnd = first;
    while (runEnd < end && steady(runEnd)) ++runEnd;
    float copy = 0;
    for (const SDL_Rect& rect : frame_.cover(first, runEnd))
      copy += pixelsPerCopiedPixel * static_cast<float>(rect.w) * static_cast<float>(rect.h) + pixelsPerCall;
    // Work of 210,800 covered by one rectangle of 400 by 400 gains 210,800 - (80,000 + 2,000) =
    // 128,800, which is worth a picture on a screen of 1000 by 1000, where the least gain is
    // 100,000.
    if (const float gain = frame_.work(first, runEnd) - copy; gain > leastGain)
      runs.push_back({gain, {first, runEnd}});
    first = runEnd;
  }
  // The greatest gain comes first, since `drawAbove` stops once it has as many pictures as it
  // allows.
  std::ranges::sort(runs, std::greater{}, [](const auto& run) { return run.first; });
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (const auto& run : runs) found.push_back(run.second);
  return found;
}

// Draws the run of `kept` into its picture and notes what `current` will compare. It returns
// false, with no picture left, if that fails.
bool Batch::picture(Kept& kept, std::uint64_t textureGeneration) {
  if (const auto spare = std::ranges::find_if(spare_, [this](const auto& each) { return fitsScreen(each); });
      spare != spare_.end()) {
    kept.picture = std::move(*spare);
    spare_.erase(spare);
  }
  // What is at the back covers the whole screen, and so leaves nothing to blend with.
  const bool atBack = &kept == &still_;
  const SDL_Color clear{0, 0, 0, static_cast<Uint8>(atBack ? SDL_ALPHA_OPAQUE : SDL_ALPHA_TRANSPARENT)};
  if (!drawInto(kept.picture, atBack ? SDL_BLENDMODE_NONE : premultipliedOver(), clear, kept.first, kept.end))
    return false;
  // Copies from call 0 and not just the run, so that calls keep their numbers and the one before
  // the run still tells where its vertices begin.
  kept.calls.copyStart(frame_, kept.end);
  // The still picture needs no cover, as it is copied over the whole screen.
  if (!atBack) kept.cover = frame_.cover(kept.first, kept.end);
  kept.generation = textureGeneration;
  return true;
}

}  // namespace engine
