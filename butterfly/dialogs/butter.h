#pragma once

#include <string>
#include <vector>

/// A butterfly on its way from a hatch into the tree.
struct butter {
  /// The id of the stand-in that the tree shows while the merges that make the real one are played.
  static constexpr int placeholder = -99;

  int id = 0;
  int kind = 0;
  int level = 0;
  std::string name = {};
  std::vector<int> mergeCount = {};  ///< The ids of those that merge into it.
};
