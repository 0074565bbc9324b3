#include "engine/host/Window.h"

#include <thread>

#include "engine/device/Strings.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr auto framePeriod = std::chrono::nanoseconds{1s} / 60;
/// After a stall the game goes on where it was, instead of leaping ahead.
constexpr float longestFrameSeconds = 0.1f;
/// Correcting the window's shape while its edge is still being dragged would fight the desktop.
constexpr auto resizeSettling = 400ms;
constexpr int minimisedWaitMs = 250;
constexpr Vec2 portrait{9, 16};
constexpr float smallestHeight = 320;

/// Left to itself, SDL falls back on drivers that show nothing.
std::string visibleDrivers() {
  const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
  if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  std::vector<std::string> drivers;
  if (isSet("DISPLAY")) drivers.emplace_back("x11");
  if (isSet("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
  return join(drivers, ",");
}

/// The largest size of that shape within `room`.
Vec2 fitted(Vec2 shape, Vec2 room) {
  return glm::max(glm::round(shape * std::min(room.x / shape.x, room.y / shape.y)), 1.f);
}

Vec2 desktopRoom() {
  constexpr float share = 0.92f;  // Leaves room for the title bar.
  SDL_Rect usable{0, 0, 1280, 960};
  SDL_GetDisplayUsableBounds(0, &usable);
  return Vec2{usable.w, usable.h} * share;
}

std::optional<InputEvent> keyOf(const SDL_KeyboardEvent& event) {
  const auto struck = [](Key key) { return InputEvent{.kind = InputEvent::Kind::Key, .key = key}; };
  const SDL_Keycode code = event.keysym.sym;
  if (code == SDLK_BACKSPACE) return struck(Key::Backspace);
  if (event.repeat) return std::nullopt;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return struck(Key::Back);
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return struck(Key::Enter);
  return std::nullopt;
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : video_(visibleDrivers()),
      shape_(size.value_or(fitted(portrait, desktopRoom()))),
      display_(title, shape_, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
               SDL_RENDERER_PRESENTVSYNC),
      settledSize_(shape_) {
  const glm::ivec2 smallest = fitted(shape_, glm::min(Vec2{shape_}, smallestHeight));
  SDL_SetWindowMinimumSize(display_.window(), smallest.x, smallest.y);
}

void Window::setIcon(const Sprite& icon) {
  constexpr int largestSide = 256;
  Bitmap bitmap = decodePicture(icon.encoded());
  while (bitmap.size.x > largestSide) bitmap = bitmap.halved();
  if (!bitmap.empty()) SDL_SetWindowIcon(display_.window(), sdl::surfaceOver(bitmap).get());
}

void Window::run(World& world) {
  SDL_ShowWindow(display_.window());
  auto lastFrame = Steady::now() - framePeriod;
  auto due = Steady::now();
  while (world.exitRequested() == World::Exit::None) {
    SDL_Event event;
    if (minimised_) {
      if (SDL_WaitEventTimeout(&event, minimisedWaitMs)) handle(event, world);
      continue;
    }
    while (SDL_PollEvent(&event)) handle(event, world);
    if (minimised_ || world.exitRequested() != World::Exit::None) continue;

    const auto now = Steady::now();
    if (resizedAt_ && now - *resizedAt_ > resizeSettling) restoreShape();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    showFrame(world, std::min(elapsed.count(), longestFrameSeconds));
    // The time that the game skips still counts towards the store's write.
    if (elapsed.count() > longestFrameSeconds) world.store.tick(elapsed.count() - longestFrameSeconds);
    // On a 60 Hz display presenting has used up the period already; on any other this sets the pace.
    due = std::max(due + framePeriod, Steady::now() - framePeriod / 2);
    std::this_thread::sleep_until(due);
  }
}

void Window::showFrame(World& world, float seconds) {
  const Rect area = screen();
  if (area.size() != world.screenSize()) world.resize(area.size());
  // A frame that shows nothing new is not presented: the window keeps the last one, unless the desktop
  // has lost it.
  bool drew = false;
  world.frame(seconds, [&] { drew = display_.drawWorld(area.min, !std::exchange(mustRedraw_, false)); });
  if (drew) SDL_RenderPresent(display_.renderer());
  if (world.time.frame == 1) log::info("The window shows, {} by {} pixels", area.size().x, area.size().y);
}

glm::ivec2 Window::windowSize() const {
  glm::ivec2 size{1};
  SDL_GetWindowSize(display_.window(), &size.x, &size.y);
  return size;
}

Vec2 Window::outputPixels() const {
  glm::ivec2 size{1};
  SDL_GetRendererOutputSize(display_.renderer(), &size.x, &size.y);
  return size;
}

Rect Window::screen() const {
  constexpr float roundingPixels = 2;
  const Vec2 output = outputPixels();
  const Vec2 size = fitted(shape_, output);
  if (glm::distance(size, output) <= roundingPixels) return {{0, 0}, output};
  const Vec2 margin = glm::floor((output - size) / 2.f);
  return {margin, margin + size};
}

Vec2 Window::toScreen(int x, int y) const {
  const Vec2 pixel = (Vec2{x, y} + 0.5f) * outputPixels() / Vec2{windowSize()};
  const Rect area = screen();
  return {pixel.x - area.min.x, area.max.y - pixel.y};
}

// The side that was dragged further decides the new size.
void Window::restoreShape() {
  resizedAt_.reset();
  const glm::ivec2 size = windowSize();
  const bool imposed = SDL_GetWindowFlags(display_.window()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN);
  if (imposed || size == settledSize_) return;
  const glm::ivec2 change = glm::abs(size - settledSize_);
  const Vec2 room = glm::max(desktopRoom(), Vec2{size});
  settledSize_ = fitted(shape_, change.x > change.y ? Vec2{size.x, room.y} : Vec2{room.x, size.y});
  SDL_SetWindowSize(display_.window(), settledSize_.x, settledSize_.y);
}

void Window::handle(const SDL_Event& event, World& world) {
  // SDL reports SIGINT and SIGTERM as it does the close button.
  if (event.type == SDL_QUIT) world.requestExit(World::Exit::Quit);
  else if (event.type == SDL_WINDOWEVENT) handleWindow(event.window, world);
  else if (event.type == SDL_RENDER_TARGETS_RESET) forgetPicture();
  else if (auto input = inputOf(event)) world.input.push(std::move(*input));
}

void Window::handleWindow(const SDL_WindowEvent& event, World& world) {
  switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED: resizedAt_ = Steady::now(); [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: mustRedraw_ = true; return;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised_ = false;
      mustRedraw_ = true;
      break;
    default: return;
  }
  world.setPaused(minimised_);
}

void Window::forgetPicture() {
  display_.painter().forget();
  mustRedraw_ = true;
}

// SDL reports the first finger as the left mouse button.
std::optional<InputEvent> Window::inputOf(const SDL_Event& event) const {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEMOTION: return InputEvent{Kind::Move, toScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                        toScreen(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, toScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_KEYDOWN: return keyOf(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default: return std::nullopt;
  }
}

}  // namespace engine
