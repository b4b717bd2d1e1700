#include "brickgame/rules/bonus.h"

#include <gtest/gtest.h>

#include "brickgame/rules/tests/rules_fixture.h"
#include "engine/behaviour/shared_behaviour.h"

namespace glendrix::testing {
namespace {

struct BonusTest : ::testing::Test {
  RulesWorld w;
};

TEST_F(BonusTest, LevelZeroNeverGivesABonusButTheCountersMoveOn) {
  w.SetScore(1000000);
  w.session.stats.byBallsThisLevel = 3;
  EXPECT_FALSE(w.bonus.CalculationOfBonus(0, false));
  EXPECT_TRUE(w.host.calls.empty());
  EXPECT_EQ(w.session.stats.scoreAtPreviousBonus, 1000000);
  EXPECT_EQ(w.session.stats.levelsWithoutLoss, 1);
  EXPECT_EQ(w.session.stats.byBallsThisLevel, 0);
}

TEST(BonusRankTest, RankStepsFollowTheTarget) {
  struct Case {
    int rank, score, level, expected;
  };
  // SizeLevel 10: steps after levels 9, 19, ...; target = score x level / a / AverageFactor + a / 10.
  const Case cases[] = {
      {5, 8000000, 9, 7},  // target 8 + 0 = 8, more than 2 above 5: + 2
      {5, 7000000, 9, 7},  // target 7: exactly 7
      {7, 6000000, 9, 8},  // target 6 at or below the rank: + 1
      {5, 0, 19, 6},       // target 0 + 1 = 1: + 1
  };
  for (const Case& c : cases) {
    RulesWorld w2;
    w2.session.rank->SetValue(c.rank);
    w2.SetScore(c.score);
    w2.SetLevel(c.level);
    EXPECT_TRUE(w2.bonus.CalculationOfBonus(c.level, false)) << c.rank;
    EXPECT_EQ(w2.Rank(), c.expected) << c.rank << " " << c.score;
    EXPECT_EQ(w2.host.calls, std::vector<std::string>{"rank " + std::to_string(c.expected)});
  }
  // Not a step level: no rank change.
  RulesWorld w;
  w.session.rank->SetValue(5);
  w.SetScore(9000000);
  w.bonus.CalculationOfBonus(8, false);
  EXPECT_EQ(w.Rank(), 5);
}

TEST_F(BonusTest, TheRankTargetDoesNotOverflowInALongGame) {
  // 2,000,000,000 x 19 does not fit in 32 bits; with 64 bits the average is the score itself.
  w.session.rank->SetValue(3);
  w.session.tuning.averageFactor = 1000000000;
  w.SetScore(2000000000);
  w.SetLevel(19);
  w.bonus.CalculationOfBonus(19, true);
  // target = 2e9 x 19 / 19 / 1e9 + 19 / 10 = 2 + 1 = 3: rank at the target, + 1.
  EXPECT_EQ(w.Rank(), 4);
}

TEST_F(BonusTest, WithoutAnAverageFactorTheRankRisesByOne) {
  w.session.tuning.averageFactor = 0;
  w.session.rank->SetValue(2);
  w.SetScore(900000000);
  w.SetLevel(9);
  w.bonus.CalculationOfBonus(9, true);
  EXPECT_EQ(w.Rank(), 3);
  EXPECT_TRUE(w.host.calls.empty());
}

TEST_F(BonusTest, PastTheHighestRankComesTheMedalThenLives) {
  w.session.rank->SetValue(19);
  w.SetLevel(9);
  EXPECT_TRUE(w.bonus.CalculationOfBonus(9, false));
  EXPECT_TRUE(w.bonus.HoldsMedal(10));
  const int lives = w.Life();
  EXPECT_TRUE(w.bonus.CalculationOfBonus(19, false));
  EXPECT_EQ(w.Life(), lives + 1);
  EXPECT_EQ(w.host.calls, (std::vector<std::string>{"medal 10", "panel 27 image 27"}));
}

TEST_F(BonusTest, MedalsAreTestedInTheirOrderAndOnlyTheFirstIsGiven) {
  TStatistics& s = w.session.stats;
  // Medals 2 (five levels without a loss) and 4 (ten wanderers) both pass: 2 comes first.
  s.levelsWithoutLoss = 5;
  s.byBallsThisLevel = 6;
  s.otherwiseThisLevel = 4;
  EXPECT_TRUE(w.bonus.CalculationOfBonus(1, false));
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"medal 2"});
  EXPECT_EQ(s.levelsWithoutLoss, 1);  // reset when the test passed, then counted for this level
  // Next level: medal 4's counters were reset, medal 8 by one paddle bounce.
  gp::BehaviourState().ballHitCounter = 1;
  w.bonus.CalculationOfBonus(2, false);
  EXPECT_EQ(w.host.calls.back(), "medal 8");
  // Score stealing comes before all.
  w.SetScore(400000);
  gp::BehaviourState().ballHitCounter = 1;
  w.bonus.CalculationOfBonus(3, false);
  EXPECT_EQ(w.host.calls.back(), "medal 1");
}

TEST_F(BonusTest, AHeldMedalGivesALifeAndLeavesTheListAlone) {
  w.session.stats.cleanSheet = true;
  w.bonus.CalculationOfBonus(1, false);
  ASSERT_TRUE(w.bonus.HoldsMedal(9));
  const int count = w.session.medals->GetCount();
  const int lives = w.Life();
  EXPECT_TRUE(w.bonus.CalculationOfBonus(2, false));
  EXPECT_EQ(w.Life(), lives + 1);
  EXPECT_EQ(w.session.medals->GetCount(), count);
  EXPECT_EQ(w.host.calls, (std::vector<std::string>{"medal 9", "panel 27 image 27"}));
  EXPECT_EQ(w.session.stats.extraLives, 1);
}

TEST_F(BonusTest, AHeldStepAheadMedalLetsTheLaterTestsRun) {
  w.SetLevel(6);
  w.bonus.CalculationOfBonus(1, true);
  EXPECT_TRUE(w.bonus.HoldsMedal(6));
  w.session.stats.specialShotsThisLevel = 5;
  EXPECT_TRUE(w.bonus.CalculationOfBonus(2, true));
  EXPECT_TRUE(w.bonus.HoldsMedal(3));
  EXPECT_TRUE(w.host.calls.empty());  // quiet
}

TEST_F(BonusTest, SetUserInfoRefillsTheListsAndLogsABadRank) {
  TPlayerInfo info;
  info.score = 1234;
  info.level = 4;
  info.lives = 2;
  info.difficulty = 3;
  info.rank = 25;
  info.prizes.fill(kEmptyMark);
  info.medals.fill(kEmptyMark);
  info.prizes[0] = 2;
  info.medals[3] = 7;
  w.session.medals->SetValue(1);
  w.bonus.SetUserInfo(info);
  EXPECT_EQ(w.Var(w.kernel->Variables().refs.fd_Count), 1234);
  EXPECT_EQ(w.Level(), 4);
  EXPECT_EQ(w.Life(), 2);
  EXPECT_EQ(w.Rank(), 25);
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"log SetUserInfo: Rank=25"});
  EXPECT_FALSE(w.bonus.HoldsMedal(1));
  EXPECT_TRUE(w.bonus.HoldsMedal(7));
  EXPECT_TRUE(w.kernel->Variables().refs.fd_Prizes->Members().test(2));
}

}  // namespace
}  // namespace glendrix::testing
