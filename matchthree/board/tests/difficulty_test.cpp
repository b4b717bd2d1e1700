#include "matchthree/board/difficulty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "board_fixture.h"

namespace winqor::testing {
namespace {

TEST(Difficulty, LevelFormulasInBothModes) {
  const DifficultyValues d = TestDifficulty();
  const LevelFormula normal2 = ComputeLevel(d, false, 2);
  EXPECT_TRUE(normal2.playable);
  EXPECT_DOUBLE_EQ(normal2.values.pointMultiplier, 2.0);
  EXPECT_EQ(normal2.values.levelPoints, 3000);  // (1000 + 2 x 250) x 2
  EXPECT_DOUBLE_EQ(normal2.values.drainRate, 480);   // (200 + 40) x 2
  EXPECT_DOUBLE_EQ(normal2.values.drainAccel, 6);    // (2 + 1) x 2

  const LevelFormula timed1 = ComputeLevel(d, true, 1);
  EXPECT_DOUBLE_EQ(timed1.values.pointMultiplier, 1.5);
  EXPECT_EQ(timed1.values.levelPoints, 1350);  // (800 + 100) x 1.5
}

TEST(Difficulty, LoaderRefusesValuesThatFailAtTheFirstLevel) {
  const DifficultyValues good = TestDifficulty();
  EXPECT_EQ(FirstLevelFault(good, "data\\diff.txt"), std::nullopt);

  struct Case {
    const char* what;
    void (*spoil)(DifficultyValues&);
    const char* expect;
  } const cases[] = {
      {"missing file", [](DifficultyValues& d) { d = DifficultyValues{}; }, "normal mode a point multiplier"},
      {"normal multiplier 0", [](DifficultyValues& d) { d.normalMultiplierBase = 0; }, "normal mode a point multiplier"},
      {"timed multiplier negative", [](DifficultyValues& d) { d.timedMultiplierBase = -1; }, "timed mode a point multiplier"},
      {"normal goal 0", [](DifficultyValues& d) { d.normalPointsBase = 0; }, "normal mode a point goal of zero"},
      {"timed goal rounds to 0", [](DifficultyValues& d) { d.timedMultiplierBase = 0.001; }, "timed mode a point goal of zero"},
      {"goal too large", [](DifficultyValues& d) { d.normalMultiplierBase = 1e12; }, "too large"},
      {"not a number", [](DifficultyValues& d) { d.drainAccelPerLevel = std::nan(""); }, "not a number"},
      {"infinite", [](DifficultyValues& d) { d.drainRateBase = std::numeric_limits<double>::infinity(); }, "not a number"},
  };
  for (const auto& c : cases) {
    DifficultyValues d = good;
    c.spoil(d);
    const auto fault = FirstLevelFault(d, "data\\diff.txt");
    ASSERT_TRUE(fault.has_value()) << c.what;
    EXPECT_NE(fault->find("data\\diff.txt"), std::string::npos) << *fault;
    EXPECT_NE(fault->find(c.expect), std::string::npos) << c.what << ": " << *fault;
  }

  // Values that only fail at a later level pass the loader; the board guards those levels.
  DifficultyValues shrinking = good;
  shrinking.normalMultiplierPerLevel = -0.6;
  EXPECT_EQ(FirstLevelFault(shrinking, "data\\diff.txt"), std::nullopt);
}

TEST(Difficulty, LaterLevelsThatFailKeepThePreviousLevelsValues) {
  DifficultyValues d = TestDifficulty();
  d.normalMultiplierPerLevel = -0.6;  // level 1: 0.4, level 2: -0.2
  LevelValues level1 = GuardedLevel(d, false, 1, nullptr);
  EXPECT_DOUBLE_EQ(level1.pointMultiplier, 0.4);
  EXPECT_EQ(level1.levelPoints, 500);
  LevelValues level2 = GuardedLevel(d, false, 2, &level1);
  EXPECT_DOUBLE_EQ(level2.pointMultiplier, 0.4);
  EXPECT_EQ(level2.levelPoints, 500);

  d = TestDifficulty();
  d.normalPointsPerLevel = -600;  // level 2 asks for (1000 - 1200) x 2 points
  level1 = GuardedLevel(d, false, 1, nullptr);
  level2 = GuardedLevel(d, false, 2, &level1);
  EXPECT_EQ(level2.levelPoints, level1.levelPoints);
  EXPECT_GT(level2.levelPoints, 0);

  // Unchecked zeros (no loader) still never give a zero divisor.
  const LevelValues zero = GuardedLevel(DifficultyValues{}, true, 0, nullptr);
  EXPECT_DOUBLE_EQ(zero.pointMultiplier, 1);
  EXPECT_EQ(zero.levelPoints, 1);
}

class GuardedBoardTest : public BoardTest {};

TEST_F(GuardedBoardTest, ABoardOnZeroValuesPlaysWithoutDividingByZero) {
  difficulty = DifficultyValues{};
  for (bool timed : {false, true}) {
    Make(timed);
    EXPECT_DOUBLE_EQ(board->pointMultiplier, 1);
    EXPECT_EQ(board->LevelSpan(), 1);
    RunFor(400);  // deal, fall, bar, level checks: all without a fault
    EXPECT_NE(board->state, STATE_FALLING);
  }
}

}  // namespace
}  // namespace winqor::testing
