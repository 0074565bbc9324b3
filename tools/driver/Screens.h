#pragma once

#include <span>
#include <string>

#include "tools/driver/Start.h"

/// The shapes of screen that the game is played at, from the smallest phone to the largest tablet.
inline constexpr glm::ivec2 screenShapes[] = {{540, 960},   {768, 1024},  {1080, 1920},
                                              {1080, 2400}, {1200, 1600}, {1536, 2048}};

/// As "1080x1920".
std::string shapeName(glm::ivec2 shape);

/// A screen that the game shows for long, and how to get there.
struct LongScreen {
  const char* name;
  Start start;
  void (*reach)(Driver&);
  /// A dialog over the scene, which holds still behind its backdrop once it has settled.
  bool settledDialog = false;
};

std::span<const LongScreen> longScreens();

/// Gives the player all but the last butterfly of the first tree, each at its largest.
void fillTree(GameUser&);

/// Draws as a window does while it waits that long, and says how many frames it drew.
int framesDrawnIn(Driver& game, float seconds);
