#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "tests/support/TempDir.h"

/// A running world with one empty canvas and no game in it. One canvas unit is one pixel.
class WorldTest : public testing::Test {
 protected:
  static constexpr engine::Vec2 screen{1280, 2276};

  WorldTest() { restart(); }

  /// Quits the world and makes a new one on the same data folder.
  void restart();
  engine::Node& canvas() { return *canvas_; }
  void step(int frames = 1);
  void wait(float seconds);
  /// Steps until the condition holds; false, with a failure that names `what`, if it does not within the
  /// limit.
  bool stepUntil(const std::function<bool()>& condition, std::string_view what, int frameLimit = 600);

  /// Each takes one frame. Positions are canvas units from the centre.
  void press(engine::Vec2 at) { send(engine::InputEvent::Kind::Down, at); }
  void moveTo(engine::Vec2 at) { send(engine::InputEvent::Kind::Move, at); }
  void release(engine::Vec2 at) { send(engine::InputEvent::Kind::Up, at); }
  void tap(engine::Vec2 at);

  TempDir dataDir;

 private:
  void send(engine::InputEvent::Kind kind, engine::Vec2 at);

  std::unique_ptr<engine::World> world_;
  engine::Node* canvas_ = nullptr;
};
