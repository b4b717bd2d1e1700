#pragma once
// The check every windowed program passes: started without any display (and without a driver
// chosen for it), it says so in one line on stderr and ends with exit code 1.
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"

inline void ExpectTheNoDisplayExit(const std::string& program, const std::string& name,
                                   const std::string& driverVariable) {
  const ChildResult r = RunChild(program, DisplayVariables(), 10000);
  ASSERT_TRUE(r.started) << program;
  EXPECT_FALSE(r.timedOut) << name << " kept running without a display";
  EXPECT_EQ(r.exitCode, 1) << "signal " << r.signal;
  EXPECT_EQ(r.errorOutput, name + ": needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set (nor " +
                               driverVariable + ")\n");
}
