#pragma once

#include <algorithm>
#include <array>

/// The brilliance at which each title is earned.
inline constexpr std::array titleLadder{100,  200,  400,  800,   1200,  1600,  2000,  2800,  3600,   4400,
                                        5200, 6000, 8000, 10000, 15000, 20000, 40000, 80000, 160000, 320000};

/// -1 before the first title.
constexpr int titleFor(int brilliance) {
  return static_cast<int>(std::ranges::upper_bound(titleLadder, brilliance) - titleLadder.begin()) - 1;
}
