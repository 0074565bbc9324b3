/*
 * A calendar row filled in two steps: show writes the day's content into the widgets, and
 * updateState records the state without touching them.
 */
#pragma once

#include "foundation/Engine.h"

/// One day of the gift calendar.
class UIDiailyItem : public Component {
 public:
  enum class State { Past, Today, Ahead };
  struct Day {
    std::string information;
    Color background;
    Sprite left;
    std::string leftText;
    Sprite right;
    std::string rightText;
  };

  // These seven must be set before show is called, as it writes through each.
  Text* information = nullptr;
  Text* dayText = nullptr;
  Image* itemBkg = nullptr;
  Image* leftBkg = nullptr;
  Text* leftText = nullptr;
  Image* rightBkg = nullptr;
  Text* rightText = nullptr;
  State state = State::Ahead;

  void show(int dayIndex, const Day& day);
  void updateState(State next) { state = next; }
  int returnIndex() const { return index; }

 private:
  int index = 0;
};
