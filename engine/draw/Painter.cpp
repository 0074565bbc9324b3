#include "engine/draw/Painter.h"

#include <array>
#include <cmath>

#include "engine/draw/Atlas.h"
#include "engine/draw/Batch.h"
#include "engine/draw/ShapePictures.h"
#include "engine/draw/Textures.h"

namespace engine {
namespace {

SDL_BlendMode modeOf(Blend blend) { return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

/// Of colours multiplied by their alpha.
SDL_BlendMode premultipliedModeOf(Blend blend) {
  const SDL_BlendFactor behind =
      blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  const SDL_BlendFactor alpha = blend == Blend::Add ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD, alpha, behind,
                                    SDL_BLENDOPERATION_ADD);
}

/// A renderer without a graphics card may draw neither into textures nor with blending of its own.
bool drawsIntoTextures(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) == 0 && SDL_RenderTargetSupported(&renderer);
}

Vec2 axisLengths(const Matrix& matrix) {
  return {glm::length(Vec2{matrix[0]}), glm::length(Vec2{matrix[1]})};
}

float areaScale(const Matrix& matrix) {
  return std::abs(matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x);
}

/// For the atlas's glyphs and shapes.
Batch::Material materialOf(const Atlas& atlas, Blend blend) {
  if (!atlas.premultiplied()) return {atlas.texture(), modeOf(blend)};
  return {atlas.texture(), premultipliedModeOf(blend), true};
}

}  // namespace

struct Painter::Backend {
  explicit Backend(SDL_Renderer& renderer)
      : batch(renderer, [this](SDL_Texture* texture) { return textures.pixelsOf(texture); }),
        atlas(renderer, drawsIntoTextures(renderer), [this] { batch.drawNow(); }),
        shapes(renderer, atlas),
        textures(renderer) {}

  Batch batch;
  Atlas atlas;
  ShapePictures shapes;
  Textures textures;
  Mesh scratch;
};

Painter::Painter(SDL_Renderer& renderer) : backend_(std::make_unique<Backend>(renderer)) {}

Painter::~Painter() = default;

void Painter::beginFrame(glm::ivec2 topLeft, glm::ivec2 screenPixels) {
  backend_->batch.beginFrame({topLeft.x, topLeft.y, screenPixels.x, screenPixels.y});
}

bool Painter::endFrame(bool onlyChanges) {
  const bool drew = backend_->batch.endFrame(onlyChanges, backend_->textures.generation());
  backend_->textures.endFrame();
  backend_->atlas.endFrame();
  return drew;
}

void Painter::markBackdrop(bool still) { backend_->batch.breakCall(still); }

void Painter::forget() {
  backend_->batch.forget();
  backend_->atlas.reset();
}

void Painter::beginSoft() {
  backend_->batch.beginLayer(softResolution);
  softSprite_.clear();
}

void Painter::moveSoft() { backend_->batch.moveLayer(); }

void Painter::endSoft() { backend_->batch.endLayer(backend_->textures.generation()); }

float Painter::scale() const {
  const Vec2 lengths = axisLengths(context_.toScreen);
  return std::max(lengths.x, lengths.y) * backend_->batch.resolution();
}

Vec2 Painter::pixel() const {
  const Vec2 lengths = axisLengths(context_.toScreen);
  return Vec2{lengths.y, lengths.x} / areaScale(context_.toScreen) / backend_->batch.resolution();
}

bool Painter::shows(const Rect& bounds) const {
  constexpr float flat = 1e-9f;
  const Matrix& matrix = context_.toScreen;
  const Vec2 centre = matrix * glm::vec4{bounds.centre(), 0, 1};
  const Vec2 half = bounds.size() / 2.f;
  const Vec2 reach = glm::abs(Vec2{matrix[0]}) * half.x + glm::abs(Vec2{matrix[1]}) * half.y;
  return areaScale(matrix) > flat && context_.clip.grown(reach + 1.f).contains(centre);
}

Mesh& Painter::scratchMesh() {
  backend_->scratch.clear();
  return backend_->scratch;
}

void Painter::fill(const Mesh& mesh, Blend blend) {
  backend_->batch.add(mesh, context_, materialOf(backend_->atlas, blend), Atlas::whiteUv);
}

