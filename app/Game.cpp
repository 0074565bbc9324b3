/*
 * The world has to exist before provideServices runs, which reaches it through world(), and it
 * begins once its scene is built.
 */
#include "app/Game.h"

#include "app/Services.h"
#include "scene/Scene.h"

namespace app {

std::unique_ptr<engine::World> makeWorld(const Options& options, engine::Vec2 screenPixels) {
  auto made = std::make_unique<engine::World>(options.device, screenPixels);
  provideServices(options);
  buildScene(made->root());
  made->begin();
  return made;
}

}  // namespace app
