/*
 * Sets a pupa's pictures and triggers; an unknown type still restarts the animation.
 */
#include "butterfly/pupa.h"

void pupa::Init(int type) {
  initAni();
  if (type < 0 || type >= butterflies::pupaTypes) return;
  stalk->sprite = stalks[type];
  pupaBkg->sprite = pupaBkgs[type];
}

void pupa::triggerAni(std::string_view name) {
  if (pupuaAni && activeSelf()) pupuaAni->setTrigger(name);
}
