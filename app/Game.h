#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/core/World.h"

namespace app {

/// A world with its services and its scene, begun and ready for the first frame.
std::unique_ptr<engine::World> makeWorld(const Options& options, engine::Vec2 screenPixels);

}  // namespace app
