#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "tests/support/log_check.h"

int main(int argc, char** argv) {
  // Tests see no display and no sound device, and live in the game's home time zone wherever they run.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("TZ", "CST-8", 1);
  tzset();

  testing::InitGoogleMock(&argc, argv);
  const tavo::Handle error_check = tavo::ExpectedError::FailOnOtherErrors();
  return RUN_ALL_TESTS();
}
