#include "no_display_check.h"

TEST(QuirapoWithoutDisplay, SaysItNeedsADisplayAndExitsWithCode1) {
  ExpectTheNoDisplayExit(QUIRAPO_PROGRAM, "quirapo", "QT_QPA_PLATFORM");
}
