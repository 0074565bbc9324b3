#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "foundation/Engine.h"

namespace engine {
class Offscreen;
}

/// The game did not get where it was being driven. The text says what was on the screen instead.
struct Stalled : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Runs the real game without a window, on virtual time, and works it as a player does: through the pointer
/// and the keys. Paths are those of `Node::find`, and name only nodes that show.
class Driver {
 public:
  static constexpr int patience = 30 * 60;  ///< In frames.

  struct Setup {
    std::filesystem::path dataDir;
    std::filesystem::path servicesDir = {};  ///< "services" in the data folder unless given.
    glm::ivec2 size{1080, 1920};
    std::uint64_t seed = 1;
    std::optional<engine::DateTime> clock = {};
    bool developer = false;
    bool dismissesInterruptions = true;
    bool sound = false;
  };

  /// Makes the world; no frame has run yet.
  explicit Driver(const Setup& setup);
  ~Driver();

  const Options& options() const { return options_; }
  /// Of all runs so far.
  std::int64_t frames() const { return frames_; }
  /// These run before and after each frame.
  Callback beforeFrame;
  Callback afterFrame;
  /// While it waits, it answers the consent form and closes interstitials and the rating prompt.
  bool dismissesInterruptions;

  /// When the game asks to be restarted, it is, at the end of that frame.
  void step(int count = 1);
  void wait(float duration);
  /// Throws `Stalled`, naming `what`, when the condition does not come to hold within the limit.
  void waitUntil(const std::function<bool()>& condition, std::string_view what, int frameLimit = patience);
  Node& waitFor(std::string_view path);
  void waitUntilGone(std::string_view path);

  /// Null unless such a node is active and not faded out.
  Node* find(std::string_view path) const;
  bool shows(std::string_view path) const { return find(path) != nullptr; }
  /// The first text at or below the node, once that shows.
  std::string textOf(std::string_view path);
  /// Every text that shows, back to front, whether or not something covers it.
  std::vector<std::string> texts() const;
  bool showsText(std::string_view fragment) const;
  /// The buttons that a tap would reach now.
  std::vector<Node*> reachableButtons() const;
  std::string describeScreen() const;

  /// Whether a press on the node's centre would reach it now.
  bool canTap(const Node& node) const;
  bool canTap(std::string_view path) const;
  /// Waits until the node can be reached and has all but come to rest.
  void tap(std::string_view path);
  void tap(Node& node);

  // In screen pixels from the lower left. Each event takes a frame.
  void tapAt(Vec2 pixel);
  void press(Vec2 pixel);
  void moveTo(Vec2 pixel);
  void release();
  /// Presses on the first point, moves through the others in `framesPerLeg` frames each, and releases.
  void swipe(const std::vector<Vec2>& pixels, int framesPerLeg = 1);
  void turnWheel(Vec2 pixel, float notches);
  void pressKey(engine::Key key);
  void back() { pressKey(engine::Key::Back); }
  void type(std::string text);
  static Vec2 centreOf(const Node& node);

  /// Sends the game to the background for that long.
  void pause(float duration);
  /// Closes the game as the window's button does, and starts it again on the same data after `away` seconds.
  void restart(double away = 0);
  /// Likewise, but as a crash does: what had not reached the disk is lost.
  void kill();

  /// Runs one more frame, and writes it as a PNG.
  void screenshot(const std::filesystem::path& file);
  /// Runs one more frame, and draws it.
  void drawFrame();
  engine::Offscreen& offscreen();

 private:
  void frame(const Callback& draw);
  void send(engine::InputEvent event);
  void tapWhenReady(const std::function<Node*()>& target, std::string_view what);
  void startAnew(double away);

  Options options_;
  std::unique_ptr<engine::Offscreen> offscreen_;
  std::unique_ptr<engine::World> world_;
  std::int64_t frames_ = 0;
  bool pressing_ = false;
};
