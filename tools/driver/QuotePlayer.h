#pragma once

#include "tools/driver/Player.h"
#include "tools/driver/Start.h"

class QuoteScreen;

/// Plays quote levels, the tutorial included, in the manner of `Player`.
class QuotePlayer {
 public:
  explicit QuotePlayer(Driver& driver) : driver_(driver), player_(driver) {}

  /// The quote screen or its tutorial, whichever shows; null when neither does.
  static QuoteScreen* screen();
  /// Whether a swipe would reach the plate now, and count.
  static bool plateIsFree();
  /// Of the current blank.
  static std::string answer();
  static std::vector<Vec2> wayOf(std::string_view word);

  /// Presses the home screen's button, and waits for the level.
  void enter();
  /// Waits until the plate takes a swipe.
  void awaitPlay();
  void swipe(std::string_view word);
  /// Swipes the answers of the open blanks, up to the win.
  void solve();
  void awaitVictory();
  /// Presses the victory panel's button, and waits until the panel has left.
  void goOn();

 private:
  Driver& driver_;
  Player player_;
};

/// A player who has solved that many quote levels, and has unlocked at least `unlocked` by classic wins.
/// `start.edit` runs afterwards.
Start afterQuotes(int solved, int unlocked, Start start = {});
