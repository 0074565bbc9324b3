#pragma once

#include <functional>

#include "foundation/Engine.h"

/// Tests the condition once a second until it holds, and then waits for the end of the frame.
inline Routine pollUntil(std::function<bool()> condition) {
  while (!condition()) co_await seconds(1);
  co_await endOfFrame();
}
