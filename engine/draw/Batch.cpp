#include "engine/draw/Batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <utility>

namespace engine {
namespace {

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

template <class T>
bool sameStart(const std::vector<T>& a, const std::vector<T>& b, std::size_t count) {
  return a.size() >= count && b.size() >= count && std::memcmp(a.data(), b.data(), count * sizeof(T)) == 0;
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

void Batch::Record::clear() {
  vertices.clear();
  indices.clear();
  calls.clear();
}

bool Batch::Record::startsLike(const Record& other, std::size_t callCount) const {
  if (!(viewport == other.viewport) || calls.size() < callCount || other.calls.size() < callCount)
    return false;
  if (!std::equal(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(callCount), other.calls.begin()))
    return false;
  if (callCount == 0) return true;
  const Call& lastCall = calls[callCount - 1];
  return sameStart(indices, other.indices,
                   static_cast<std::size_t>(lastCall.firstIndex + lastCall.indexCount)) &&
         sameStart(vertices, other.vertices, static_cast<std::size_t>(lastCall.vertexEnd));
}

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

float Batch::Record::area(std::size_t callCount) const {
  float sum = 0;
  const auto at = [this](int index) { return vertices[static_cast<std::size_t>(index)].position; };
  const std::size_t end =
      callCount > 0
          ? static_cast<std::size_t>(calls[callCount - 1].firstIndex + calls[callCount - 1].indexCount)
          : 0;
  for (std::size_t first = 0; first + 2 < end; first += 3)
    sum += areaOf(at(indices[first]), at(indices[first + 1]), at(indices[first + 2]));
  return sum;
}

// Setting up a triangle and starting a call cost about as much as blending so many pixels, as measured with
// the software rasteriser: a triangle 16, a call 2000.
float Batch::Record::work(std::size_t callCount) const {
  constexpr float pixelsPerTriangle = 16;
  constexpr float pixelsPerCall = 2000;
  if (callCount == 0) return 0;
  const Call& lastCall = calls[callCount - 1];
  const auto triangles = static_cast<float>(lastCall.firstIndex + lastCall.indexCount) / 3;
  return area(callCount) + pixelsPerTriangle * triangles + pixelsPerCall * static_cast<float>(callCount);
}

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

Batch::Batch(SDL_Renderer& renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

void Batch::beginFrame(const SDL_Rect& viewport) {
  frame_.clear();
  frame_.viewport = viewport;
  callOpen_ = false;
  sentCalls_ = 0;
  stillCalls_ = 0;
  sentDrawCalls_ = 0;
  sentTriangles_ = 0;
}

void Batch::add(const Mesh& mesh, const Painter::Context& context, const Material& material,
                std::optional<Vec2> fixedUv) {
  if (!callOpen_ || frame_.calls.back().material != material || frame_.calls.back().clip != context.clip) {
    closeCall();
    frame_.calls.push_back({material, context.clip, static_cast<int>(frame_.indices.size())});
    callOpen_ = true;
  }
  auto& vertices = frame_.vertices;
  const int first = static_cast<int>(vertices.size());
  for (const int index : mesh.indices) frame_.indices.push_back(first + index);
  const Vec2 xAxis{context.toScreen[0]};
  const Vec2 yAxis{context.toScreen[1]};
  const Vec2 origin{context.toScreen[3]};
  const auto screenHeight = static_cast<float>(frame_.viewport.h);
  for (const auto& [position, color, ownUv] : mesh.vertices) {
    const Vec2 pixel = origin + xAxis * position.x + yAxis * position.y;
    const Vec2 uv = fixedUv ? *fixedUv : glm::clamp(ownUv, 0.f, 1.f);
    const float alpha = color.a * context.alpha;
    const float share = material.premultiplied ? alpha : 1;
    using sdl::byteOf;
    vertices.push_back(
        {{pixel.x, screenHeight - pixel.y},
         {byteOf(color.r * share), byteOf(color.g * share), byteOf(color.b * share), byteOf(alpha)},
         {uv.x, uv.y}});
  }
}

void Batch::breakCall(bool still) {
  closeCall();
  if (still) stillCalls_ = frame_.calls.size();
}

void Batch::closeCall() {
  if (!std::exchange(callOpen_, false)) return;
  Call& call = frame_.calls.back();
  if (software_) splitLargeTriangles(static_cast<std::size_t>(call.firstIndex));
  call.indexCount = static_cast<int>(frame_.indices.size()) - call.firstIndex;
  call.vertexEnd = static_cast<int>(frame_.vertices.size());
  if (call.indexCount == 0) frame_.calls.pop_back();
}

// SDL's software rasteriser multiplies a triangle's area by its texture coordinates in 32 bits.
void Batch::splitLargeTriangles(std::size_t firstIndex) {
  constexpr float largestArea = 50'000;
  auto& vertices = frame_.vertices;
  auto& indices = frame_.indices;
  const auto vertex = [&](int index) { return vertices[static_cast<std::size_t>(index)]; };
  for (std::size_t first = firstIndex; first < indices.size();) {
    const int a = indices[first];
    const int b = indices[first + 1];
    const int c = indices[first + 2];
    if (const float area = areaOf(vertex(a).position, vertex(b).position, vertex(c).position);
        area <= largestArea || !std::isfinite(area)) {
      first += 3;
      continue;
    }
    const int middle = static_cast<int>(vertices.size());
    vertices.push_back(midway(vertex(a), vertex(c)));
    const auto triangle = indices.begin() + static_cast<std::ptrdiff_t>(first);
    std::ranges::copy(std::array{a, middle, b}, triangle);
    indices.insert(triangle, {b, middle, c});
  }
}

void Batch::clearScreen() {
  SDL_RenderSetViewport(&renderer_, &frame_.viewport);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
}

void Batch::send(std::size_t fromCall, std::size_t toCall) {
  const int screenHeight = frame_.viewport.h;
  for (std::size_t each = fromCall; each < toCall; ++each) {
    const Call& call = frame_.calls[each];
    const glm::ivec2 min = glm::round(call.clip.min);
    const glm::ivec2 max = glm::round(call.clip.max);
    const SDL_Rect clip{min.x, screenHeight - max.y, max.x - min.x, max.y - min.y};
    SDL_RenderSetClipRect(&renderer_, &clip);
    SDL_SetTextureBlendMode(call.material.texture, call.material.blend);
    SDL_RenderGeometry(&renderer_, call.material.texture, frame_.vertices.data(),
                       static_cast<int>(frame_.vertices.size()), frame_.indices.data() + call.firstIndex,
                       call.indexCount);
    ++sentDrawCalls_;
    sentTriangles_ += call.indexCount / 3;
  }
}

void Batch::resume() {
  // What is drawn before the frame ends sets its own viewport.
  if (sentCalls_ > 0) SDL_RenderSetViewport(&renderer_, &frame_.viewport);
}

void Batch::drawNow() {
  closeCall();
  if (sentCalls_ == 0) clearScreen();
  send(sentCalls_, frame_.calls.size());
  sentCalls_ = frame_.calls.size();
  // Some of what was sent may look different once the texture has changed.
  lastGeneration_.reset();
  stillGeneration_.reset();
}

std::size_t Batch::pictureBytes() const {
  if (!stillPicture_) return 0;
  glm::ivec2 size{0};
  SDL_QueryTexture(stillPicture_.get(), nullptr, nullptr, &size.x, &size.y);
  return sizeof(Bitmap::Pixel) * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

void Batch::forget() {
  lastGeneration_.reset();
  stillGeneration_.reset();
  stillPicture_.reset();
  still_.clear();
}

bool Batch::endFrame(bool onlyChanges, std::uint64_t textureGeneration) {
  closeCall();
  const bool interrupted = sentCalls_ > 0;
  const bool unchanged = onlyChanges && !interrupted && lastGeneration_ == textureGeneration &&
                         frame_.calls.size() == last_.calls.size() &&
                         frame_.startsLike(last_, frame_.calls.size());
  if (unchanged) return false;
  if (interrupted) {
    send(sentCalls_, frame_.calls.size());
  } else {
    clearScreen();
    send(drawStill(textureGeneration), frame_.calls.size());
  }
  drawCalls_ = sentDrawCalls_;
  triangles_ = sentTriangles_;
  std::swap(frame_, last_);
  if (interrupted) lastGeneration_.reset();
  else lastGeneration_ = textureGeneration;
  return true;
}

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
  if (stillCalls_ > 0 && same >= stillCalls_) return std::max(stillCalls_, steady);
  const float screen = static_cast<float>(frame_.viewport.w) * static_cast<float>(frame_.viewport.h);
  return steady > 0 && frame_.work(steady) >= screensWorthKeeping * screen ? steady : 0;
}

std::size_t Batch::drawStill(std::uint64_t textureGeneration) {
  const std::size_t same = sameCallsAsLast();
  const std::size_t steady = std::min(same, std::exchange(steadyCalls_, same));
  const std::size_t shown = still_.calls.size();
  const bool current =
      stillPicture_ && stillGeneration_ == textureGeneration && frame_.startsLike(still_, shown);
  const std::size_t keep = callsToKeep(same, steady);
  if (!current || keep > shown) {
    if (keep > shown && pictureStill(keep)) {
      still_.copyStart(frame_, keep);
      stillGeneration_ = textureGeneration;
    } else if (!current || !stillPicture_) {
      stillPicture_.reset();
      still_.clear();
      return 0;
    }
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderCopy(&renderer_, stillPicture_.get(), nullptr, nullptr);
  ++sentDrawCalls_;
  sentTriangles_ += 2;
  return still_.calls.size();
}

bool Batch::pictureStill(std::size_t callCount) {
  const glm::ivec2 size{frame_.viewport.w, frame_.viewport.h};
  glm::ivec2 pictureSize{0};
  if (stillPicture_) SDL_QueryTexture(stillPicture_.get(), nullptr, nullptr, &pictureSize.x, &pictureSize.y);
  if (pictureSize != size) {
    stillPicture_.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    SDL_SetTextureBlendMode(stillPicture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(stillPicture_.get(), SDL_ScaleModeNearest);
  }
  if (!stillPicture_ || SDL_SetRenderTarget(&renderer_, stillPicture_.get()) != 0) {
    stillPicture_.reset();
    return false;
  }
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  send(0, callCount);
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderSetViewport(&renderer_, &frame_.viewport);
  return true;
}

}  // namespace engine
