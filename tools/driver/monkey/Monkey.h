#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "tools/driver/Driver.h"
#include "tools/driver/monkey/Watchdog.h"

/// Works a game at random, with no regard for what is on the screen or still moving, under the eye of a
/// `Watchdog`. The same seed on the same game does the same things.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed);
  ~Monkey();

  /// Acts for at least that many frames. Now and then, and at the end, it proves that a player can get back
  /// to a level. Throws `Broken`, `Stalled` or whatever the game throws.
  void play(std::int64_t frames);

  /// The frame, and the last actions, one a line.
  std::string trail() const;
  /// Every screen and dialog of the scene by name, and whether it has shown.
  const std::map<std::string, bool>& screens() const { return screens_; }

 private:
  struct Action {
    float weight;
    void (Monkey::*perform)();
  };

  void afterFrame();
  void noteScreens(const Node& node);
  void note(std::string action);
  void changeMood();
  void act();
  std::size_t drawIndex(std::vector<float> weights);
  void dawdle();
  Vec2 anySpot();
  const Node* anyButton();
  void swipe(const std::string& what, const std::vector<Vec2>& way);
  bool swipeAnswer();

  void tapButton();
  void tapButtonTwice();
  void tapTwoButtons();
  void holdButton();
  void tapSpot();
  void drag();
  void turnWheel();
  void typeText();
  void pressBack();
  void swipeRightWord();
  void swipeExtraWord();
  void swipeNonsense();
  void solveLevel();
  void playOn();
  void waitOutVideo();
  void pause();
  void restart();
  void moveCalendar();
  void switchFault();
  void postMail();
  void draw();

  Driver& driver_;
  engine::Random random_;
  Watchdog watchdog_;
  std::vector<Action> actions_;
  std::map<std::string, float> likings_;  ///< In this mood, by the button's name.
  std::deque<std::string> lastActions_;
  std::map<std::string, int> taps_;            ///< By the button's path.
  std::map<std::string, std::string> faults_;  ///< The switches in force, with their values in JSON.
  std::map<std::string, bool> screens_;
};
