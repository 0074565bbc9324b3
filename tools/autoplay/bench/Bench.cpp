/*
 * Measures how fast and how large the game is, by running it and timing it from outside. With
 * --screens it hands straight over to measureScreens; otherwise measure() takes the boot, a
 * thousand levels, the tours, the screens, the textures and the save in turn, and prints the JSON
 * once all figures are in. The order matters for memory: resident size is read before anything in
 * this process is drawn. Timed games share one Logic, which keeps the worst p99 and the worst
 * frame among them.
 */
#include <unistd.h>

#include <fstream>

#include "engine/device/Files.h"
#include "engine/host/Offscreen.h"
#include "tools/autoplay/Command.h"
#include "tools/autoplay/ScratchFolder.h"
#include "tools/autoplay/bench/FrameTimes.h"
#include "tools/autoplay/bench/ScreenCosts.h"
#include "tools/driver/OnlinePlay.h"
#include "tools/driver/Player.h"
#include "tools/driver/Process.h"
#include "tools/driver/Screens.h"
#include "tools/driver/Start.h"

namespace {

using namespace std::chrono_literals;

constexpr double megabyte = 1 << 20;
constexpr glm::ivec2 phone{1080, 1920};

/// A booted game with its sounds loaded and playing, on a data folder of its own.
struct Subject : private ScratchFolder, Driver {
  // ScratchFolder is the first base, so the folder exists before prepare() uses its path, and it
  // is deleted after the Driver is gone. Swapping the bases would break both.
  explicit Subject(const Start& start) : Driver(withSound(prepare(start, path))) { finishBoot(*this); }

