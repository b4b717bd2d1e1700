#include "brickgame/rules/level_flow.h"

#include <gtest/gtest.h>

#include "brickgame/rules/tests/level_fixture.h"
#include "engine/objects/prize_tables.h"

namespace glendrix::testing {
namespace {

struct LevelFlowTest : ::testing::Test {
  LevelWorld w;
};

TEST_F(LevelFlowTest, ALevelStartsWithItsPaddleHeldBallAndBricks) {
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(1) + SimpleLevel("First")));
  ASSERT_TRUE(w.host.calls.empty()) << w.host.calls.front();
  EXPECT_EQ(w.Life(), 5);
  EXPECT_EQ(w.Rank(), 1);
  w.flow.StartLevel(0, false);
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"panel 3 image 3 [Test Set] [First]"});
  EXPECT_EQ(w.kernel->State(), gp::kStatePlay);
  gp::TGPObject* paddle = gp::KernelPaddle(w.kernel.get());
  ASSERT_NE(paddle, nullptr);
  ASSERT_EQ(w.NationOf(gp::kNationBalls)->Objects().Count(), 1);
  gp::TGPObject* ball = w.NationOf(gp::kNationBalls)->Objects().Raw().front();
  // Stored below the map's height - 100: held on the paddle.
  EXPECT_EQ(ball->Owner(), paddle);
  EXPECT_TRUE(ball->HasKind(0x200000));
  EXPECT_EQ(w.NationOf(gp::kNationBricks)->Objects().Count(), 1);
  EXPECT_EQ(w.NationOf(gp::kNationBalls)->ObjectLimit(), 3);
  EXPECT_DOUBLE_EQ(w.host.ballSpeedFactor, 1.0);
}

TEST_F(LevelFlowTest, ABallStoredHigherStartsMovingUpwards) {
  std::string level = SimpleLevel("First");
  level.replace(level.find("y 520"), 5, "y 300");
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(1) + level));
  w.flow.StartLevel(0, true);
  gp::TGPObject* ball = w.NationOf(gp::kNationBalls)->Objects().Raw().front();
  EXPECT_EQ(ball->GetDGCDirection(), 209);
  EXPECT_FALSE(ball->HasKind(0x200000));
  EXPECT_TRUE(w.host.calls.empty());  // the bonus was shown: no level message
}

// Stored objects are snapped to the map's 64-pixel cells (their collision rectangle starts on a
// cell boundary); the paddle then stands on the level's paddle line. A ball must be stored in the
// bottom row to start held: snapped, one stored just above it is no longer below the map's height
// - 100 (the next test).
TEST_F(LevelFlowTest, StoredObjectsStandOnTheMapsCellsAndThePaddleOnItsLine) {
  std::string level = SimpleLevel("First");
  const std::string stored = "x 0 y 64 toughness";
  level.replace(level.find(stored), stored.size(), "x 70 y 100 toughness");
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(1) + level));
  w.flow.StartLevel(0, true);
  gp::TGPObject* brick = w.NationOf(gp::kNationBricks)->Objects().Raw().front();
  EXPECT_EQ(brick->GetX(), 64 - brick->collision.left);
  EXPECT_EQ(brick->GetY(), 64 - brick->collision.top);
  gp::TGPObject* paddle = gp::KernelPaddle(w.kernel.get());
  ASSERT_NE(paddle, nullptr);
  EXPECT_EQ(paddle->GetX(), 192 - paddle->collision.left);
  EXPECT_EQ(paddle->GetY(), 490);
}

TEST_F(LevelFlowTest, ABallStoredAboveTheBottomRowIsSnappedUpAndNotHeld) {
  std::string level = SimpleLevel("First");
  level.replace(level.find("y 520"), 5, "y 500");
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(1) + level));
  w.flow.StartLevel(0, true);
  gp::TGPObject* ball = w.NationOf(gp::kNationBalls)->Objects().Raw().front();
  EXPECT_FALSE(ball->HasKind(0x200000));
  EXPECT_EQ(ball->GetDGCDirection(), 209);
}

TEST_F(LevelFlowTest, PrizeAndSpawnTablesTakeTheirRangesFromTheWeights) {
  const std::string extra =
      "nation 1\nobject class 42 x 0 y 0 weight 1 param1 7\nobject class 43 x 0 y 0 weight 3 param1 8\n"
      "nation 2\nobject class 32 x 0 y 0 weight 30\nobject class 33 x 0 y 0 weight 50\n";
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(1) + SimpleLevel("First", extra)));
  w.SetDifficulty(3);
  w.flow.StartLevel(0, true);
  const gp::TObjectTables& t = gp::ObjectTables();
  ASSERT_EQ(t.prizes.size(), 2u);
  // Weights 1 and 3 of 4: 25 % and 75 %.
  EXPECT_EQ(t.prizes[0].low, 0);
  EXPECT_EQ(t.prizes[0].high, 250);
  EXPECT_EQ(t.prizes[0].effect, 7);
  EXPECT_EQ(t.prizes[1].low, 250);
  EXPECT_EQ(t.prizes[1].high, 1000);
  ASSERT_EQ(t.spawns.size(), 2u);
  // Wandering weights are percents: 0-300 and 300-800, nothing above.
  EXPECT_EQ(t.spawns[0].high, 300);
  EXPECT_EQ(t.spawns[1].low, 300);
  EXPECT_EQ(t.spawns[1].high, 800);
  EXPECT_EQ(gp::PickSpawnClass(850), -1);
  EXPECT_EQ(w.session.level.prizeChance, 500);
  EXPECT_EQ(w.session.level.spawnChance, 200);
  EXPECT_EQ(w.NationOf(gp::kNationWanderers)->ObjectLimit(), 2);
  EXPECT_EQ(w.NationOf(gp::kNationWanderers)->Objects().Count(), 0);
  EXPECT_DOUBLE_EQ(w.host.ballSpeedFactor, 1.5);
}

