// Nested pauses, the play clock, and the end of a game in both modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"

namespace winqor::testing {
namespace {

class PauseEndTest : public BoardTest {};

TEST_F(PauseEndTest, NestedPausesNeedAsManyResumes) {
  Make(false);
  Layout(kNoMoveRows);
  board->state = STATE_NO_GAME;
  clock.Advance(3500);
  board->KeyChar('x');          // a key pause
  board->Pause(false);          // a modal dialog in normal mode
  EXPECT_EQ(board->playSeconds, 3);
  EXPECT_EQ(board->pauseDepth, 2);
  EXPECT_EQ(board->userPauseCount, 1);
  clock.Advance(60000);
  const int updates = host.updates;
  board->Update();
  EXPECT_EQ(host.updates, updates);  // no update while paused
  board->Resume(false);         // the dialog closes
  EXPECT_EQ(board->pauseDepth, 1);
  EXPECT_EQ(board->userPauseCount, 1);  // gems still hidden
  board->Update();
  EXPECT_EQ(host.updates, updates);
  board->KeyChar('x');
  EXPECT_EQ(board->pauseDepth, 0);
  EXPECT_EQ(board->userPauseCount, 0);
  board->Update();
  EXPECT_EQ(host.updates, updates + 1);

  // The paused minute is not played time.
  clock.Advance(2400);
  EXPECT_EQ(board->ElapsedPlaySeconds(), 5);

  // Timed-mode dialogs are user pauses: two of them hide the gems until the last one closes.
  board->Pause(true);
  board->Pause(true);
  board->Resume(true);
  EXPECT_EQ(board->userPauseCount, 1);
  board->Resume(true);
  EXPECT_EQ(board->userPauseCount, 0);
  EXPECT_EQ(board->pauseDepth, 0);
  board->Resume(true);  // one too many changes nothing
  EXPECT_EQ(board->pauseDepth, 0);
}

TEST_F(PauseEndTest, TheClockStartsAtConstructionAndSurvivesAWrap) {
  clock.Set(0xFFFFF000u);
  Make(false);
  clock.Advance(0x2000);  // wraps past zero: 8192 ms later
  board->EndGame(200);
  EXPECT_EQ(board->finalSeconds, 8);
}

TEST_F(PauseEndTest, ANormalGameEndsWithNoMovesAndTheGameOverScreen) {
  Make(false);
  Layout(kNoMoveRows);
  SkipStartOfPlay();
  board->noMoveYet = false;
  EXPECT_TRUE(board->IsGameInProgress());
  board->state = STATE_FALLING;
  board->selected = board->At(2, 2);
  board->beginnerHintShown = true;
  const int played = host.gamesPlayed;
  clock.Advance(61000);
  board->Update();
  ASSERT_EQ(board->state, STATE_GAME_OVER);
  EXPECT_FALSE(board->IsGameInProgress());
  EXPECT_EQ(host.gamesPlayed, played + 1);
  EXPECT_EQ(board->selected, nullptr);
  EXPECT_FALSE(board->beginnerHintShown);
  EXPECT_TRUE(host.Logged("close hint"));
  EXPECT_EQ(board->finalSeconds, 61);

  RunUntil([&] { return board->endDelay == 1; });
  // The shake keeps every gem within 4 pixels of its cell.
  for (int r = 0; r < kGridSize; ++r) {
    for (int c = 0; c < kGridSize; ++c) {
      EXPECT_LE(std::abs(board->At(c, r)->x - GetColumnX(c)), 4);
      EXPECT_LE(std::abs(board->At(c, r)->y - GetRowY(r)), 4);
    }
  }
  host.sounds.clear();
  for (int i = 0; i < 64; ++i) random->Push({8, 0, 0, 6});  // x + 4, y - 4, velY -6, velX +3
  board->Update();
  EXPECT_EQ(host.SoundIds(), std::vector<int>{9});
  Gem* gem = board->At(3, 3);
  EXPECT_EQ(gem->x, GetColumnX(3) + 4);
  EXPECT_EQ(gem->y, GetRowY(3) - 4);
  EXPECT_EQ(gem->velY, -6);
  EXPECT_EQ(gem->velX, 3);
  board->Update();
  EXPECT_EQ(gem->x, GetColumnX(3) + 7);
  EXPECT_EQ(gem->y, GetRowY(3) - 10);
  EXPECT_DOUBLE_EQ(gem->velY, -5.85);

  RunUntil([&] { return board->state == STATE_NO_GAME; });
  for (auto& row : board->grid) {
    for (auto& g : row) EXPECT_GE(g->y, 480 + 49);
  }
  EXPECT_EQ(host.SoundIds(), (std::vector<int>{9, 16}));
  EXPECT_TRUE(host.Logged("game over screen"));
  EXPECT_FALSE(host.Logged("new board"));
  RunFor(10);  // nothing more happens
  EXPECT_EQ(board->state, STATE_NO_GAME);
}

TEST_F(PauseEndTest, ATimedGameEndsWhenTheBarIsEmpty) {
  Make(true);
  Layout(kSwapRows);
  SkipStartOfPlay();
  board->clockDelay = 0;
  RunUntil([&] { return board->state == STATE_GAME_OVER; }, 2000);
  EXPECT_EQ(host.banners, std::vector<std::string>{"TIME UP!"});
  EXPECT_LE(board->Progress(), -board->LevelSpan());
  RunUntil([&] { return board->state == STATE_NO_GAME; });
  EXPECT_TRUE(host.Logged("game over screen"));
}

TEST_F(PauseEndTest, AnAbandonedGameExplodesAfterFiftyUpdatesAndStartsANewBoard) {
  Make(false);
  Layout(kNoMoveRows);
  SkipStartOfPlay();
  board->Pause(false);  // the "New Game" question is modal
  board->AbandonGame();
  board->Resume(false);
  EXPECT_TRUE(board->restartAfterEnd);
  host.sounds.clear();
  RunFor(49);
  EXPECT_TRUE(host.sounds.empty());
  board->Update();
  EXPECT_EQ(host.SoundIds(), std::vector<int>{9});
  RunUntil([&] { return host.Logged("new board"); });
  EXPECT_FALSE(host.Logged("game over screen"));
  EXPECT_EQ(host.SoundIds(), std::vector<int>{9});
}

}  // namespace
}  // namespace winqor::testing
