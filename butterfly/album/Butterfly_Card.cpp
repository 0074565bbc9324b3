/*
 * Fills an album card from a butterfly's kind and level.
 */
#include "butterfly/album/Butterfly_Card.h"

#include "butterfly/ButterflyFigure.h"

void Butterfly_Card::InitSelf(int id, int kind, int level, const std::string& /*name*/, int activity) {
  constexpr std::array scaleRate{0.6f, 0.8f, 1.f};
  _id = id;
  nameTxt->text = butterflies::nameOf(activity, kind);
  figure->show(activity, kind);
  figure->node().setScale(scaleRate.at(level));
  // Stars add up while backgrounds replace each other: level 1 shows stars 0 and 1, but background
  // 1 alone.
  for (int i = 0; i <= butterflies::largest; ++i) {
    bgs[i]->setActive(i == level);
    stars[i]->setActive(i <= level);
  }
}
