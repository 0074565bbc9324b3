#pragma once

#include "foundation/Engine.h"

/// Builds and wires every canvas, screen and pool of the game under the still inactive `root`.
void buildScene(Node& root);