void Painter::fill(const Mesh& mesh, const Sprite& sprite, float unitsPerTexel, Blend blend) {
  Batch& batch = backend_->batch;
  // In the picture of soft graphics, shade and added light of one picture are laid over alike, from its
  // colours multiplied by its alpha, and so share a call.
  // A picture drawn after one of the same sprite, as a glow after the shadow beneath it, is drawn at the
  // finer of their levels, and so is the call so far.
  if (batch.inLayer()) {
    const bool follows = sprite.key() == softSprite_;
    const float wanted = std::max(unitsPerTexel * scale(), follows ? softScale_ : 0.f);
    const auto found = backend_->textures.find(sprite, wanted, true);
    if (!found.texture) return;
    if (follows) batch.retexture(softTexture_, found.texture);
    softSprite_ = sprite.key();
    softScale_ = wanted;
    softTexture_ = found.texture;
    batch.add(mesh, context_, {found.texture, premultipliedModeOf(Blend::Cover), true}, {},
              blend == Blend::Add);
    return;
  }
  const auto [texture, opaque] = backend_->textures.find(sprite, unitsPerTexel * scale());
  if (!texture) return;
  // A backdrop covers the whole screen, so it pays not to blend it.
  const bool solid = opaque && blend == Blend::Cover && context_.alpha >= 1 &&
                     std::ranges::all_of(mesh.vertices, [](const Vertex& each) { return each.color.a >= 1; });
  batch.add(mesh, context_, {texture, solid ? SDL_BLENDMODE_NONE : modeOf(blend)});
}

namespace {

/// Where a shape's picture lies on the screen, and the part of the shape that it is made of.
struct Placement {
  Vec2 low{0};     ///< On the screen, of the shape's bounds.
  Vec2 high{0};    ///< Likewise.
  Rect rect;       ///< Of the shape, shortened to what the picture holds of it.
  Rect cuts;       ///< Where the corners end, in the shape.
  Rect drawnCuts;  ///< Likewise, in `rect`.
  Rect drawn;      ///< `rect` with the margin.
};

// The picture's pixels fall on the screen's, so that none is blurred by filtering: at both ends of an axis
// along which it stretches, as its length differs from the shape's by whole pixels.
Placement place(const Painter::Shape& shape, Vec2 scale, Vec2 origin, float phases) {
  constexpr float middlePixels = 2;
  const auto toScreen = [&](Vec2 at) { return origin + at * scale; };
  const auto snap = [&](Vec2 at) { return glm::round(toScreen(at) * phases) / phases; };
  const Rect bounds = shape.rect.grown(shape.margin);
  Placement placed{
      .low = snap(bounds.min), .rect = shape.rect, .cuts = {shape.rect.centre(), shape.rect.centre()}};
  placed.high = toScreen(bounds.max) + placed.low - toScreen(bounds.min);
  placed.drawnCuts = placed.cuts;
  for (const int axis : {0, 1}) {
    const float corner = shape.corners[axis];
    if (corner <= 0 || (shape.rect.size()[axis] - 2 * corner) * scale[axis] < middlePixels + 1) continue;
    placed.high[axis] = snap(bounds.max)[axis];
    const float fixed = 2 * (corner + shape.margin[axis]) * scale[axis];
    const float middle =
        middlePixels + glm::fract(placed.high[axis] - placed.low[axis] - fixed - middlePixels);
    placed.rect.max[axis] = placed.rect.min[axis] + 2 * corner + middle / scale[axis];
    placed.drawnCuts.min[axis] = placed.rect.min[axis] + corner;
    placed.drawnCuts.max[axis] = placed.rect.max[axis] - corner;
    placed.cuts.min[axis] = shape.rect.min[axis] + corner;
    placed.cuts.max[axis] = shape.rect.max[axis] - corner;
  }
  placed.drawn = placed.rect.grown(shape.margin);
  return placed;
}

/// The nine slices on the screen, between the four edges `at` along each axis, from between the edges
/// `from` of the picture.
void addSlices(Mesh& slices, const std::array<Vec2, 4>& at, const std::array<Vec2, 4>& from,
               bool clearMiddle) {
  for (std::size_t row = 0; row < 3; ++row)
    for (std::size_t column = 0; column < 3; ++column) {
      const bool middle = row == 1 && column == 1;
      if (at[column].x < at[column + 1].x && at[row].y < at[row + 1].y && (!middle || !clearMiddle))
        slices.addQuad({{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}}, Color::white(),
                       {{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}});
    }
}

}  // namespace

