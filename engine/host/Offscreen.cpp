/*
 * Draws the current world into a `Display` that shows nothing, and copies pixels back out of its
 * renderer. The first object starts SDL's video if nothing has yet. `Parts` holds the display, and
 * its `read` serves whole pictures, PNG files and single colours alike, so a drawing has to come
 * before them.
 */
#include "engine/host/Offscreen.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/device/Failure.h"
#include "engine/host/Display.h"

namespace engine {
namespace {

/// The graphics driver is never unloaded: it is slow to load, and leaks its tables each time it goes.
void startVideoForGood() {
  // Nobody reads the events here, so SDL must not turn an interrupt into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  startVideo("offscreen,dummy");
  SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

struct Offscreen::Parts {
  explicit Parts(glm::ivec2 pixels) : size(pixels), display("", pixels, 0, 0) {}

  Bitmap read(const SDL_Rect& area) const {
    Bitmap bitmap({area.w, area.h});
    // RGBA32 fixes the order of the bytes, so red comes first in memory whatever the machine's
    // endianness.
    SDL_RenderReadPixels(display.renderer(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.pitch());
    return bitmap;
  }

  glm::ivec2 size;
  Display display;
};

Offscreen::Offscreen(glm::ivec2 pixels) {
  // A video that is already running is used as it is.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) startVideoForGood();
  parts_ = std::make_unique<Parts>(pixels);
}

// Stands here because deleting through the `unique_ptr` needs the complete `Parts`.
Offscreen::~Offscreen() = default;

void Offscreen::draw() {
  parts_->display.drawWorld({0, 0});
  colorAt({0, 0});  // Reading waits for the renderer.
}

bool Offscreen::drawChanges() {
  const bool drew = parts_->display.drawWorld({0, 0}, true);
  // Without a drawing there is nothing to wait for.
  if (drew) colorAt({0, 0});
  return drew;
}

Bitmap Offscreen::picture() {
  Bitmap picture = parts_->read({0, 0, parts_->size.x, parts_->size.y});
  // Alpha that blending left below full would make a saved PNG see-through.
  for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return picture;
}

void Offscreen::savePng(const std::filesystem::path& file) {
  Bitmap picture = this->picture();
  std::error_code reportedBelow;
  // An error is passed over here: if the folder is still missing, the write below fails and
  // throws.
  std::filesystem::create_directories(file.parent_path(), reportedBelow);
  if (IMG_SavePNG(sdl::surfaceOver(picture).get(), file.c_str()) != 0)
    throw FatalError(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}

Color Offscreen::colorAt(glm::ivec2 pixel) {
  // `read` counts rows from the top, so the row is flipped: at a height of 960, y = 0 reads row
  // 959.
  const Vec3 rgb = Vec3{parts_->read({pixel.x, parts_->size.y - 1 - pixel.y, 1, 1}).at(0, 0)} / 255.f;
  return {rgb.r, rgb.g, rgb.b};
}

int Offscreen::drawCalls() const { return parts_->display.painter().drawCalls(); }

int Offscreen::triangles() const { return parts_->display.painter().triangles(); }

int Offscreen::picturesDrawn() const { return parts_->display.painter().picturesDrawn(); }

float Offscreen::pixelsFilled() const { return parts_->display.painter().pixelsFilled(); }

float Offscreen::pixelsLaid() const { return parts_->display.painter().pixelsLaid(); }

std::size_t Offscreen::textureBytes() const { return parts_->display.painter().textureBytes(); }

int Offscreen::atlasRefills() const { return parts_->display.painter().atlasRefills(); }

}  // namespace engine
