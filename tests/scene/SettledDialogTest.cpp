#include <gmock/gmock.h>

#include "engine/host/Offscreen.h"
#include "tests/support/Game.h"
#include "tools/driver/Screens.h"

namespace {

std::vector<const LongScreen*> settledDialogs() {
  std::vector<const LongScreen*> dialogs;
  for (const LongScreen& screen : longScreens())
    if (screen.settledDialog) dialogs.push_back(&screen);
  return dialogs;
}

/// Where every live animator of the scene is in its clip.
std::map<const Animator*, std::pair<std::string, float>> posesOfAnimators() {
  std::map<const Animator*, std::pair<std::string, float>> poses;
  for (const Animator* animator : world().root().getAllBelow<Animator>())
    if (animator->live())
      poses[animator] = {std::string{animator->currentState()}, animator->normalizedTime()};
  return poses;
}

/// The nodes of the animators that have moved on since, or begun.
std::vector<std::string> movedOnSince(
    const std::map<const Animator*, std::pair<std::string, float>>& before) {
  std::vector<std::string> moved;
  for (const auto& [animator, pose] : posesOfAnimators())
    if (const auto was = before.find(animator); was == before.end() || was->second != pose)
      moved.push_back(animator->node().path() + " in " + pose.first);
  return moved;
}

class SettledDialog : public testing::TestWithParam<std::tuple<glm::ivec2, const LongScreen*>> {};

// Whatever loops behind it only adorns, so the scene is drawn once: a loop that calls something, as one
// that plays a sound, goes on and would have the whole screen drawn again on every frame.
TEST_P(SettledDialog, DrawsAtMostTwoFramesOfThreeSecondsAndNoLoopBehindItMovesOn) {
  const auto [shape, screen] = GetParam();
  Start start = screen->start;
  start.size = shape;
  Game game{start};
  screen->reach(game);
  game.wait(4);
  const int refills = game.offscreen().atlasRefills();
  EXPECT_LE(framesDrawnIn(game, 3), 2);
  // Held only while it is seen to be drawn.
  const auto held = posesOfAnimators();
  framesDrawnIn(game, 1);
  EXPECT_THAT(movedOnSince(held), testing::IsEmpty());
  EXPECT_EQ(game.offscreen().atlasRefills(), refills) << "the atlas began again at rest";
}

INSTANTIATE_TEST_SUITE_P(OfTheBench, SettledDialog,
                         testing::Combine(testing::ValuesIn(screenShapes),
                                          testing::ValuesIn(settledDialogs())),
                         [](const auto& info) {
                           std::string name =
                               shapeName(std::get<0>(info.param)) + "_" + std::get<1>(info.param)->name;
                           std::ranges::replace_if(
                               name, [](char each) { return !std::isalnum(each); }, '_');
                           return name;
                         });

}  // namespace
