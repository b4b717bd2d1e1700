// The whole game in one process on SDL's dummy drivers with the generated data: the title screen
// and loading, the first board frame, scripted swaps by mouse, both modes, the options dialog, and
// the saved game offered at the next start.
#include <gtest/gtest.h>

#include "framework/controls/dialog_button.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "platform/display.h"
#include "matchthree/game/tests/frame_checks.h"
#include "matchthree/game/tests/game_fixture.h"
#include "matchthree/savegame/saved_game_file.h"
#include "matchthree/screens/high_score_widget.h"
#include "matchthree/screens/options_dialog.h"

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

// The first board at rest, for the screens drawn over it.
class GameFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    game.SeedRandom(7);
    StartAndPlay(game);
    ASSERT_TRUE(Settle(game));
  }
  GameEnvironment env;
  TestGame game{env.DataFolder()};
};

TEST_F(GameFrames, TheGameOverScreenShowsItsWholeLinkAndIsWrittenAsAPicture) {
  // The beginner hint opens at the start of play; closed, it leaves the picture clear.
  ASSERT_TRUE(game.RunUntil([&] { return game.GetDialog(dialog::kBeginnerHint) != nullptr; }, 400));
  game.CloseDialog(dialog::kBeginnerHint);
  game.GetBoard()->Logic().EndGame(10);
  ASSERT_TRUE(game.RunUntil([&] { return game.GetGameOverScreen() && game.GetGameOverScreen()->Flow().arrived(); }, 3000));
  if (game.GetDialog(dialog::kRecordScore)) ClickDialogButton(game, dialog::kRecordScore, false);
  game.Input(Vexa::InputKind::MouseMove, 8, 8);  // off the link, which turns white under the pointer
  game.Pass(20);
  const Frame over = game.Screen();
  EXPECT_TRUE(WriteFramePng(over, std::string(WINQOR_PICTURES_DIR) + "/winqor_game_over.png"));

  // "CLICK HERE TO PLAY AGAIN" in black on the green band, as wide as the same text drawn
  // unclipped in the same font: a text wider than its link box (265, 389, 286, 23) loses its ends.
  const std::string text = "CLICK HERE TO PLAY AGAIN";
  Vexa::MemoryImage scratch(&game.MemoryImages());
  scratch.Create(640, 40);
  Vexa::Graphics g(&scratch);
  g.SetColor(Vexa::Color(0, 218, 0));
  g.FillRect(0, 0, 640, 40);
  g.SetFont(game.TitleFont());
  g.SetColor(Vexa::Color(0, 0, 0));
  g.DrawString(100, 30, text);
  Frame unclipped;
  unclipped.width = 640, unclipped.height = 40;
  unclipped.pixels.assign(scratch.GetPixelBuffer(), scratch.GetPixelBuffer() + scratch.PixelCount());
  const InkExtent whole = DarkInk(unclipped, 0, 0, 640, 40);
  const InkExtent link = DarkInk(over, 196, 390, 424, 21);
  ASSERT_GT(whole.count, 150);
  EXPECT_GT(link.count, whole.count * 9 / 10);
  EXPECT_EQ(link.right - link.left, whole.right - whole.left) << "the link's text is cut at its ends";
  EXPECT_GE(link.left, 265);
  EXPECT_LT(link.right, 265 + 286);
}

