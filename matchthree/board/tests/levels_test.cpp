// Levels, the bonus bar, the timed clock, the level change, the start of play, hints and the
// shown score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board_fixture.h"

namespace winqor::testing {
namespace {

class LevelsTest : public BoardTest {
 protected:
  int Count(int id) const {
    const auto ids = host.SoundIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }
};

TEST_F(LevelsTest, BarTargetInBothModes) {
  struct Case {
    bool timed;
    int shown;
    double drain;
    int target;
  } const cases[] = {
      {false, 0, 0, 0},      {false, 500, 0, 170},   {false, 999, 0, 339},  {false, 1000, 0, 340},
      {false, 1700, 0, 340}, {false, -10, 0, 0},     {true, 0, 0, 170},     {true, 500, 0, 255},
      {true, -500, 0, 85},   {true, -999, 0, 1},     {true, -1000, 0, 0},   {true, 1000, 0, 340},
      {true, 0, 250.9, 128}, {true, -2000, 0, 0},   {true, 3, 0, 170},     {false, 2, 0, 0},
  };
  for (const auto& c : cases) {
    Make(c.timed);
    board->levelStartScore = 2000;
    board->levelTargetScore = 3000;
    board->shownScore = 2000 + c.shown;
    board->drain = c.drain;
    EXPECT_EQ(board->BarTarget(), c.target) << (c.timed ? "timed " : "normal ") << c.shown;
  }
}

TEST_F(LevelsTest, ATimedLevelOfAHundredPointsWithTheBarStartingHalfFull) {
  difficulty.timedPointsBase = 100;
  difficulty.timedMultiplierBase = 1;
  difficulty.timedMultiplierPerLevel = 0;
  difficulty.drainRateBase = difficulty.drainAccelBase = 0;
  Make(true);
  EXPECT_EQ(board->levelTargetScore, 100);
  Layout(kSwapRows);
  RunFor(84);
  EXPECT_EQ(board->barValue, 168);  // two pixels an update
  RunFor(10);
  EXPECT_EQ(board->barValue, 170);
  board->score = board->shownScore = 99;
  board->Update();
  EXPECT_EQ(board->state, STATE_IDLE);
  board->score = board->shownScore = 100;
  board->Update();
  EXPECT_EQ(board->state, STATE_LEVEL_UP);
}

TEST_F(LevelsTest, TheTimedClockRunsOnlyWhenIdleOrSwappingAfterItsDelay) {
  Make(true);
  Layout(kSwapRows);
  EXPECT_EQ(board->clockDelay, 300);
  RunFor(299);
  EXPECT_EQ(board->drain, 0);
  board->Update();  // the delay runs out in this update
  EXPECT_DOUBLE_EQ(board->drain, 2);          // 200 / 100
  EXPECT_DOUBLE_EQ(board->drainRate, 200.02);  // grows by 2 / 100

  for (BoardState still : {STATE_FALLING, STATE_CLEARING, STATE_LEVEL_UP, STATE_NEW_LEVEL,
                           STATE_NO_MOVES, STATE_GAME_OVER, STATE_NO_GAME}) {
    Layout(kSwapRows);
    if (still == STATE_LEVEL_UP) {
      board->StartLevelUp();
    } else {
      board->state = still;
    }
    const double drain = board->drain;
    board->Update();
    EXPECT_EQ(board->drain, drain) << still;
  }
  Layout(kSwapRows);
  board->Pause(false);
  board->Update();
  board->Resume(false);
  const double before = board->drain;
  board->TrySwap(board->At(0, 0), board->At(1, 0));
  board->Update();
  EXPECT_GT(board->drain, before);

  // The normal mode never drains.
  Make(false);
  Layout(kSwapRows);
  RunFor(400);
  EXPECT_EQ(board->drain, 0);
}

TEST_F(LevelsTest, TimeUpInBothModes) {
  Make(true);
  Layout(kSwapRows);
  board->clockDelay = 0;
  board->drain = 798;  // p = -798, then -800 after this update's drain
  board->Update();
  EXPECT_EQ(board->state, STATE_GAME_OVER);
  EXPECT_EQ(host.banners, std::vector<std::string>{"TIME UP!"});
  EXPECT_EQ(board->endDelay, 199);  // the end's own step ran in the same update

  Make(false);
  Layout(kSwapRows);
  board->levelStartScore = 2000;
  board->levelTargetScore = 3000;
  board->score = board->shownScore = 1001;
  board->Update();
  EXPECT_EQ(board->state, STATE_IDLE);
  board->score = board->shownScore = 1000;  // hint costs pushed it a whole level down
  board->Update();
  EXPECT_EQ(board->state, STATE_GAME_OVER);
}

TEST_F(LevelsTest, LowTimeWarningAndBarPictures) {
  Make(true);
  Layout(kSwapRows);
  SkipStartOfPlay();
  board->clockDelay = 100000;
  board->drain = 706;  // target (-706 x 170) / 800 + 170 = 20
  board->barValue = 20;
  std::vector<int> warnings;
  std::vector<int> pictures;
  for (int i = 0; i < 200; ++i) {
    host.sounds.clear();
    board->Update();
    if (Count(18)) warnings.push_back(host.updates);
    pictures.push_back(board->barImage);
  }
  EXPECT_EQ(warnings, (std::vector<int>{151, 245, 339}));  // every trunc(20 / 340 x 1600) = 94
  for (int i = 0; i < 200; ++i) {
    const int count = 151 + i;
    EXPECT_EQ(pictures[i], (count / 8) % 2 == 1 ? 24 : 1) << count;  // white every other 8
  }

  // A fuller bar neither warns nor flashes; its picture follows its length.
  board->drain = 0;
  board->barValue = 170;
  host.sounds.clear();
  RunFor(300);
  EXPECT_EQ(Count(18), 0);
  EXPECT_EQ(board->barImage, (170 * 24 - 1) / 340);

  Make(false);
  Layout(kSwapRows);
  board->Update();
  EXPECT_EQ(board->barImage, 23);
}

TEST_F(LevelsTest, TheLevelChange) {
  Make(false);
  Layout(kSwapRows);
  SkipStartOfPlay();
  board->selected = board->At(1, 1);
  board->score = board->shownScore = 1000;
  board->Update();
  ASSERT_EQ(board->state, STATE_LEVEL_UP);
  EXPECT_EQ(board->selected, nullptr);
  EXPECT_TRUE(host.Logged("loop 19"));
  // The corner gem starts 179 pixels off the centre in x and y; the first step ran already.
  EXPECT_DOUBLE_EQ(board->At(0, 0)->whirlRadius, std::sqrt(179.0 * 179 + 179.0 * 179) - 1);

  bool flashed = false;
  RunUntil([&] {
    flashed = flashed || board->barImage == 24;
    return board->state == STATE_NEW_LEVEL;
  });
  EXPECT_TRUE(flashed);
  EXPECT_EQ(host.SoundIds(), (std::vector<int>{15, 17}));
  EXPECT_EQ(host.banners, std::vector<std::string>{"LEVEL 2"});
  EXPECT_TRUE(board->levelBannerShown);
  EXPECT_EQ(board->level, 1);
  EXPECT_EQ(board->levelNumber, 1);  // shown once the wipe is done
  EXPECT_TRUE(host.Logged("background 1"));
  EXPECT_DOUBLE_EQ(board->pointMultiplier, 1.5);
  EXPECT_EQ(board->levelStartScore, 1000);
  EXPECT_EQ(board->levelTargetScore, 1000 + 1875);  // (1000 + 250) x 1.5
  EXPECT_EQ(board->At(0, 0), nullptr);
  EXPECT_EQ(board->wipeY, 0);

  RunUntil([&] { return board->state == STATE_FALLING; });
  EXPECT_EQ(host.strips.size(), 161u);  // 3-pixel strips from 0 to 480
  EXPECT_EQ(host.strips.back(), (std::pair<int, int>{480, 3}));
  EXPECT_TRUE(host.Logged("release 19"));
  EXPECT_EQ(board->whirlSound, nullptr);
  EXPECT_EQ(board->levelNumber, 2);
  EXPECT_EQ(board->clockDelay, 200);
  EXPECT_EQ(board->score, 1000);
  EXPECT_FALSE(board->HasRunOfThree());
  RunUntil([&] { return board->state != STATE_FALLING; });
  EXPECT_EQ(board->holeFrame >= 0 && board->holeFrame <= 8, true);
}

TEST_F(LevelsTest, TheLevelChangeWithoutASoundDevice) {
  host.soundDevice = false;
  Make(false);
  Layout(kSwapRows);
  board->score = board->shownScore = 1000;
  RunUntil([&] { return board->state == STATE_FALLING; });
  EXPECT_EQ(board->level, 1);
}

TEST_F(LevelsTest, StartOfPlayShowsTheBeginnerHintOrGo) {
  struct Case {
    bool wanted;
    int played;
    bool hint;
  } const cases[] = {{true, 0, true}, {true, 4, true}, {true, 5, false}, {false, 0, false}};
  for (const auto& c : cases) {
    host.hintWanted = c.wanted;
    host.gamesPlayed = c.played;
    host.updates = 0;
    Make(false);
    RunFor(149);
    EXPECT_TRUE(host.banners.empty());
    board->Update();
    EXPECT_EQ(host.sounds.back(), (SoundEvent{14, 0}));
    EXPECT_EQ(board->beginnerHintShown, c.hint);
    EXPECT_EQ(host.Logged("open hint"), c.hint);
    EXPECT_EQ(host.banners, c.hint ? std::vector<std::string>{} : std::vector<std::string>{"GO!"});
  }
}

TEST_F(LevelsTest, TheIdleReminderPulsesTheHintButtonThreeTimes) {
  Make(false);
  Layout(kSwapRows);
  SkipStartOfPlay();
  board->idleTicks = 1499;
  board->Update();
  EXPECT_EQ(board->hintPulseTime, 0);
  board->Update();
  EXPECT_EQ(board->hintPulseTime, 400);
  EXPECT_EQ(board->idleTicks, 0);
  int peaks = 0;
  bool high = false;
  for (int i = 0; i < 400; ++i) {
    board->Update();
    if (board->hintPulse > 0.95 && !high) ++peaks;
    high = board->hintPulse > 0.95;
  }
  EXPECT_EQ(peaks, 3);
  EXPECT_EQ(board->hintPulseTime, 0);
  EXPECT_EQ(board->hintPulse, 0);

  // Outside the idle state the count goes on but does not pulse.
  board->state = STATE_NO_GAME;
  board->idleTicks = 1600;
  board->Update();
  EXPECT_EQ(board->hintPulseTime, 0);
}

TEST_F(LevelsTest, HintsCostPointsAndSparkleTheGemThatMoves) {
  Make(false);
  Layout(kSwapRows);
  SkipStartOfPlay();
  board->pointMultiplier = 1.5;
  board->score = board->shownScore = 1000;
  board->idleTicks = 700;
  Move first;
  ASSERT_TRUE(board->FindMove(&first, 0, true, true));
  board->ShowHint();
  EXPECT_EQ(board->score, 925);
  EXPECT_EQ(board->idleTicks, 0);
  const Gem* hinted = board->At(first.fromCol, first.fromRow);
  EXPECT_EQ(hinted->hintTime, 58);
  EXPECT_EQ(hinted->hintFrame, 0);
  EXPECT_EQ(hinted->spinFrame, 1);
  EXPECT_EQ(board->At(first.col, first.row)->hintTime, 0);

  board->score = board->shownScore = 30;
  board->pointMultiplier = 1;
  board->ShowHint();
  EXPECT_EQ(board->score, 0);
  RunUntil([&] { return board->shownScore == 0; }, 200);

  board->state = STATE_FALLING;
  board->score = 500;
  board->ShowHint();
  EXPECT_EQ(board->score, 500);  // only while idle
}

TEST_F(LevelsTest, TheShownScoreCountsTowardsTheScore) {
  struct Case {
    double multiplier;
    int difference;  // score - shown
    bool even;
    int step;
  } const cases[] = {
      {1, 200, true, 3},  {1, 150, false, 3},  {1, 149, false, 2}, {1, 100, true, 2},
      {1, 99, false, 1},  {1, 50, false, 1},   {1, 49, true, 1},   {1, 49, false, 0},
      {1, -200, true, -3}, {1, -100, false, -2}, {1, -50, false, -1}, {1, -1, true, -1},
      {1, -1, false, 0},  {1, 0, true, 0},     {2, 300, false, 6}, {2, 299, true, 4},
      {2.5, 1, true, 1},  {2.5, -1, true, -1},  // the last step lands on the score
      {0.5, 30, false, 1}, {0.5, 10, true, 1},  // a multiplier below 1 still counts
  };
  Make(false);
  Layout(kSwapRows);
  board->state = STATE_NO_GAME;
  for (const auto& c : cases) {
    board->pointMultiplier = c.multiplier;
    board->score = 5000;
    board->shownScore = 5000 - c.difference;
    host.updates = c.even ? 9 : 10;  // the update makes the counter 10 or 11
    board->Update();
    EXPECT_EQ(board->shownScore - (5000 - c.difference), c.step)
        << "x" << c.multiplier << " difference " << c.difference << (c.even ? " even" : " odd");
  }
}

}  // namespace
}  // namespace winqor::testing
