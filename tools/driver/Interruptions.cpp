/*
 * Tries the known ways out in a fixed order and taps the first one within reach, so each call
 * closes one interruption and several of them take several calls.
 */
#include "tools/driver/Interruptions.h"

#include "tools/driver/Driver.h"

bool dismissInterruption(Driver& driver) {
  for (const char* path : {"serviceCanvas/sheet/allow", "serviceCanvas/testAd/close",
                           "serviceCanvas/promotion/close", "mainCanvas/rate/close"}) {
    const Node* const button = driver.find(path);
    if (!button || !driver.canTap(*button)) continue;
    driver.tapAt(Driver::centreOf(*button));
    return true;
  }
  return false;
}

void watchVideo(Driver& driver) {
  driver.waitFor("testVideo/earned");
  driver.tap("testVideo/close");
}
