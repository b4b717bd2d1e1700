// Runs, points, sounds, cascades, landings and the move search.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace winqor::testing {
namespace {

class MatchesTest : public BoardTest {
 protected:
  void SetUp() override {
    Make();
    SkipStartOfPlay();
  }
  static Rows Only(const char* r0, const char* r1 = "........", const char* r2 = "........") {
    return {r0, r1, r2, "........", "........", "........", "........", "........"};
  }
};

TEST_F(MatchesTest, PointsTable) {
  struct Case {
    int runNumber, length;
    double multiplier;
    int points;
  } const cases[] = {
      {1, 3, 1, 10},   {1, 4, 1, 20},   {1, 5, 1, 30},   {1, 6, 1, 50},   {1, 7, 1, 70},
      {1, 8, 1, 90},   {2, 3, 1, 20},   {3, 3, 1, 30},   {4, 3, 1, 40},   {5, 3, 1, 60},
      {6, 3, 1, 80},   {7, 3, 1, 110},  {8, 3, 1, 160},  {9, 3, 1, 210},  {12, 3, 1, 210},
      {10, 5, 1, 230}, {1, 3, 1.5, 15}, {2, 4, 2.5, 75}, {1, 3, 0.35, 3},  {9, 6, 1.5, 375},
  };
  const char* rows[] = {"666.....", "6666....", "66666...", "666666..", "6666666.", "66666666"};
  for (const auto& c : cases) {
    Layout(Only(rows[c.length - 3]));
    board->pointMultiplier = c.multiplier;
    board->moveRuns = c.runNumber - 1;
    board->movePoints = 0;
    board->score = 1000;
    ASSERT_TRUE(board->ScoreMatches());
    EXPECT_EQ(board->score - 1000, c.points) << "run " << c.runNumber << " of " << c.length;
    EXPECT_EQ(board->floatingTexts.back().value, c.points);
  }
}

TEST_F(MatchesTest, ShapesAndTheirSounds) {
  struct Case {
    const char* what;
    Rows rows;
    int runs, cleared, marked;  // the crossing gem of an L or T counts in both runs
    std::vector<int> sounds;
  } const cases[] = {
      {"row of three", Only("666....."), 1, 3, 3, {0, 2}},
      {"row of four", Only("6666...."), 1, 4, 4, {1, 2}},
      {"row of five", Only("66666..."), 1, 5, 5, {1, 2}},
      {"column of three", Only("3.......", "3.......", "3......."), 1, 3, 3, {0, 2}},
      {"L of 3 + 3", Only("666.....", "6.......", "6......."), 2, 6, 5, {0, 2, 13}},
      {"T of 3 + 3", Only("..666...", "...6....", "...6...."), 2, 6, 5, {0, 2, 13}},
      {"L of 4 + 3", Only("6666....", "6.......", "6......."), 2, 7, 6, {1, 2, 13}},
      {"two apart", Only("111.222."), 2, 6, 6, {0, 2, 13}},
      {"broken by a gap", Only("11.11.1."), 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Layout(c.rows);
    board->pointMultiplier = 1;
    board->moveRuns = 0;
    board->cascadeDepth = 1;
    board->gemsCleared = 0;
    host.sounds.clear();
    EXPECT_EQ(board->ScoreMatches(), c.runs > 0);
    EXPECT_EQ(board->moveRuns, c.runs);
    EXPECT_EQ(board->gemsCleared, c.cleared);
    EXPECT_EQ(host.SoundIds(), c.sounds);
    int shrinking = 0;
    for (auto& row : board->grid) {
      for (auto& gem : row) shrinking += gem && gem->shrinking;
    }
    EXPECT_EQ(shrinking, c.marked);
  }
}

TEST_F(MatchesTest, TheLsPanAndTextsComeFromTheRunsCentres) {
  Layout(Only("666.....", "6.......", "6......."));
  board->pointMultiplier = 1;
  board->moveRuns = 0;
  board->cascadeDepth = 1;
  ASSERT_TRUE(board->ScoreMatches());
  // Row run centre (254, 16), column run centre (203, 67); pan for (254 + 203) / 2 + 24.
  EXPECT_EQ(host.sounds.front(), (SoundEvent{0, GetPanForX(252)}));
  ASSERT_EQ(board->floatingTexts.size(), 2u);
  EXPECT_EQ(board->floatingTexts.front().x, 278);
  EXPECT_EQ(board->floatingTexts.front().y, 32);
  EXPECT_EQ(board->floatingTexts.back().x, 227);
  EXPECT_EQ(board->floatingTexts.back().y, 83);
  EXPECT_EQ(board->floatingTexts.back().life, 110);
  EXPECT_EQ(board->floatingTexts.back().fadeIndex, -1);
  EXPECT_EQ(board->floatingTexts.back().value, 20);  // the swap's second run
}

TEST_F(MatchesTest, CascadeDepthPicksTheComboSound) {
  const int expected[] = {2, 3, 4, 5, 6, 6, 6};
  for (int depth = 1; depth <= 7; ++depth) {
    Layout(Only("666....."));
    board->cascadeDepth = depth;
    board->moveRuns = 0;
    host.sounds.clear();
    board->ScoreMatches();
    EXPECT_EQ(host.SoundIds(), (std::vector<int>{0, expected[depth - 1]})) << "depth " << depth;
  }
}

TEST_F(MatchesTest, ExcellentOncePerSwapAndTheMovePointsDisplay) {
  board->pointMultiplier = 1;
  board->moveRuns = 0;
  board->cascadeDepth = 1;
  Layout(Only("666666.."));  // first run: 50 points
  board->ScoreMatches();
  EXPECT_TRUE(host.banners.empty());
  EXPECT_EQ(board->movePoints, 50);
  EXPECT_EQ(board->movePointsTime, 300);  // 3 x 50 is below the floor
  Layout(Only("66666666"));  // second run: 20 + 50 + 30, the swap reaches 150 >= 120
  board->ScoreMatches();
  EXPECT_EQ(host.banners, std::vector<std::string>{"EXCELLENT!"});
  EXPECT_EQ(host.SoundIds(), (std::vector<int>{1, 2, 20, 1, 2}));
  EXPECT_EQ(board->movePointsTime, 450);
  Layout(Only("66666666"));
  board->ScoreMatches();
  EXPECT_EQ(host.banners.size(), 1u);
  for (int i = 0; i < 10; ++i) {
    Layout(Only("66666666"));
    board->ScoreMatches();
  }
  EXPECT_EQ(board->movePointsTime, 1200);  // the ceiling

  // A new swap's first run starts the count again and stops the hint-button glow.
  board->moveRuns = 0;
  board->hintPulseTime = 100;
  board->hintPulse = 0.5;
  Layout(Only("666....."));
  board->ScoreMatches();
  EXPECT_EQ(board->movePoints, 10);
  EXPECT_EQ(board->hintPulseTime, 0);
  EXPECT_EQ(board->hintPulse, 0);
}

TEST_F(MatchesTest, FindMoveOrderAndFilters) {
  Layout({"00100...", "..0.....", "........", "........", "........",
          "1.......", "1.......", "21......"});
  const auto all = [&](bool rows, bool columns) {
    std::vector<std::array<int, 4>> moves;
    Move m;
    for (int i = 0; board->FindMove(&m, i, rows, columns); ++i) {
      moves.push_back({m.col, m.row, m.fromCol, m.fromRow});
    }
    return moves;
  };
  using V = std::vector<std::array<int, 4>>;
  EXPECT_EQ(all(true, true), (V{{2, 0, 3, 0}, {2, 0, 1, 0}, {2, 0, 2, 1}, {0, 7, 1, 7}}));
  EXPECT_EQ(all(true, false), (V{{2, 0, 3, 0}, {2, 0, 1, 0}, {2, 0, 2, 1}}));
  EXPECT_EQ(all(false, true), (V{{0, 7, 1, 7}}));
  EXPECT_TRUE(board->FindMove(nullptr, 3, true, true));
  EXPECT_FALSE(board->FindMove(nullptr, 4, true, true));
  EXPECT_EQ(board->At(2, 0)->color, 1);  // the test exchanges are undone

  Layout(kNoMoveRows);
  EXPECT_FALSE(board->HasRunOfThree());
  EXPECT_FALSE(board->FindMove(nullptr, 0, true, true));
}

TEST_F(MatchesTest, ASwapClearsRefillsAndCascades) {
  Layout(kSwapRows);
  board->pointMultiplier = 1;
  board->TrySwap(board->At(2, 0), board->At(2, 1));
  RunUntil([&] { return board->state == STATE_CLEARING; });
  EXPECT_EQ(host.sounds, (std::vector<SoundEvent>{{0, GetPanForX(278)}, {2, GetPanForX(278)}}));
  EXPECT_FALSE(board->noMoveYet);
  EXPECT_EQ(board->score, 10);

  random->Push({1, 1, 1});  // the refill makes 111 in row 0: a cascade
  RunUntil([&] { return board->state == STATE_FALLING; });
  EXPECT_EQ(board->cascadeDepth, 2);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(board->At(c, 0)->y, 16 - 69);
    EXPECT_EQ(board->At(c, 0)->velY, 0.3);
    EXPECT_EQ(board->At(c, 0)->color, 1);
  }
  host.sounds.clear();
  random->Push({4, 5, 6});  // the next refill makes no run
  RunUntil([&] { return board->state == STATE_CLEARING; });
  EXPECT_EQ(host.SoundIds(), (std::vector<int>{8, 0, 3}));
  EXPECT_EQ(board->score, 30);
  RunUntil([&] { return board->state != STATE_CLEARING && board->state != STATE_FALLING; });
  EXPECT_EQ(board->longestCascade, 3);
  EXPECT_EQ(board->bestMove, 30);
}

TEST_F(MatchesTest, ASwapWithoutCascadeRecordsACascadeOfTwo) {
  Layout(kSwapRows);
  board->TrySwap(board->At(2, 0), board->At(2, 1));
  random->Push({4, 5, 6});
  RunUntil([&] { return board->state != STATE_SWAPPING && board->state != STATE_CLEARING &&
                        board->state != STATE_FALLING; });
  EXPECT_EQ(board->longestCascade, 2);
  EXPECT_EQ(board->bestMove, 10);
}

TEST_F(MatchesTest, RefillStacksNewGemsAboveEachOther) {
  Layout({"........", "........", "0.......", "1.......", "........", "2.......", "3.......",
          "4......."});
  board->state = STATE_CLEARING;
  random->Push({5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3});
  board->Update();
  EXPECT_EQ(board->state, STATE_FALLING);
  // Column 0: the gems above the gap moved down one cell each and fall from where they were.
  EXPECT_EQ(board->At(0, 4)->color, 1);
  EXPECT_EQ(board->At(0, 4)->y, GetRowY(3));
  EXPECT_EQ(board->At(0, 4)->velY, 1.0);
  EXPECT_EQ(board->At(0, 3)->color, 0);
  EXPECT_EQ(board->At(0, 7)->velY, 0);
  // Three new gems in column 0, 69 pixels apart above the top gem met.
  EXPECT_EQ(board->At(0, 2)->y, 16 - 69);
  EXPECT_EQ(board->At(0, 1)->y, 16 - 138);
  EXPECT_EQ(board->At(0, 0)->y, 16 - 207);
  // An empty column fills with eight new gems.
  EXPECT_EQ(board->At(1, 7)->y, 16 - 69);
  EXPECT_EQ(board->At(1, 0)->y, 16 - 8 * 69);
  for (int r = 0; r < kGridSize; ++r) {
    for (int c = 0; c < kGridSize; ++c) ASSERT_NE(board->At(c, r), nullptr);
  }
}

TEST_F(MatchesTest, LandingsCloserThanTenUpdatesMakeOneSound) {
  Layout(kNoMoveRows);
  board->state = STATE_FALLING;
  host.updates = 200;
  board->lastLandingTick = 0;
  Gem* first = board->At(1, 7);
  first->y -= 1;
  first->velY = 2;  // lands in the next update
  Gem* second = board->At(5, 7);
  second->y -= 2;
  second->velY = 1;  // lands one update later
  board->Update();
  EXPECT_EQ(host.sounds, (std::vector<SoundEvent>{{8, GetPanForX(GetColumnX(1) + 24)}}));
  board->Update();
  EXPECT_EQ(host.sounds.size(), 1u);
  EXPECT_EQ(second->y, GetRowY(7));

  // Ten updates after the first sound, two landings together are heard at their mean x.
  host.updates = 210;
  board->At(0, 7)->y -= 1;
  board->At(0, 7)->velY = 5;
  board->At(2, 7)->y -= 1;
  board->At(2, 7)->velY = 5;
  board->state = STATE_FALLING;
  board->Update();
  EXPECT_EQ(host.sounds.back(), (SoundEvent{8, GetPanForX((GetColumnX(0) + GetColumnX(2)) / 2 + 24)}));
}

TEST_F(MatchesTest, NoMovesEndsANormalGame) {
  Layout(kNoMoveRows);
  board->state = STATE_FALLING;
  board->Update();
  EXPECT_EQ(board->state, STATE_GAME_OVER);
  EXPECT_EQ(host.banners, std::vector<std::string>{"NO MOVES!"});
  EXPECT_EQ(board->bigTextLeft, 400);
  EXPECT_EQ(board->endDelay, 200);
}

TEST_F(MatchesTest, NoMovesInTimedModeDropsTheGemsAndDealsAgain) {
  Make(true);
  SkipStartOfPlay();
  Layout(kNoMoveRows);
  board->state = STATE_FALLING;
  board->Update();
  ASSERT_EQ(board->state, STATE_NO_MOVES);
  const int level = board->level;
  const int score = board->score = 77;
  // Column 0's draw allows a start: only its bottom gem starts to fall.
  random->Push({0, 1, 1, 1, 1, 1, 1, 1});
  board->Update();
  EXPECT_EQ(board->At(0, 7)->velY, 1.0);
  EXPECT_EQ(board->At(0, 6)->velY, 0);
  EXPECT_EQ(board->At(1, 7)->velY, 0);
  RunUntil([&] { return board->state == STATE_FALLING; }, 20000);
  EXPECT_EQ(board->clockDelay, 200);
  EXPECT_EQ(board->level, level);
  EXPECT_EQ(board->score, score);
  EXPECT_FALSE(board->HasRunOfThree());
}

}  // namespace
}  // namespace winqor::testing
