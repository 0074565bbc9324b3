/*
 * Starts SDL's video, opens a window with its renderer and painter, and draws the world's canvases
 * as one frame. Failures to open them end in a `FatalError` that carries SDL's message.
 */
#include "engine/host/Display.h"

#include "engine/core/World.h"
#include "engine/device/Failure.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

template <class T>
T* orFail(T* made) {
  if (!made) throw FatalError(fmt::format("The window cannot be opened: {}", SDL_GetError()));
  return made;
}

SDL_Renderer* makeRenderer(SDL_Window* window, Uint32 flags) {
  // SDL reads this hint when it creates the renderer, so it must be set before.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  // The software renderer is the fallback, without the flags asked for.
  return orFail(renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

void startVideo(const std::string& drivers) {
  if (drivers.empty()) throw FatalError("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // The override priority beats an environment variable, and SDL picks its driver during the
  // initialisation below.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw FatalError(fmt::format("The display cannot be opened: {}", SDL_GetError()));
}

Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The renderer needs the window, and the painter the renderer.
Display::Display(const std::string& title, glm::ivec2 size, Uint32 windowFlags, Uint32 rendererFlags)
    : window_(orFail(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, windowFlags))),
      renderer_(makeRenderer(window_.get(), rendererFlags)),
      painter_(*renderer_) {}

bool Display::drawWorld(glm::ivec2 topLeft, bool onlyChanges) {
  painter_.beginFrame(topLeft, world().screenSize());
  drawCanvases(painter_);
  return painter_.endFrame(onlyChanges);
}

}  // namespace engine
