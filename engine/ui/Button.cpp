/*
 * Passes taps on as clicks while interactable, and each update eases the face's scale towards held
 * or released.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float pressedShrink = 0.07f;
constexpr float givePerSecond = 30;
constexpr float dimmedAlpha = 0.6f;

}  // namespace

void Button::onTap(const PointerEvent&) {
  if (interactable) onClick();
}

void Button::onDisable() {
  held_ = false;
  give_ = 0;
  if (face) face->setScale(1);
}

void Button::update() {
  if (!face) return;
  // The exponential makes the pace independent of frame rate: after 1/30 second about 37% of the
  // gap remains.
  give_ = std::lerp(held_ ? 1.f : 0.f, give_, std::exp(-givePerSecond * world().time.realDelta));
  if (give_ < 0.001f) give_ = 0;
  face->setScale(1 - pressedShrink * give_);
  face->alpha = interactable ? 1 : dimmedAlpha;
}

}  // namespace engine
