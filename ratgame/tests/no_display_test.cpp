// Started without any display, the program says so in one line and ends with exit code 1.
#include <gtest/gtest.h>

#include "child_process.h"

TEST(QuirapoWithoutDisplay, SaysItNeedsADisplayAndExitsWithCode1) {
  const ChildResult r = RunChild(QUIRAPO_PROGRAM, DisplayVariables(), 10000);
  ASSERT_TRUE(r.started);
  EXPECT_FALSE(r.timedOut) << "kept running without a display";
  EXPECT_EQ(r.exitCode, 1) << "signal " << r.signal;
  EXPECT_EQ(r.errorOutput,
            "quirapo: needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set (nor QT_QPA_PLATFORM)\n");
}