TEST_F(GameFrames, HighScoresOverOptionsHideTheOptionsAndAreWrittenAsAPicture) {
  PassTheBeginnerHint(game);
  game.ShowHighScores();
  game.Pass();
  const Frame alone = game.Screen();
  ClickDialogButton(game, dialog::kHighScores, true);
  ASSERT_EQ(game.GetDialogCount(), 0);

  game.ClickWidget(game.GetButton(button::kOptions));
  auto* options = dynamic_cast<OptionsDialog*>(game.GetDialog(dialog::kOptions));
  ASSERT_NE(options, nullptr);
  game.ClickWidget(options->Button(OptionsDialog::kScoresButton));
  ASSERT_NE(game.GetDialog(dialog::kHighScores), nullptr);
  game.Pass();
  const Frame over = game.Screen();
  EXPECT_TRUE(WriteFramePng(over, std::string(WINQOR_PICTURES_DIR) + "/winqor_high_scores_over_options.png"));

  // Inside its border the High Scores dialog (194, 50, 428, 326) looks the same over the Options
  // dialog as over the board alone: nothing of the Options labels shows through.
  int differing = 0;
  for (int y = 50 + 16; y < 50 + 326 - 16; ++y) {
    for (int x = 194 + 16; x < 194 + 428 - 16; ++x) differing += (over.At(x, y) & 0xFFFFFF) != (alone.At(x, y) & 0xFFFFFF);
  }
  EXPECT_EQ(differing, 0);
}

// On the idle board the beginner arrow bobs, and after 15 s the hint button glows: only their parts of
// the board are drawn and uploaded again, and the screen stays what whole draws of the board give at
// every step.
TEST(GameIdle, TheArrowAndTheHintGlowAloneAreDrawnAgainAndTheScreenIsWhatWholeDrawsGive) {
  struct Run {
    Frame screen;
    int arrowPresents = 0, widestWithArrow = 0, glowPresents = 0, widestWithGlow = 0, arrowHeight = 0;
  };
  auto idle = [](bool wholeDraws) {
    Run run;
    GameEnvironment env;
    TestGame game{env.DataFolder()};
    auto display = std::make_unique<platform::FakeDisplay>();
    platform::FakeDisplay* fake = display.get();
    game.SetDisplay(std::move(display));
    game.SeedRandom(7);
    StartAndPlay(game);
    EXPECT_TRUE(Settle(game));
    EXPECT_TRUE(game.RunUntil([&] { return game.GetDialog(dialog::kBeginnerHint) != nullptr; }, 400));
    Board* board = game.GetBoard();
    const BoardLogic& b = board->Logic();
    EXPECT_TRUE(b.beginnerHintShown);
    Vexa::Image* arrow = game.Picture(pic::kHintArrow);
    run.arrowHeight = arrow ? arrow->GetHeight() : 0;
    game.Input(Vexa::InputKind::MouseMove, 8, 8);  // off the gems, whose glow then fades
    int glowing = 0;
    for (int i = 0; i < 2000 && glowing < 200; ++i) {
      if (wholeDraws) board->MarkDirty();
      const int before = fake->PresentCount();
      game.Pass(1);
      if (b.hintPulseTime > 0) ++glowing;
      if (i < 100 || fake->PresentCount() == before || fake->LastRowCount() == 0) continue;
      int& presents = glowing ? run.glowPresents : run.arrowPresents;
      int& widest = glowing ? run.widestWithGlow : run.widestWithArrow;
      ++presents;
      widest = std::max(widest, fake->LastRowCount());
    }
    EXPECT_EQ(glowing, 200) << "the hint button glows after 15 s at rest";
    run.screen = game.Screen();
    return run;
  };
  const Run partly = idle(false), whole = idle(true);
  ASSERT_GT(partly.arrowHeight, 0);
  EXPECT_GE(partly.arrowPresents, 250) << "the arrow moves every fourth update";
  EXPECT_LE(partly.widestWithArrow, partly.arrowHeight + 2 * (BoardLogic::kBeginnerWobbleTurn + 1))
      << "no more than the arrow's rows are uploaded";
  EXPECT_GE(partly.glowPresents, 190) << "the glow changes at every update";
  EXPECT_LT(partly.widestWithGlow, 480 / 2);
  EXPECT_EQ(whole.widestWithArrow, 480);
  int differing = 0;
  for (size_t i = 0; i < whole.screen.pixels.size(); ++i)
    differing += (whole.screen.pixels[i] & 0xFFFFFF) != (partly.screen.pixels[i] & 0xFFFFFF);
  EXPECT_EQ(differing, 0);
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
