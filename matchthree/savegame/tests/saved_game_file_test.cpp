// The saved game between a board and the data folder: saving, continuing, refusing, deleting.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "matchthree/board/tests/board_fixture.h"
#include "matchthree/savegame/saved_game.h"
#include "matchthree/savegame/saved_game_file.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace winqor::testing {
namespace {

struct RecordingSaveHost final : SavedGameHost {
  void SetTimedMode(bool t) override {
    ++modeCalls;
    timed = t;
  }
  void ClearBeginnerHintWish() override { hintCleared = true; }
  int modeCalls = 0;
  bool timed = false;
  bool hintCleared = false;
};

class SavedGameFileTest : public BoardTest {
 protected:
  // A second board of the other mode, as the application builds before offering the saved game.
  BoardLogic& MakeFresh() {
    freshRandom = std::make_unique<ScriptedRandom>(7);
    fresh = std::make_unique<BoardLogic>(host, *freshRandom, clock, difficulty, false);
    return *fresh;
  }
  std::string Fingerprint(const BoardLogic& b) { return EncodeSavedGame(CaptureBoard(b, false)); }

  TempFolder folder;
  SavedGameFile file{folder.path()};
  RecordingSaveHost saveHost;
  std::unique_ptr<ScriptedRandom> freshRandom;
  std::unique_ptr<BoardLogic> fresh;
};

TEST_F(SavedGameFileTest, GameInProgressComesBackAsItWas) {
  Make(true);
  Layout(kSwapRows);
  board->noMoveYet = false;
  board->score = 4321;
  board->shownScore = 4300;
  board->level = 2;
  board->levelNumber = 3;
  board->grid[3][3]->hintTime = 20;
  board->grid[3][3]->spinFrame = 4;
  board->drain = 33.25;
  board->playSeconds = 100;
  clock.Advance(42'700);  // 42 more seconds of play
  EXPECT_FALSE(file.Exists());
  ASSERT_TRUE(file.Save(*board, true));
  EXPECT_TRUE(file.Exists());
  EXPECT_EQ(board->playSeconds, 142);

  BoardLogic& other = MakeFresh();
  saveHost.timed = false;
  std::string error;
  ASSERT_TRUE(file.Load(other, saveHost, &error)) << error;
  EXPECT_EQ(Fingerprint(other), Fingerprint(*board));
  EXPECT_TRUE(other.timed);
  EXPECT_EQ(saveHost.modeCalls, 1);
  EXPECT_TRUE(saveHost.timed);
  EXPECT_TRUE(saveHost.hintCleared);
  EXPECT_EQ(other.playSeconds, 142);
  EXPECT_EQ(other.At(3, 3)->hintTime, 20);

  EXPECT_TRUE(file.Delete());
  EXPECT_FALSE(file.Exists());
  EXPECT_FALSE(file.Delete());

  // Continuing takes the game and deletes the file.
  ASSERT_TRUE(file.Save(*board, true));
  BoardLogic& third = MakeFresh();
  EXPECT_TRUE(file.Continue(third, saveHost));
  EXPECT_EQ(Fingerprint(third), Fingerprint(*board));
  EXPECT_FALSE(file.Exists());
}

TEST_F(SavedGameFileTest, SwapInProgressContinuesIdleWithGemsOnTheirOldCells) {
  Make(false);
  Layout(kSwapRows);
  board->noMoveYet = false;
  SkipStartOfPlay();
  Gem* a = board->At(2, 0);
  Gem* b = board->At(2, 1);
  const int colorA = a->color, colorB = b->color;
  board->TrySwap(a, b);
  RunFor(10);  // halfway through the turn
  ASSERT_EQ(board->state, STATE_SWAPPING);
  ASSERT_NE(a->y, GetRowY(0));
  ASSERT_TRUE(file.Save(*board, false));
  EXPECT_EQ(board->state, STATE_IDLE);  // set idle after writing

  const auto bytes = platform::ReadWholeFile(file.path());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(DecodeSavedGame(*bytes).game->state, STATE_SWAPPING);  // written as it was

  BoardLogic& other = MakeFresh();
  ASSERT_TRUE(file.Load(other, saveHost));
  EXPECT_EQ(other.state, STATE_IDLE);
  EXPECT_EQ(other.At(2, 0)->color, colorA);
  EXPECT_EQ(other.At(2, 1)->color, colorB);
  EXPECT_EQ(other.At(2, 0)->y, GetRowY(0));
  EXPECT_EQ(other.At(2, 1)->y, GetRowY(1));
  EXPECT_EQ(other.swapA, nullptr);
  EXPECT_EQ(other.swapB, nullptr);
}

TEST_F(SavedGameFileTest, FallingGemsRestOnTheirCellsAndSettleAtOnce) {
  Make(false);
  Layout(kSwapRows);  // no run yet, one move to make
  board->noMoveYet = false;
  for (int col = 0; col < kGridSize; ++col) {
    board->At(col, 0)->y = GetRowY(0) - 80;
    board->At(col, 0)->velY = 1.5;
  }
  board->state = STATE_FALLING;
  ASSERT_TRUE(file.Save(*board, false));

  BoardLogic& other = MakeFresh();
  other.selected = other.At(0, 0);
  ASSERT_TRUE(file.Load(other, saveHost));
  EXPECT_EQ(other.selected, nullptr);  // the old selection went with the old gems
  EXPECT_EQ(other.state, STATE_FALLING);
  for (int col = 0; col < kGridSize; ++col) EXPECT_EQ(other.At(col, 0)->y, GetRowY(0));
  fresh->Update();
  EXPECT_EQ(other.state, STATE_IDLE);
}

TEST_F(SavedGameFileTest, RefusedFileLeavesTheBoardAndTheApplicationAlone) {
  Make(false);
  Layout(kSwapRows);
  board->noMoveYet = false;
  ASSERT_TRUE(file.Save(*board, true));
  std::string bytes = *platform::ReadWholeFile(file.path());
  bytes[13] = 2;  // a presence byte that is neither 0 nor 1
  ASSERT_TRUE(platform::WriteFileAtomically(file.path(), bytes));

  BoardLogic& other = MakeFresh();
  const std::string before = Fingerprint(other);
  std::string error;
  EXPECT_FALSE(file.Load(other, saveHost, &error));
  EXPECT_NE(error.find("presence"), std::string::npos) << error;
  EXPECT_EQ(Fingerprint(other), before);
  EXPECT_EQ(saveHost.modeCalls, 0);
  EXPECT_FALSE(saveHost.hintCleared);

  // YES to the offer: the refused file leaves the fresh board and is deleted like any other.
  EXPECT_FALSE(file.Continue(other, saveHost));
  EXPECT_EQ(Fingerprint(other), before);
  EXPECT_FALSE(file.Exists());
}

TEST_F(SavedGameFileTest, MissingOversizedAndUnreadableFilesAreNotLoaded) {
  Make(false);
  std::string error;
  EXPECT_FALSE(file.Load(*board, saveHost, &error));
  EXPECT_EQ(error, "there is no saved game");

  ASSERT_TRUE(platform::WriteFileAtomically(file.path(), std::string(1 << 20, '\1')));
  EXPECT_TRUE(file.Exists());
  EXPECT_FALSE(file.Load(*board, saveHost, &error));
  EXPECT_EQ(saveHost.modeCalls, 0);
}

TEST_F(SavedGameFileTest, SaveCreatesTheDataFolderAndReportsFailure) {
  Make(false);
  Layout(kSwapRows);
  SavedGameFile nested(folder / "deeper/winqor");
  EXPECT_TRUE(nested.Save(*board, false));
  EXPECT_TRUE(nested.Exists());

  // A folder that cannot be written: the save says so and an old file stays as it was.
  ASSERT_TRUE(file.Save(*board, false));
  const std::string old = *platform::ReadWholeFile(file.path());
  ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
  board->score = 999;
  const bool saved = file.Save(*board, false);
  chmod(folder.path().c_str(), 0700);
  if (geteuid() != 0) {  // root writes anywhere
    EXPECT_FALSE(saved);
    EXPECT_EQ(*platform::ReadWholeFile(file.path()), old);
  }

  std::ofstream(folder / "plain") << "x";
  EXPECT_FALSE(SavedGameFile(folder / "plain").Save(*board, false));
}

TEST_F(SavedGameFileTest, AtExitOnlyAGameInProgressIsSavedAndAFailureIsTold) {
  Make(false);
  Layout(kSwapRows);
  std::vector<std::string> told;
  const auto tell = [&told](const std::string& title, const std::string& text) { told.push_back(title + ": " + text); };

  board->noMoveYet = true;  // no swap has scored yet
  EXPECT_FALSE(SaveGameInProgress(file, *board, false, tell));
  EXPECT_FALSE(file.Exists());
  board->noMoveYet = false;
  board->state = STATE_GAME_OVER;  // the game has ended
  EXPECT_FALSE(SaveGameInProgress(file, *board, false, tell));
  EXPECT_FALSE(file.Exists());
  EXPECT_TRUE(told.empty());

  board->state = STATE_IDLE;
  EXPECT_TRUE(SaveGameInProgress(file, *board, false, tell));
  EXPECT_TRUE(file.Exists());
  EXPECT_TRUE(told.empty());

  std::ofstream(folder / "plain") << "x";
  EXPECT_FALSE(SaveGameInProgress(SavedGameFile(folder / "plain"), *board, false, tell));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], std::string(kSaveFailedTitle) + ": " + kSaveFailedText);
}

}  // namespace
}  // namespace winqor::testing
