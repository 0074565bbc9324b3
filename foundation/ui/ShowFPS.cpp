/*
 * Counts updates and, whenever more than the interval has passed, shows their average rate on a
 * label made in start.
 */
#include "foundation/ui/ShowFPS.h"

void ShowFPS::start() {
  Node& corner = node().addChild("fps");
  corner.setAnchors({0, 1});
  corner.pivot = {0, 1};
  corner.anchoredPosition = {100, -100};
  corner.sizeDelta = {1000, 1000};
  corner.takesInput = false;

  label_ = &corner.add<Text>();
  label_->color = Color::black();
  label_->fontSize = 60;
  label_->align = engine::Align::Left;
  label_->verticalAlign = engine::VerticalAlign::Top;
  // Also starts the first interval now, so that time before this point does not lower the first
  // reading.
  show(0);
}

void ShowFPS::update() {
  ++i_Frames;
  const double elapsed = world().time.realNow - f_LastInterval;
  // Divides by the time that really passed, not by the interval: 31 updates in 0.51 seconds show
  // 60.78.
  if (elapsed > f_UpdateInterval) show(i_Frames / elapsed);
}

void ShowFPS::show(double framesPerSecond) {
  label_->text = fmt::format("FPS:{:.2f}", framesPerSecond);
  i_Frames = 0;
  f_LastInterval = world().time.realNow;
}
