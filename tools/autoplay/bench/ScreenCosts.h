#pragma once

#include <string_view>
#include <vector>

/// What drawing the main screens costs, against the least that a picture of the screen's size can cost.
struct ScreenCosts {
  double worstRatio = 0;  ///< Of a drawn frame to the floor, of all but the butterfly tree.
  double treeRatio = 0;
  double worstAtRest = 0;  ///< Of a core, while nothing moves.
};

/// Measures each screen at 540 x 960 and at 1080 x 1920, and prints the figures. `only`, when given, is a
/// part of the names of the screens to measure.
ScreenCosts measureScreens(std::string_view only = {});

double median(std::vector<double> values);
