// Files the game needs that are missing or damaged: the program ends with the reason named, and
// never starts on bad values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "matchthree/game/tests/game_fixture.h"

namespace winqor::testing {
namespace {

// Runs the loading thread and the frame passes until the program ends (the fatal-error path
// leaves the process from the main thread).
void LoadUntilTheProgramEnds(const std::string& dataFolder) {
  TestGame game(dataFolder);
  game.Init();
  game.LaunchLoader();
  for (int i = 0; i < 20000; ++i) {
    game.Pass();
    usleep(200);
  }
}

TEST(GameFailures, AMissingStartPictureShutsTheGameDownAndNamesIt) {
  GameEnvironment env(true);
  std::filesystem::remove(env.ProgramFolder() + "/images/typer.png");
  TestGame game(env.DataFolder());
  ::testing::internal::CaptureStderr();
  game.Init();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Failed to load images\\typer"), std::string::npos) << said;
  EXPECT_TRUE(game.IsShutDown());
  EXPECT_EQ(game.GetTitleScreen(), nullptr);
}

TEST(GameFailuresDeathTest, APictureMissingWhileLoadingEndsTheProgramNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GameEnvironment env(true);
  std::filesystem::remove(env.ProgramFolder() + "/images/sparkle.png");
  EXPECT_EXIT(LoadUntilTheProgramEnds(env.DataFolder()), ::testing::ExitedWithCode(1),
              "Failed to load images.sparkle");
}

TEST(GameFailuresDeathTest, ADifficultyFileThatCannotBePlayedEndsTheProgramNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GameEnvironment env(true);
  std::ofstream(env.ProgramFolder() + "/data/diff.txt", std::ios::trunc) << "0 250 1.0 0.5\n";
  EXPECT_EXIT(LoadUntilTheProgramEnds(env.DataFolder()), ::testing::ExitedWithCode(1), "diff\\.txt");
}

}  // namespace
}  // namespace winqor::testing
