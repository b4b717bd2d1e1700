#include "no_display_check.h"

TEST(PendrioWithoutDisplay, SaysItNeedsADisplayAndExitsWithCode1) {
  ExpectTheNoDisplayExit(PENDRIO_PROGRAM, "pendrio", "QT_QPA_PLATFORM");
}
