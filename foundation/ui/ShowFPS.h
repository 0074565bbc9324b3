#pragma once

#include "foundation/Engine.h"

/// For developers: shows the frame rate in the top left corner of the canvas node that it is put on.
class ShowFPS : public Component {
 public:
  float f_UpdateInterval = 0.5f;

 protected:
  void start() override;
  void update() override;

 private:
  void show(double framesPerSecond);

  Text* label_ = nullptr;
  double f_LastInterval = 0;
  int i_Frames = 0;
};
