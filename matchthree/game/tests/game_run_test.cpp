// The whole game in one process on SDL's dummy drivers with the generated data: the title screen
// and loading, the first board frame, scripted swaps by mouse, both modes, the options dialog, and
// the saved game offered at the next start.
#include <gtest/gtest.h>

#include "framework/controls/dialog_button.h"
#include "matchthree/game/tests/frame_checks.h"
#include "matchthree/game/tests/game_fixture.h"
#include "matchthree/savegame/saved_game_file.h"

namespace winqor::testing {
namespace {

TEST(GameRun, TitleScreenAndFirstBoardFrameAreDrawnAndWrittenAsPictures) {
  GameEnvironment env;
  TestGame game(env.DataFolder());
  game.SeedRandom(7);
  game.Init();
  ASSERT_TRUE(game.LoadAndWaitForTitle());
  game.Pass();
  const Frame title = game.Screen();
  EXPECT_TRUE(WriteFramePng(title, std::string(WINQOR_PICTURES_DIR) + "/winqor_title.png"));
  EXPECT_FALSE(IsFlat(title));
  // The loading bar is full: green along its whole length.
  const Hsv barEnd = ToHsv(title.At(143 + 335, 326));
  EXPECT_GT(barEnd.s, 0.4f);
  EXPECT_NEAR(barEnd.h, 1.f / 3, 0.1f);

  game.ClickWidget(game.GetTitleScreen()->PlayLink());
  ASSERT_NE(game.GetBoard(), nullptr);
  ASSERT_TRUE(Settle(game));
  game.Pass();
  const Frame board = game.Screen();
  EXPECT_TRUE(WriteFramePng(board, std::string(WINQOR_PICTURES_DIR) + "/winqor_board.png"));
  EXPECT_FALSE(IsFlat(board));
  EXPECT_GE(GemHuesInBoard(board), 5);
  EXPECT_GE(ScorePixels(board), 15);

  // What the checks say about broken frames: black, the level background without gems, and a
  // frame whose score window was never written.
  Frame black = board;
  std::fill(black.pixels.begin(), black.pixels.end(), 0xFF000000u);
  EXPECT_TRUE(IsFlat(black));
  Frame empty = board;
  Vexa::DDImage* background = game.GetBoard()->Background();
  const uint32_t* bg = background->GetPixelBuffer();
  empty.pixels.assign(bg, bg + background->PixelCount());
  EXPECT_EQ(GemHuesInBoard(empty), 0);
  Frame noScore = board;
  for (int y = 80; y < 112; ++y)
    for (int x = 20; x < 166; ++x) noScore.At(x, y) = empty.At(x, y);
  EXPECT_EQ(ScorePixels(noScore), 0);
}

TEST(GameRun, PlaysBothModesOpensOptionsAndOffersTheSavedGameAtTheNextStart) {
  GameEnvironment env;
  int savedScore = 0;
  {
    TestGame game(env.DataFolder());
    game.SeedRandom(11);
    StartAndPlay(game);
    EXPECT_FALSE(game.TimedMode());
    EXPECT_EQ(game.GetDialog(dialog::kContinueGame), nullptr);
    PlayOneSwap(game);
    PlayOneSwap(game);

    // The options dialog opens and closes with DONE; it pauses the board meanwhile.
    game.ClickWidget(game.GetButton(button::kOptions));
    ASSERT_NE(game.GetDialog(dialog::kOptions), nullptr);
    EXPECT_GT(game.GetBoard()->Logic().pauseDepth, 0);
    ClickDialogButton(game, dialog::kOptions, true);
    EXPECT_EQ(game.GetDialog(dialog::kOptions), nullptr);
    EXPECT_EQ(game.GetBoard()->Logic().pauseDepth, 0);

    // The timed mode asks first, since a swap has scored; YES starts a timed board.
    game.ClickWidget(game.GetButton(button::kTimedMode));
    ASSERT_NE(game.GetDialog(dialog::kTimedMode), nullptr);
    ClickDialogButton(game, dialog::kTimedMode, true);
    EXPECT_TRUE(game.TimedMode());
    ASSERT_TRUE(game.GetBoard()->Logic().timed);
    PlayOneSwap(game);
    savedScore = game.GetBoard()->Logic().score;
    ASSERT_TRUE(game.GetBoard()->Logic().IsGameInProgress());

    // Quit: the question mentions the game in progress; YES ends the program, which saves it.
    game.ClickWidget(game.GetButton(button::kQuit));
    ASSERT_NE(game.GetDialog(dialog::kQuit), nullptr);
    EXPECT_NE(game.GetDialog(dialog::kQuit)->GetLines().find("saved"), std::string::npos);
    ClickDialogButton(game, dialog::kQuit, true);
    EXPECT_TRUE(game.IsShutDown());
  }
  EXPECT_TRUE(SavedGameFile(env.DataFolder()).Exists());

  TestGame again(env.DataFolder());
  StartAndPlay(again);
  ASSERT_NE(again.GetDialog(dialog::kContinueGame), nullptr);
  ClickDialogButton(again, dialog::kContinueGame, true);
  EXPECT_EQ(again.GetDialog(dialog::kContinueGame), nullptr);
  EXPECT_TRUE(again.TimedMode());
  EXPECT_EQ(again.GetBoard()->Logic().score, savedScore);
  EXPECT_FALSE(SavedGameFile(env.DataFolder()).Exists());
}

}  // namespace
}  // namespace winqor::testing