  static Setup withSound(Setup setup) {
    setup.sound = true;
    return setup;
  }
};

/// A stretch of the game that is both timed and drawn.
struct Tour {
  const char* name;
  Start start;
  void (*walk)(Driver&);
};

void scrollLevelMap(Driver& driver) {
  Player{driver}.tap("home/map");
  const Vec2 low = world().screenSize() * Vec2{0.5f, 0.25f};
  const Vec2 high = world().screenSize() * Vec2{0.5f, 0.8f};
  // Forty flings one way and then twenty back, so the map is scrolled through both fresh and
  // already visited rows. The half second before each fling lets the last one carry the list on.
  for (int fling = 0; fling < 60; ++fling) {
    driver.wait(0.5f);
    driver.swipe(fling < 40 ? std::vector{high, low} : std::vector{low, high}, 6);
  }
  driver.waitFor("levelMap");
}

void stirTree(Driver& driver) {
  Player{driver}.tap("home/butterflyButton");
  // Four rounds of 6 s at rest and 3 s with the finger held down, 36 s of game time in all.
  for (int scare = 0; scare < 4; ++scare) {
    driver.wait(6);
    driver.press(world().screenSize() / 2.f);
    driver.wait(3);
    driver.release();
  }
  driver.waitFor("butterflies");
}

void openCrowdedBoards(Driver& driver) {
  // The rivals are added before the board is opened, so that it has to deal with all 100,000 from
  // its first frame.
  onlinePlay::addRivals(onlinePlay::worldBoard, 100'000, 1);
  Player{driver}.tap("home/rank");
  driver.wait(1);
  Player{driver}.tap("rankedList/live");
  driver.waitFor("alltime_world/row");
}

// Both time() and peakTextureMegabytes() walk this list, so a new entry is timed without drawing
// and then walked again with drawing.
const Tour tours[] = {{"late levels",
                       {.level = 9000, .clock = day::race},
                       [](Driver& driver) { Player{driver}.playLevels(40); }},
                      {"level map", {.level = 9000}, scrollLevelMap},
                      {"full tree", {.level = 874, .edit = fillTree, .clock = day::butterflies}, stirTree},
                      {"live boards of 100,000", {.level = 12}, openCrowdedBoards}};

/// The worst of all that was timed, so that a long and easy stretch cannot hide a hard one.
struct Logic {
  double p99 = 0;
  double worst = 0;

  void add(std::string_view name, const FrameTimes& times) {
    fmt::print("{}: {} frames, p99 {:.3f}, worst {:.2f} ({:.2f} by the wall clock)\n", name, times.frames(),
               times.p99(), times.worst(), times.worstElapsed());
    // Percentiles are not pooled: a tour with a p99 of 0.2 and another of 0.5 give 0.5, however
    // many frames each had.
    p99 = std::max(p99, times.p99());
    worst = std::max(worst, times.worst());
  }
};

double residentMegabytes() {
  double pages = 0;
  double resident = 0;
  // The second number is the resident size in pages: 25,600 pages of 4096 bytes make 100 MB. If
  // the file can't be read, the result is 0.
  std::ifstream{"/proc/self/statm"} >> pages >> resident;
  return resident * getpagesize() / megabyte;
}

struct Memory {
  double after100 = 0;
  double after1000 = 0;
};

Memory playThousandLevels(Logic& logic) {
  // Declared before the game, whose frame hooks point into it, so that it is destroyed after the
  // game. Watching begins once the Subject has booted, which keeps the boot out of the frame
  // times.
  FrameTimes times;
  Subject game{{}};
  times.watch(game);
  Memory memory;
  // The first batch fills after100 and each later one overwrites after1000, which ends up with the
  // reading at 1000. Their difference is the growth, so what the first hundred levels load does
  // not count as growth.
  for (int played = 100; played <= 1000; played += 100) {
    Player{game}.playLevels(100);
    (played == 100 ? memory.after100 : memory.after1000) = residentMegabytes();
    fmt::print("{} levels: {:.1f} MB\n", user().levelProcress, residentMegabytes());
  }
  logic.add("the first 1000 levels", times);
  return memory;
}

void time(const Tour& tour, Logic& logic) {
  FrameTimes times;
  Subject game{tour.start};
  times.watch(game);
  tour.walk(game);
  logic.add(tour.name, times);
}

/// One set of textures serves all tours, as it would in one long sitting.
double peakTextureMegabytes() {
  constexpr int framesBetweenPictures = 30;
  engine::Offscreen screen{phone};
  std::size_t peak = 0;
  for (const Tour& tour : tours) {
    Subject game{tour.start};
    // One frame in 30 is drawn, about twice per second of game time, so textures that come and go
    // between two pictures are not in the peak.
    game.afterFrame = [&] {
      if (game.frames() % framesBetweenPictures != 0) return;
      screen.draw();
      peak = std::max(peak, screen.textureBytes());
    };
    tour.walk(game);
  }
  return static_cast<double>(peak) / megabyte;
}

/// The median time of one save of a long-standing player's record, in microseconds of the process's CPU.
double microsecondsToSave() {
  Subject game{{.level = 9000, .edit = makeLongStanding}};
  std::vector<double> seconds;
  // An odd number of saves, so the median is a real middle value, the 101st of 201 in order. The
  // money changes each time, so no two saves are of the same record.
  for (int i = 0; i < 201; ++i) {
    ++user().GameMoney;
    const double began = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    GameUser::Save();
    seconds.push_back(secondsOn(CLOCK_PROCESS_CPUTIME_ID) - began);
  }
  const double micros = median(seconds) * 1e6;
  fmt::print("saving the record: {:.0f} us, {} bytes\n", micros, GameUser::GetMyDataWithJson().size());
  return micros;
}

/// The game's own program, at its first start. Only the wall clock will do here, so a busy machine shows.
double secondsToBoot() {
  // Declared before the process, so the program has been let go of before its folder is deleted.
  const ScratchFolder data;
  const double began = secondsOn(CLOCK_MONOTONIC);
  const Process game{
      {{gameProgram(), "--data-dir", data.path, "--size", "540x960"}, {"SDL_VIDEODRIVER=offscreen"}}};
  // Polls the game's log for a line. Until the log exists it reads as empty text, which means "not
  // yet" and not a failure. Both calls count from the same start, so the second figure includes
  // the first.
  const auto secondsUntil = [&](std::string_view line) {
    const auto logged = [&] {
      return engine::contains(engine::readFile(data.path / "game.log").value_or(""), line);
    };
    if (!eventually(logged, 5ms)) throw std::runtime_error("the game did not boot");
    return secondsOn(CLOCK_MONOTONIC) - began;
  };
  const double firstFrame = secondsUntil("The window shows");
  const double firstScreen = secondsUntil("Loading is over");
  fmt::print("boot: first frame at {:.2f} s, first screen at {:.2f} s\n", firstFrame, firstScreen);
  return firstScreen;
}

double bootRatio() {
  constexpr int framesOfTheBar = 102;
  std::vector<double> seconds(5);
  std::ranges::generate(seconds, secondsToBoot);
  // The loading bar's 102 frames last 1.7 s at 60 Hz, so a median boot of 3.4 s gives a ratio of
  // 2.
  return median(seconds) / (framesOfTheBar * engine::Time::nominalDelta);
}

void measure(bool onlyScreens, std::string_view screen) {
  // Set before any game starts, since SDL reads it when it opens the audio. The dummy driver lets
  // sounds play on a machine without a sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Keeps each line of figures coming as it is printed, even into a pipe, where stdout would
  // otherwise be held back in blocks.
  setlinebuf(stdout);
  if (onlyScreens) {
    measureScreens(screen);
    return;
  }
  const double boot = bootRatio();
  // Before anything is drawn, which loads the graphics driver for good.
  Logic logic;
  const Memory memory = playThousandLevels(logic);
  for (const Tour& tour : tours) time(tour, logic);
  const ScreenCosts screens = measureScreens();
  const double textures = peakTextureMegabytes();
  const double save = microsecondsToSave();

  fmt::print(
      R"({{"logic_p99": {:.3f}, "logic_worst": {:.2f}, "draw_ratio": {:.2f}, "tree_draw_ratio": {:.2f}, )"
      R"("rest_cores": {:.3f}, "boot_ratio": {:.2f}, "rss_mb": {:.1f}, "growth_mb": {:.1f}, )"
      R"("texture_mb": {:.1f}, "save_us": {:.0f}}})"
      "\n",
      logic.p99, logic.worst, screens.worstRatio, screens.treeRatio, screens.worstAtRest, boot,
      memory.after1000, memory.after1000 - memory.after100, textures, save);
}

void define(CLI::App& command) {
  // The options are bound by reference and filled in after define() has returned, so they live on
  // the heap, and the callback's copies of the pointers keep them alive.
  const auto onlyScreens = std::make_shared<bool>(false);
  const auto screen = std::make_shared<std::string>();
  command.add_flag("--screens", *onlyScreens, "Only what drawing the main screens costs");
  command.add_option("--screen", *screen, "With --screens, only those whose name holds this");
  command.callback([onlyScreens, screen] { measure(*onlyScreens, *screen); });
}

const Command bench{"bench", "Measure the game's speed and size; the last line is JSON", define};

}  // namespace
