#pragma once

#include <vector>

#include "foundation/Engine.h"

/// The children of the main canvas, back to front. The top bar is one more child, and moves among them: at
/// place n it lies in front of the first n layers.
enum class Layer {
  Theme,
  Home,
  Game,
  // Place 3: behind the tutorial's mask.
  Tutorial,
  Banners,
  Race,
  Shop,
  // Place 7: the top bar's usual one.
  RaceResults,
  // Place 8: after a race reward.
  LevelMap,
  Profile,
  Titles,
  Ranks,
  WordPanels,
  Tips,
  Posters,
  Settings,
  Prompts,
  Offers,
  Mail,
  Gifts,
  // Place 20: while a gift's coins fly.
  Purchase,
  Messages,
  Flights,
  Loading,
  // Place 30, which is past the end: while a purchase's coins fly.
  Count
};

/// The canvases, back to front, and the layers of the main one.
struct Stage {
  explicit Stage(Node& root);

  Node& layer(Layer which) const { return *layers_.at(static_cast<std::size_t>(which)); }

  Canvas& background;
  /// In world units, 19.2 high.
  Canvas& butterflyScene;
  Canvas& quote;
  Canvas& main;
  Canvas& butterflyUi;
  /// For what outside services show: purchase sheets, logins, ads.
  Canvas& serviceSheets;
  /// For what must be seen in front of everything else, as that progress cannot be saved.
  Canvas& notices;

 private:
  std::vector<Node*> layers_;
};
