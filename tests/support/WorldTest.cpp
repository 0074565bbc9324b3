/*
 * Runs a World for tests on virtual time with a fixed seed. Waits, polling and input all advance
 * it through step(), in frames of the nominal length.
 */
#include "tests/support/WorldTest.h"

#include <cmath>

using namespace engine;

void WorldTest::restart() {
  if (world_) world_->quit();
  // Destroyed before its successor is built; a plain assignment would construct the new world on
  // the same data folder while the old one still lived.
  world_.reset();
  world_ = std::make_unique<World>(DeviceOptions{.dataDir = dataDir.path(),
                                                 .resourceDir = Resources::ofThisProgram(),
                                                 .seed = 1,
                                                 .virtualTime = true},
                                   screen);
  canvas_ = &world_->root().addChild("canvas");
  canvas_->add<Canvas>(Canvas::Options{});
  world_->begin();
}

void WorldTest::step(int frames) {
  for (int i = 0; i < frames; ++i) world_->frame(Time::nominalDelta);
}

void WorldTest::wait(float seconds) { step(static_cast<int>(std::lround(seconds / Time::nominalDelta))); }

bool WorldTest::stepUntil(const std::function<bool()>& condition, std::string_view what, int frameLimit) {
  for (int waited = 0; !condition(); ++waited) {
    if (waited == frameLimit) {
      ADD_FAILURE() << "Waited " << waited << " frames for " << what;
      return false;
    }
    step();
  }
  return true;
}

void WorldTest::tap(Vec2 at) {
  press(at);
  release(at);
}

void WorldTest::send(InputEvent::Kind kind, Vec2 at) {
  // Moves the origin from the centre to a corner: (0, 0) goes in as (640, 1138).
  world_->input.push({kind, at + screen / 2.f});
  step();
}
