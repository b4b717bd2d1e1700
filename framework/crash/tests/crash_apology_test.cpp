#include "framework/crash/viewer/crash_apology.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

TEST(CrashApology, NamesTheSupportAddressOrEndsWithoutOne) {
  const std::string start =
      "An unexpected error has occured!  The information below will help us at Tessaly locate and fix the "
      "problem. Please help us out by copying the text below and emailing it to us";
  EXPECT_EQ(CrashApology("help@maker.example"), start + " at help@maker.example.  Thank you.");
  EXPECT_EQ(CrashApology(""), start + ".  Thank you.");
}

}  // namespace
}  // namespace Vexa
