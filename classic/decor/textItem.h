#pragma once

#include <vector>

#include "foundation/Engine.h"

/// Sets labels on a circle, anticlockwise, as it starts.
class textItem : public Component {
 public:
  std::vector<Text*> levelLetter;
  int showIndex = 3;  ///< How many of the labels.
  float angle = 90;   ///< Of the next label, in degrees.
  float r = 76;

  void setAnswer();

 protected:
  void start() override { setAnswer(); }
};
