// Dealing: no run, the beginner move, positions above the board, and a new deal's selection.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"

namespace winqor::testing {
namespace {

class DealTest : public BoardTest {};

TEST_F(DealTest, EveryDealHasNoRunAndOffersTheBeginnerMove) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    Make(seed % 2 == 0, seed);
    SCOPED_TRACE(seed);
    ASSERT_FALSE(board->HasRunOfThree());
    ASSERT_EQ(board->state, STATE_FALLING);
    ASSERT_GE(board->beginnerRow, 4);
    ASSERT_LE(board->beginnerRow, 6);
    ASSERT_GE(board->beginnerCol, 1);
    ASSERT_LE(board->beginnerCol, 6);
    ASSERT_EQ(board->beginnerCol2, board->beginnerCol + 1);

    // The beginner move is the first horizontal move of that kind, and it really makes a row.
    Move first;
    bool found = false;
    for (int i = 0; board->FindMove(&first, i, true, false); ++i) {
      if (first.fromCol == first.col + 1 && first.fromRow == first.row && first.row >= 4 &&
          first.row <= 6 && first.col >= 1 && first.col <= 6) {
        found = true;
        break;
      }
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(first.col, board->beginnerCol);
    EXPECT_EQ(first.row, board->beginnerRow);

    // Every gem starts above the board, at least 65 pixels above the one below it.
    for (int c = 0; c < kGridSize; ++c) {
      ASSERT_LE(board->At(c, 7)->y, -65);
      ASSERT_GT(board->At(c, 7)->y, -65 - 240);
      for (int r = 0; r < kGridSize - 1; ++r) {
        ASSERT_LE(board->At(c, r)->y, static_cast<int>(board->At(c, r + 1)->y) - 65);
      }
    }
  }
}

TEST_F(DealTest, ColoursAreRedrawnUntilNoRunRemains) {
  Make();
  // Row 7 deals first, left to right: two gems of colour 2, then a third 2 is refused twice.
  random->Push({0, 2, 0, 2, 0, 2, 2, 5});
  board->NewGame();
  EXPECT_EQ(board->At(0, 7)->color, 2);
  EXPECT_EQ(board->At(1, 7)->color, 2);
  EXPECT_EQ(board->At(2, 7)->color, 5);
  EXPECT_EQ(board->At(0, 7)->y, -65);
  EXPECT_FALSE(board->HasRunOfThree());
}

TEST_F(DealTest, ANewDealDropsTheSelectionWithTheOldGems) {
  Make(true);
  Layout(kNoMoveRows);
  board->selected = board->At(3, 3);  // selecting is allowed while the old gems drop away
  board->state = STATE_NO_MOVES;
  for (auto& row : board->grid) {
    for (auto& gem : row) gem->y = 600;
  }
  board->Update();
  EXPECT_EQ(board->state, STATE_FALLING);
  EXPECT_EQ(board->selected, nullptr);
  EXPECT_EQ(board->clockDelay, 200);
  RunFor(40);  // the selection animation and the gem steps touch no freed gem
}

TEST_F(DealTest, AGameRunsToRestAndThenTheStartOfPlay) {
  Make();
  RunUntil([&] { return board->state == STATE_IDLE; });
  EXPECT_TRUE(board->FindMove(nullptr, 0, true, true));
  RunUntil([&] { return host.updates >= 150; });
  EXPECT_EQ(host.banners, std::vector<std::string>{"GO!"});
  const auto ids = host.SoundIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), 14), ids.end());
}

}  // namespace
}  // namespace winqor::testing
