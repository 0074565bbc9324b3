#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/device/DateTime.h"

/// The sizes of the butterfly event.
namespace butterflies {

inline constexpr int scenes = 3;
inline constexpr int kinds = 9;  ///< Of each scene.
inline constexpr int pupaTypes = 3;
inline constexpr int kindsPerPupaType = kinds / pupaTypes;
inline constexpr int largest = 2;  ///< The level of a butterfly that merges no further.
inline constexpr int pupasPerButterfly = 20;
/// A tree grows with the hatch after each of these counts.
inline constexpr std::array treeThresholds{4, 9, 15, 22, 30, 39, 49};
inline constexpr int fullTree = static_cast<int>(treeThresholds.size());
inline constexpr int hatchesPerTree = treeThresholds.back() + 1;
inline constexpr std::array sceneTitles{"SHANGRILA", "VANGORN FOREST", "STAR RUNELAND"};

/// A run lasts from the start of the one weekday to the start of the other: Tuesday to Thursday.
inline constexpr int openingWeekday = 2;
inline constexpr int closingWeekday = 4;

inline bool isEventDay(const engine::DateTime& day) {
  return day.weekday() >= openingWeekday && day.weekday() < closingWeekday;
}

const std::string& nameOf(int scene, int kind);

}  // namespace butterflies

/// A view of the player record's fields for one scene. The four lists run in parallel.
struct Collection {
  /// A number that names no scene gives the nearest one.
  static Collection of(int scene);
  /// Of the scene that receives new butterflies.
  static Collection open();

  int size() const { return static_cast<int>(ids.size()); }
  void erase(int index);
  /// Makes lists from a damaged record parallel again, and drops the butterflies of no known kind.
  void repair();

  int& nextId;  ///< Also the number of butterflies ever hatched here.
  int& treeLevel;
  std::vector<int>& ids;
  std::vector<int>& kinds;
  std::vector<int>& levels;
  std::vector<std::string>& names;
};
