#pragma once

struct Options;

namespace app {

/// Installs the implementation of every outside service in the world. Runs before the scene is built.
void provideServices(const Options& options);

}  // namespace app
