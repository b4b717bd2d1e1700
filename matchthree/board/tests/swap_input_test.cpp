// Selection, clicks and drags, swaps and swap-backs, and the pause toggles of the input.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace winqor::testing {
namespace {

class SwapInputTest : public BoardTest {
 protected:
  void SetUp() override {
    Make();
    SkipStartOfPlay();
    Layout(kNoMoveRows);
  }
  int CentreX(int col) { return GetColumnX(col) + 24; }
  int CentreY(int row) { return GetRowY(row) + 24; }
  void Select(int col, int row) {
    board->MouseDown(CentreX(col), CentreY(row), 1);
    ASSERT_EQ(board->selected, board->At(col, row));
  }
};

TEST_F(SwapInputTest, ClickDirectionTable) {
  struct Case {
    int col, row, dx, dy;
    int toCol, toRow;  // -1: no swap starts
    bool bad;          // sound 7 for a gem that is no neighbour
  } const cases[] = {
      {3, 3, 22, 0, 4, 3, false},    {3, 3, 21, 0, -1, -1, false},  // 21 is still the gem itself
      {3, 3, -22, 0, 2, 3, false},   {3, 3, 0, 22, 3, 4, false},   {3, 3, 0, -22, 3, 2, false},
      {3, 3, 88, 0, 4, 3, false},    // over gem (5, 3), but the direction wins
      {3, 3, 89, 0, -1, -1, true},   // no longer a direction: gem (5, 3) is no neighbour
      {3, 3, 30, 26, 4, 3, false},   {3, 3, 30, 27, -1, -1, true},  // gem (4, 4), diagonal
      {3, 3, 25, 25, 3, 4, false},   {3, 3, -25, -25, 3, 2, false},  // ties go along the column
      {7, 3, 40, 0, -1, -1, false},  // no column 8, nothing under the pointer
      {7, 3, -40, 0, 6, 3, false},   {0, 0, 0, -30, -1, -1, false},
      {0, 0, 30, -26, 1, 0, false},  // the pointer is above the board
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.col << "," << c.row << ") by " << c.dx << "," << c.dy);
    Layout(kNoMoveRows);
    Select(c.col, c.row);
    host.sounds.clear();
    board->MouseDown(CentreX(c.col) + c.dx, CentreY(c.row) + c.dy, 1);
    EXPECT_EQ(board->selected, nullptr);
    if (c.toCol < 0) {
      EXPECT_EQ(board->state, STATE_IDLE);
    } else {
      EXPECT_EQ(board->state, STATE_SWAPPING);
      EXPECT_EQ(board->swapA, board->At(c.col, c.row));
      EXPECT_EQ(board->swapB, board->At(c.toCol, c.toRow));
    }
    EXPECT_EQ(host.SoundIds(), c.bad ? std::vector<int>{7} : std::vector<int>{});
  }
}

TEST_F(SwapInputTest, DragDirectionTable) {
  struct Case {
    int col, row, dx, dy, toCol, toRow;
  } const cases[] = {
      {3, 3, 15, 0, -1, -1},  {3, 3, 0, -15, -1, -1}, {3, 3, 16, 0, 4, 3},  {3, 3, -16, 0, 2, 3},
      {3, 3, 0, 16, 3, 4},    {3, 3, 0, -16, 3, 2},   {3, 3, 16, 16, 3, 4}, {3, 3, 20, -10, 4, 3},
      {7, 3, 30, 0, -1, -1},  {0, 0, 0, -30, -1, -1}, {0, 7, 0, 30, -1, -1}, {0, 3, -30, 5, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.col << "," << c.row << ") by " << c.dx << "," << c.dy);
    Layout(kNoMoveRows);
    Select(c.col, c.row);
    board->MoveWhilePressed(CentreX(c.col) + c.dx, CentreY(c.row) + c.dy);
    EXPECT_EQ(board->selected, board->At(c.col, c.row));  // a drag keeps the selection
    if (c.toCol < 0) {
      EXPECT_EQ(board->state, STATE_IDLE);
    } else {
      EXPECT_EQ(board->state, STATE_SWAPPING);
      EXPECT_EQ(board->swapB, board->At(c.toCol, c.toRow));
    }
  }
}

