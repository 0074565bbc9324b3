/*
 * Matches the canvas to a fixed height and shrinks the tree on narrow screens.
 */
#include "butterfly/tree/ButterFlyCamera.h"

void ButterFlyCamera::awake() {
  constexpr float height = 2 * orthographicSize;
  _camera->setScaler(
      {.reference = {height * designAspect, height}, .mode = Canvas::Scaler::Mode::Match, .match = 1});

  const float aspect = world().screenSize().x / world().screenSize().y;
  engine::log::debug("Butterfly camera: screen aspect {:.4f}, design aspect {}", aspect, designAspect);
  const float fit = std::min(aspect / designAspect, 1.f);
  subject->setScale(fit);
  // Scaling pulls the foot to foot * fit; this puts back the rest.
  subject->anchoredPosition = foot * (1 - fit);
}
