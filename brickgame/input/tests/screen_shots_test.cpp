#include "brickgame/input/screen_shots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/draw/surface.h"
#include "temp_folder.h"

namespace glendrix {
namespace {

TEST(ScreenShots, SameSecondNeverOverwrites) {
  TempFolder temp;
  gp::TDirectDrawSurface surface(nullptr);
  surface.SetSize(4, 3);
  ScreenShots shots(temp / "PRNSCR", [] { return 0.5; });
  const std::string first = shots.Take(&surface);
  const std::string second = shots.Take(&surface);
  EXPECT_EQ(first, temp / "PRNSCR/Arc50000.bmp");
  EXPECT_EQ(second, temp / "PRNSCR/Arc50000_1.bmp");
  EXPECT_TRUE(std::filesystem::exists(first));
  EXPECT_TRUE(std::filesystem::exists(second));
}

TEST(ScreenShots, AFailureTurnsThemOff) {
  TempFolder temp;
  std::ofstream(temp / "PRNSCR") << "a file where the folder should be";
  gp::TDirectDrawSurface surface(nullptr);
  surface.SetSize(4, 3);
  ScreenShots shots(temp / "PRNSCR", [] { return 0.25; });
  EXPECT_EQ(shots.Take(&surface), "");
  EXPECT_FALSE(shots.Enabled());
  std::filesystem::remove(temp / "PRNSCR");
  EXPECT_EQ(shots.Take(&surface), "");  // stays off
}

}  // namespace
}  // namespace glendrix
