#include "no_display_check.h"

TEST(WinqorWithoutDisplay, SaysItNeedsADisplayAndExitsWithCode1) {
  ExpectTheNoDisplayExit(WINQOR_PROGRAM, "winqor", "SDL_VIDEODRIVER");
}