TEST_F(LevelFlowTest, PrizeWeightsOfZeroGiveEmptyRanges) {
  const std::string extra = "nation 1\nobject class 42 x 0 y 0 weight 0\nobject class 43 x 0 y 0 weight 0\n";
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(1) + SimpleLevel("First", extra)));
  w.flow.StartLevel(0, true);
  for (const gp::TTableRecord& r : gp::ObjectTables().prizes) EXPECT_EQ(r.low, r.high);
}

TEST_F(LevelFlowTest, TheGameRunsFromTheFirstToTheLastLevelAndEnds) {
  // Three levels; "TLC" 2 is the index of the last one.
  const std::string set = SetHeader(3) + SimpleLevel("One") + SimpleLevel("Two") + SimpleLevel("Three");
  w.kernel->DoCreateGames(w.MakeSet(set, "item \"TLC\" int32 2\n"));
  w.flow.StartLevel(0, false);
  w.kernel->FireNextLevel();
  EXPECT_EQ(w.Level(), 1);
  w.kernel->FireNextLevel();
  EXPECT_EQ(w.Level(), 2);
  EXPECT_EQ(w.host.calls, (std::vector<std::string>{"panel 3 image 3 [Test Set] [One]", "panel 4 image 3 [Two]",
                                                    "panel 4 image 3 [Three]"}));
  w.kernel->FireNextLevel();
  EXPECT_EQ(w.host.calls.back(), "main menu");
  EXPECT_FALSE(w.session.gameRunning);
}

TEST_F(LevelFlowTest, ALevelIndexBeyondTheSetStartsTheFirstLevel) {
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(2) + SimpleLevel("One") + SimpleLevel("Two")));
  w.flow.StartLevel(7, false);
  EXPECT_EQ(w.Level(), 0);
  EXPECT_EQ(w.host.calls.back(), "panel 3 image 3 [Test Set] [One]");
}

TEST_F(LevelFlowTest, TheLastLevelJumpStartsTheSetsLastLevel) {
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(3) + SimpleLevel("One") + SimpleLevel("Two") + SimpleLevel("Three")));
  w.flow.StartLevel(0, true);
  w.kernel->LastLevel();
  EXPECT_EQ(w.Level(), 2);
  EXPECT_EQ(w.host.calls.back(), "panel 4 image 3 [Three]");
}

TEST_F(LevelFlowTest, AClearedLevelGoesOnOnceEvenWhenTwoChecksSeeItInOneStep) {
  const std::string set = SetHeader(3) + SimpleLevel("One") + SimpleLevel("Two") + SimpleLevel("Three");
  w.kernel->DoCreateGames(w.MakeSet(set, "item \"TLC\" int32 2\n"));
  w.flow.StartLevel(0, true);
  gp::TGPObject* brick = w.NationOf(gp::kNationBricks)->Objects().Raw().front();
  // The periodic check of this step and the brick's release both find the level cleared.
  w.session.counters.levelCheck = 50;
  w.kernel->OnGPMove = [&](gp::TGPStructure* s) {
    brick->SetKilled(true);
    w.rules.KernelMove(s);
  };
  w.kernel->Tick();
  EXPECT_EQ(w.Level(), 1);
  EXPECT_EQ(w.session.stats.levelsWithoutLoss, 1);  // one bonus counted
}

TEST_F(LevelFlowTest, BrokenSetsShowTheirMessages) {
  w.Write("bad.lv", "not an archive");
  w.kernel->DoCreateGames((w.folder / "bad.lv").string());
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"system 0 mode -1 bad.lv"});
  w.host.calls.clear();
  const std::string path = w.MakeSet(SetHeader(1, "Missing.gpr") + SimpleLevel("One"));
  w.kernel->DoCreateGames(path);
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"system 29 mode -1 Missing.gpr"});
  w.host.calls.clear();
  // A companion named outside the resource folder is refused the same way.
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(1, "../Test.gpr") + SimpleLevel("One")));
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"system 29 mode -1 ../Test.gpr"});
}

TEST_F(LevelFlowTest, TuningValuesOfTheSetReplaceTheDefaults) {
  w.kernel->DoCreateGames(w.MakeSet(SetHeader(1) + SimpleLevel("One"),
                                    "item \"SizeLevel\" int32 5\nitem \"SS\" int32 30000\n"
                                    "item \"SpeedDifficulty\" int32s [ 9 31 13 32 17 33 ]\n"));
  EXPECT_EQ(w.session.tuning.sizeLevel, 5);
  EXPECT_EQ(w.session.tuning.ss, 30000);
  EXPECT_EQ(w.session.tuning.averageFactor, 1000000);
  EXPECT_EQ(w.session.tuning.speedDifficulty[2][1], 33);
  EXPECT_EQ(w.flow.LastLevelIndex(), 0);
}

}  // namespace
}  // namespace glendrix::testing
