#include "tools/autoplay/bench/ScreenCosts.h"

#include "engine/host/Offscreen.h"
#include "shell/UIControl.h"
#include "tools/autoplay/ScratchFolder.h"
#include "tools/autoplay/bench/FrameTimes.h"
#include "tools/driver/Screens.h"

namespace {

/// Of all threads, since a graphics driver without a card works on several.
double secondsToDraw(engine::Offscreen& screen) {
  const double began = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
  screen.draw();
  return secondsOn(CLOCK_PROCESS_CPUTIME_ID) - began;
}

/// The floor: one opaque landscape over the whole screen, on a canvas of its own in front of the game's.
Node& addLandscape() {
  Node& canvas = world().root().addChild("floor");
  canvas.add<Canvas>(Canvas::Options{.order = 1000});
  Node& node = canvas.addChild("landscape");
  node.sizeDelta = canvas.size();
  auto& image = node.add<Image>();
  image.sprite = Sprite{"bg_image/UI1"};
  image.fit = Image::Fit::Cover;
  return canvas;
}

struct Cost {
  double frameMs = 0;
  double floorMs = 0;
  double restCores = 0;
  int restFrames = 0;
  int restFramesDrawn = 0;
  int triangles = 0;  ///< Of the last frame of the screen, as drawn.
  int drawCalls = 0;
};

/// The screen and the floor are drawn in runs by turns, so that both meet the same machine. The game goes on
/// between the drawings, so that whatever moves on the screen moves, and whatever keeps still keeps still:
/// the floor hides the game while it is drawn, and leaves it as it is. It is drawn on a screen of its own,
/// since on the game's it would take the place of the pictures that the game's still parts are kept in, and
/// the first frames of each run would draw them anew.
void timeFrames(Driver& game, Cost& cost, glm::ivec2 size) {
  constexpr int turns = 15;
  constexpr int run = 6;
  Node& floor = addLandscape();
  engine::Offscreen floorScreen{size};
  std::vector<double> ofScreen;
  std::vector<double> ofFloor;
  std::vector<double>* times = &ofScreen;
  game.afterFrame = [&] {
    if (times != &ofScreen) {
      times->push_back(secondsToDraw(floorScreen));
      return;
    }
    times->push_back(secondsToDraw(game.offscreen()));
    cost.triangles = game.offscreen().triangles();
    cost.drawCalls = game.offscreen().drawCalls();
  };
  for (int turn = 0; turn < turns; ++turn)
    for (const bool theGame : {true, false}) {
      floor.alpha = theGame ? 0 : 1;
      times = theGame ? &ofScreen : &ofFloor;
      game.step(run);
    }
  game.afterFrame = {};
  floor.destroy();
  game.step();
  cost.frameMs = median(ofScreen) * 1000;
  cost.floorMs = median(ofFloor) * 1000;
}

/// The whole frame, logic included, drawn only when it shows something new, as the window does.
void timeRest(Driver& game, Cost& cost) {
  constexpr float seconds = 3;
  // As in the window, where every frame is drawn, a dialog is seen to settle before the count begins;
  // unseen, the decoration behind it would move on until it had been drawn twice.
  game.afterFrame = [&game] { game.offscreen().drawChanges(); };
  game.wait(1);
  int drawn = 0;
  int frames = 0;
  game.afterFrame = [&] {
    drawn += game.offscreen().drawChanges() ? 1 : 0;
    ++frames;
  };
  const double began = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
  game.wait(seconds);
  cost.restCores = (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - began) / seconds;
  game.afterFrame = {};
  cost.restFrames = frames;
  cost.restFramesDrawn = drawn;
}

Cost measure(const LongScreen& screen, glm::ivec2 size) {
  const ScratchFolder data;
  Start start = screen.start;
  start.size = size;
  Driver game{prepare(start, data.path)};
  finishBoot(game);
  screen.reach(game);
  game.wait(3);
  Cost cost;
  timeRest(game, cost);
  timeFrames(game, cost, size);
  return cost;
}

}  // namespace

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

ScreenCosts measureScreens(std::string_view only) {
  ScreenCosts worst;
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}})
    for (const LongScreen& screen : longScreens()) {
      if (std::string_view{screen.name}.find(only) == std::string_view::npos) continue;
      const Cost cost = measure(screen, size);
      const double ratio = cost.frameMs / cost.floorMs;
      fmt::print(
          "{} at {}x{}: a frame {:.1f} ms ({} triangles in {} calls), the floor {:.1f} ms, {:.2f} times; "
          "at rest {:.3f} of a core, {} of {} frames drawn\n",
          screen.name, size.x, size.y, cost.frameMs, cost.triangles, cost.drawCalls, cost.floorMs, ratio,
          cost.restCores, cost.restFramesDrawn, cost.restFrames);
      const bool tree = std::string_view{screen.name} == "butterfly tree";
      (tree ? worst.treeRatio : worst.worstRatio) =
          std::max(tree ? worst.treeRatio : worst.worstRatio, ratio);
      worst.worstAtRest = std::max(worst.worstAtRest, cost.restCores);
    }
  return worst;
}
