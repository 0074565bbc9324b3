#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/LoggedErrors.h"

int main(int argc, char** argv) {
  // No test depends on the machine's time zone, proxy or loudspeakers.
  setenv("TZ", "UTC", 1);
  setenv("no_proxy", "127.0.0.1", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  testing::InitGoogleMock(&argc, argv);
  failTestsOnLoggedErrors();
  return RUN_ALL_TESTS();
}
