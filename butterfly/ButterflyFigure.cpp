/*
 * Both wings share one sprite per scene and kind, and fold turns them by opposite angles about the
 * y axis.
 */
#include "butterfly/ButterflyFigure.h"

void ButterflyFigure::show(int scene, int kind) {
  leftWings->sprite = rightWings->sprite = Sprite{fmt::format("art/butterfly/{}/wing{}", scene, kind)};
  body->sprite = Sprite{fmt::format("art/butterfly/{}/body{}", scene, kind)};
}

void ButterflyFigure::fold(float degrees) {
  leftWings->node().rotation.y = -degrees;
  rightWings->node().rotation.y = degrees;
}
