#pragma once

#include "scene/kit/Basics.h"

struct BoosterButton;
class PuzzleScreen;
class WordPreview;

/// The layout of a puzzle screen.
namespace puzzle {

// Above the lower edge.
inline constexpr float wheelY = 555;
inline constexpr float wheelDiameter = 770;
inline constexpr float previewY = 1020;
inline constexpr float boardBottom = 1105;
/// The middle of the gap between the wheel's rim and the board, where the preview's banners stand.
inline constexpr float gapY = (wheelY + wheelDiameter / 2 + boardBottom) / 2;
/// Below the upper edge.
inline constexpr float headerY = -115;

/// For a round button left (-1) or right (1) of the wheel, in one of three rows counted from the top.
inline kit::Place beside(float side, float row, std::string name = {}) {
  return {std::move(name), {side * 520, 800 - row * 240}, {160, 160}, kit::anchor::bottom};
}
/// For a round button in the upper left corner, counted from the left.
inline kit::Place inHeader(float column, std::string name) {
  return {std::move(name), {105 + column * 152, headerY}, {128, 128}, kit::anchor::topLeft};
}

}  // namespace puzzle

/// The groups of a puzzle screen. What is put into one comes and goes with it.
struct PuzzleNodes {
  Node& header;    ///< Fills the screen, as all of these do. Leaves at the win.
  Node& heading;   ///< The level's number and section, in the header.
  Node& controls;  ///< Around the wheel. Leaves at the win.
  Node& kept;      ///< Stays through the victory.
  Node& overlay;   ///< In front of the board and the wheel.
  Node& medal;     ///< The disc with the brilliance.
  Node& emblem;    ///< The gem on it.
  Node& prize;     ///< What an opened gift box holds.
  Node& rewards;   ///< Comes in with the victory panel.
  Node& actions;   ///< Comes in with the next button.
  Clip leave;      ///< Takes the victory panel away.
};

/// Builds all that a `PuzzleScreen` points to, and every clip from its entry to `starNext`, on a screen made
/// by `kit::screen`.
PuzzleNodes buildPuzzle(PuzzleScreen& screen);

/// The plate of the word being swiped, named "preview". `onFaded` runs when one of its clips has taken it
/// away.
WordPreview& buildWordPreview(Node& parent, float heightAboveBottom, Callback onFaded);

/// A round button with a count and a price tag.
BoosterButton boosterButton(Node& parent, std::string_view iconName, const kit::Place& place);
