#pragma once

#include "scene/kit/Kit.h"

class SelfRankItem;

/// What the two leaderboard screens are made of.
namespace boardParts {

inline constexpr float rowWidth = 1080;

struct Tab {
  Button& button;
  Node& chosenLook;
};

/// A trophy over two tabs, and below them a panel that takes the rest of the screen's height.
struct Frame {
  Button& back;
  Tab allTime;
  Tab month;
  Node& panel;
};
/// Also gives the screen its opening and closing.
Frame frame(Animator& screen, std::string title, Color skyTop, Color skyBottom);

/// The player's brilliance, on a pill at the trophy's foot. `parent` fills the screen.
Text& scorePill(Node& parent);
/// A line of small print, `depth` below the top of the panel.
Text& noteLine(Node& parent, std::string text, float depth);
/// Fills the panel from `depth` below its top down to the own row, and starts hidden.
ListView& rowList(Node& parent, float depth);
SelfRankItem& ownRow(Node& parent);

}  // namespace boardParts
