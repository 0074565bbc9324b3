/*
 * Starts a game on the home screen of an event day and gives tests short ways to the tree, its
 * butterflies and its dialogs. The constructor closes the poster first, openTree then leads to the
 * tree, and hatchAll works through the dialogs that lie over it. The static helpers ask the
 * running interface anew at each call, so they follow a change of scene or stage.
 */
#pragma once

#include <functional>
#include <vector>

#include "butterfly/Collection.h"
#include "butterfly/tree/ButterFly3d.h"
#include "butterfly/tree/ButterflyActivityBase.h"
#include "butterfly/tree/Tree3d.h"
#include "butterfly/tree/TreeBase.h"
#include "tests/support/Game.h"

/// The home screen on an event day, with the poster out of the way.
class EventGame : public Game {
 public:
  explicit EventGame(std::function<void(GameUser&)> edit = {}, int level = 81, glm::ivec2 size = Start{}.size)
      : Game({.level = level, .edit = std::move(edit), .clock = day::butterflies, .size = size}) {
    closePoster();
  }

  static TreeBase& scene() { return *ui().butterflyActivityBase->GetCurScene(); }
  static const std::vector<ButterFly3d*>& flock() { return scene().GetCurTree()->butterFlies; }
  static std::vector<int> idsOnTree() {
    std::vector<int> ids;
    for (const ButterFly3d* butterfly : flock()) ids.push_back(butterfly->selfId);
    return ids;
  }
  // The current tree's place in its scene's list, from 0.
  static int stage() {
    return static_cast<int>(std::ranges::find(scene().tree3Ds, scene().GetCurTree()) -
                            scene().tree3Ds.begin());
  }

  void closePoster() {
    tap("butterflyPoster/close");
    waitUntilGone("butterflyPoster");
  }
  void openTree() {
    tap("home/butterflyButton");
    waitFor("butterflies");
  }
  /// Presses every hatch and merge button that comes up, until the event's screen is free.
  void hatchAll() {
    // Turns a show that goes round for ever into a failure.
    constexpr int mostPresses = 100;
    for (int presses = 0; !ui().UIStack.isTop("UIButterfly"); ++presses) {
      if (presses == mostPresses) throw Stalled{"The hatch and merge shows did not end"};
      const char* button = ui().UIStack.isTop("UIActivityNewPupa") ? "hatching/hatch" : "merging/merge";
      tap(button);
      // A hatch may lead to a merge or to another hatch, so whichever comes next ends the wait.
      waitUntil(
          [&] {
            return ui().UIStack.isTop("UIButterfly") || shows("hatching/hatch") || shows("merging/merge");
          },
          "the show to end");
    }
  }
};

/// Adds a butterfly to the first scene of a record.
inline void own(GameUser& player, int kind, int level) {
  // The four lists share an index, so each gets one entry, and nextButterId moves on by one.
  player.butterflyId.push_back(player.nextButterId++);
  player.butterflyKind.push_back(kind);
  player.butterflyLevel.push_back(level);
  player.butterflyName.emplace_back();
}
