#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/Driver.h"

class GameLetter;
class PuzzleScreen;

/// Plays classic levels, the tutorial included, through a driver. It knows the answers, and otherwise only
/// does what a player can. Every wait deals with the dialogs that come up, and throws `Stalled` if it leads
/// nowhere.
class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver) {}

  /// The game screen or the tutorial, whichever shows; null when neither does.
  static PuzzleScreen* screen();
  /// Whether a swipe would reach the wheel now, and count.
  static bool wheelIsFree();
  /// The answers of the level in play that have an open cell, in the level's order.
  static std::vector<std::string> missingWords();
  /// The real words of four letters or more that the wheel spells and that are no answers, in order.
  static std::vector<std::string> extraWords();
  /// The screen positions of wheel letters that spell the word. Throws when the wheel cannot.
  static std::vector<Vec2> wayOf(std::string_view word);
  static std::vector<Vec2> wayOf(std::string_view word, std::vector<GameLetter*> unused);

  /// Taps the way out of the foremost dialog, if one that `dismissals` knows is within reach.
  bool dismissDialog();
  void waitUntil(const std::function<bool()>& condition, std::string_view what);
  /// Taps the node once the dialogs in front of it have been dealt with.
  void tap(std::string_view path);

  /// Presses "play" if the home screen shows, and waits until the wheel takes a swipe.
  void enterLevel();
  void swipe(std::string_view word);
  /// Swipes the missing words, up to the win.
  void solve();
  /// Waits until the victory panel's next button may be pressed.
  void awaitVictory();
  /// Presses it, and waits until the next level takes a swipe.
  void goOn();
  /// All of these, that many times over.
  void playLevels(int count = 1);
  /// Opens the day's gift from the home screen, picks that box and collects what it holds.
  void takeDailyGift(int box = 3);

 private:
  Driver& driver_;
};

/// The buttons by which a player gets a dialog out of the way.
const std::vector<std::string_view>& dismissals();