bool Painter::fillShape(const Shape& shape, bool mayMakeOne,
                        const std::function<std::vector<Mesh>(const Rect&)>& meshesOf) {
  // Larger ones are few, and would crowd out the glyphs.
  constexpr float largestPixels = 320;
  // A picture falls between the screen's pixels in steps of this, and is moved onto the nearest. In steps of
  // half a pixel, each way that a shape's ends fell between pixels took a picture of its own, up to sixteen
  // of each shape, and a board in play filled the room for them every few seconds; half a pixel is not seen.
  constexpr float phases = 1;
  const Matrix& matrix = context_.toScreen;
  if (!upright() || matrix[0].x <= 0 || matrix[1].y <= 0) return false;
  const Vec2 scale{matrix[0].x, matrix[1].y};
  const Vec2 origin{matrix[3]};
  const Placement placed = place(shape, scale, origin, phases);
  const Rect& drawn = placed.drawn;
  const Vec2 pixels = drawn.size() * scale;
  if (std::max(pixels.x, pixels.y) > largestPixels) return false;
  const Vec2 phase = placed.low - glm::floor(placed.low);
  const std::array<float, 6> look{drawn.size().x, drawn.size().y, scale.x, scale.y, phase.x, phase.y};
  std::string key = shape.key;
  key.append(reinterpret_cast<const char*>(look.data()), sizeof(look));

  std::optional<Rect> uv = backend_->shapes.find(key);
  if (!uv && !mayMakeOne) return false;
  if (!uv) {
    std::vector<Mesh> meshes = meshesOf(placed.rect);
    for (Mesh& mesh : meshes)
      for (Vertex& vertex : mesh.vertices) vertex.position = (vertex.position - drawn.min) * scale + phase;
    uv = backend_->shapes.add(key, glm::ivec2{glm::ceil(pixels + phase)}, {phase, phase + pixels}, meshes,
                              [this] { backend_->batch.resume(); });
    if (!uv) return false;
  }
  // The slices on the screen, and where they lie in the picture, which is upright in the texture.
  const Rect bounds = shape.rect.grown(shape.margin);
  const Vec2 lowShift = (placed.low - (origin + bounds.min * scale)) / scale;
  const Vec2 highShift = (placed.high - (origin + bounds.max * scale)) / scale;
  const auto inPicture = [&](Vec2 point) {
    const Vec2 share = (point - drawn.min) / drawn.size();
    return Vec2{blend(uv->min.x, uv->max.x, share.x), blend(uv->max.y, uv->min.y, share.y)};
  };
  Mesh& slices = scratchMesh();
  addSlices(slices,
            {bounds.min + lowShift, placed.cuts.min + lowShift, placed.cuts.max + highShift,
             bounds.max + highShift},
            {inPicture(drawn.min), inPicture(placed.drawnCuts.min), inPicture(placed.drawnCuts.max),
             inPicture(drawn.max)},
            shape.clearMiddle);
  backend_->batch.add(slices, context_, materialOf(backend_->atlas, Blend::Cover));
  return true;
}

void Painter::drawGlyph(Glyph glyph, Vec2 pen, float size, Color color, float outline) {
  if (size <= 0 || !shows(Rect{pen, pen}.grown(Vec2{1.5f * size + outline}))) return;
  const auto [box, uv] = backend_->atlas.glyph(glyph, size * scale(), outline / size);
  if (box.empty()) return;
  Mesh& quad = scratchMesh();
  quad.addQuad({pen + box.min * size, pen + box.max * size}, color, uv);
  backend_->batch.add(quad, context_, materialOf(backend_->atlas, Blend::Cover));
}

int Painter::drawCalls() const { return backend_->batch.drawCalls(); }

int Painter::triangles() const { return backend_->batch.triangles(); }

int Painter::picturesDrawn() const { return backend_->batch.picturesDrawn(); }

float Painter::pixelsFilled() const { return backend_->batch.pixelsFilled(); }

float Painter::pixelsLaid() const { return backend_->batch.pixelsLaid(); }

std::size_t Painter::textureBytes() const {
  return Atlas::bytes + backend_->textures.residentBytes() + backend_->batch.pictureBytes();
}

int Painter::atlasRefills() const { return backend_->atlas.refills(); }

}  // namespace engine