TEST_F(SwapInputTest, SelectingDeselectingAndStatesThatIgnoreClicks) {
  host.sounds.clear();
  board->MouseDown(CentreX(2) + 10, CentreY(5), 1);
  EXPECT_EQ(board->selected, board->At(2, 5));
  EXPECT_EQ(host.sounds, (std::vector<SoundEvent>{{11, GetPanForX(CentreX(2))}}));
  EXPECT_EQ(board->pressX, CentreX(2) + 10);
  board->MouseDown(CentreX(2), CentreY(5), 1);  // the same gem again
  EXPECT_EQ(board->selected, nullptr);

  Select(2, 5);
  board->MouseDown(CentreX(6), CentreY(6), -1);  // the right button only deselects
  EXPECT_EQ(board->selected, nullptr);
  board->MouseDown(10, 10, 1);  // nothing under the pointer
  EXPECT_EQ(board->selected, nullptr);

  // While gems fall a gem may be selected, but a second click does nothing.
  board->state = STATE_FALLING;
  Select(2, 5);
  board->MouseDown(CentreX(3), CentreY(5), 1);
  EXPECT_EQ(board->selected, board->At(2, 5));
  EXPECT_EQ(board->state, STATE_FALLING);

  for (BoardState ignoring : {STATE_GAME_OVER, STATE_NO_GAME, STATE_LEVEL_UP, STATE_NEW_LEVEL}) {
    board->selected = nullptr;
    board->state = ignoring;
    board->MouseDown(CentreX(1), CentreY(1), 1);
    EXPECT_EQ(board->selected, nullptr) << ignoring;
  }
}

TEST_F(SwapInputTest, AFailedSwapSlidesBackWithOneBadSound) {
  Gem* a = board->At(3, 3);
  Gem* b = board->At(4, 3);
  host.sounds.clear();
  board->TrySwap(a, b);
  EXPECT_EQ(board->swapCenterX, (GetColumnX(3) + GetColumnX(4)) / 2);
  RunFor(18);  // 90 degrees: both gems meet in the centre
  EXPECT_NEAR(a->x, board->swapCenterX, 1);
  EXPECT_NEAR(b->x, board->swapCenterX, 1);
  RunFor(18);
  EXPECT_EQ(board->state, STATE_SWAPPING_BACK);
  EXPECT_EQ(board->At(4, 3), a);  // exchanged in the grid for the test of runs
  EXPECT_EQ(host.SoundIds(), std::vector<int>{7});
  RunFor(35);
  EXPECT_EQ(board->state, STATE_SWAPPING_BACK);
  board->Update();
  EXPECT_EQ(board->state, STATE_IDLE);
  EXPECT_EQ(board->At(3, 3), a);
  EXPECT_EQ(board->At(4, 3), b);
  EXPECT_EQ(a->x, GetColumnX(3));
  EXPECT_EQ(b->x, GetColumnX(4));
  EXPECT_EQ(board->swapA, nullptr);
  EXPECT_EQ(host.SoundIds(), std::vector<int>{7});
  EXPECT_TRUE(board->noMoveYet);
  EXPECT_FALSE(board->IsGameInProgress());
}

TEST_F(SwapInputTest, ANonNeighbourSwapOnlySoundsBad) {
  host.sounds.clear();
  board->TrySwap(board->At(1, 1), board->At(2, 2));
  EXPECT_EQ(board->state, STATE_IDLE);
  EXPECT_EQ(host.sounds, (std::vector<SoundEvent>{{7, 0}}));
}

TEST_F(SwapInputTest, TheBeginnerMoveTakesTheHintDown) {
  board->beginnerCol = 3;
  board->beginnerRow = 5;
  board->beginnerCol2 = 4;
  board->beginnerHintShown = true;
  host.hintWanted = true;
  board->TrySwap(board->At(4, 5), board->At(3, 5));  // the other way round: not the beginner move
  EXPECT_TRUE(board->beginnerHintShown);
  board->state = STATE_IDLE;
  board->TrySwap(board->At(3, 5), board->At(4, 5));
  EXPECT_FALSE(board->beginnerHintShown);
  EXPECT_FALSE(host.hintWanted);
  EXPECT_TRUE(host.Logged("close hint"));
}

TEST_F(SwapInputTest, KeysToggleAUserPauseAndAClickOnlyResumes) {
  board->KeyChar('p');
  EXPECT_EQ(board->userPauseCount, 1);
  EXPECT_EQ(board->pauseDepth, 1);
  board->MouseDown(CentreX(1), CentreY(1), 1);
  EXPECT_EQ(board->userPauseCount, 0);
  EXPECT_EQ(board->pauseDepth, 0);
  EXPECT_EQ(board->selected, nullptr);  // the click did nothing else
  board->KeyChar(' ');
  board->KeyChar(' ');
  EXPECT_EQ(board->userPauseCount, 0);
}

}  // namespace
}  // namespace winqor::testing
