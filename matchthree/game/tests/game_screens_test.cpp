// The application's dispatch and screens on the running game: the mode buttons, the quit question,
// the game-over screen, the focus after dialogs, the title screen's link, and what the board draws
// while paused and during a banner.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "child_process.h"
#include "framework/crash/crash_reporter.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/game/tests/frame_checks.h"
#include "matchthree/game/tests/game_fixture.h"
#include "matchthree/screens/high_score_widget.h"
#include "platform/settings.h"

namespace winqor::testing {
namespace {

// A game on its main screen, the board at rest.
class GameScreens : public ::testing::Test {
 protected:
  void StartGame() {
    StartAndPlay(game);
    ASSERT_TRUE(Settle(game));
  }
  GameEnvironment env;
  TestGame game{env.DataFolder()};
};

TEST_F(GameScreens, ModeButtonsAskOnlyOnceAGameIsUnderWayAndFocusReturnsToTheBoard) {
  StartGame();
  // Before the first scoring swap the mode changes without a question.
  Board* first = game.GetBoard();
  game.ClickWidget(game.GetButton(button::kTimedMode));
  EXPECT_EQ(game.GetDialogCount(), 0);
  EXPECT_TRUE(game.TimedMode());
  EXPECT_NE(game.GetBoard(), first);
  EXPECT_EQ(game.GetButton(button::kTimedMode)->GetNormalImage(), game.Picture(pic::kTimedChosen));
  EXPECT_EQ(game.GetButton(button::kNormalMode)->GetNormalImage(), nullptr);

  // The current mode's button during a game asks "New Game"; NO keeps the game.
  PlayOneSwap(game);
  Board* playing = game.GetBoard();
  game.ClickWidget(game.GetButton(button::kTimedMode));
  Vexa::Dialog* question = game.GetDialog(dialog::kNewGame);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->GetHeader(), "New Game");
  // A modal dialog in timed mode hides the gems and stops the clock.
  EXPECT_EQ(playing->Logic().userPauseCount, 1);
  ClickDialogButton(game, dialog::kNewGame, false);
  EXPECT_EQ(game.GetBoard(), playing);
  EXPECT_EQ(playing->Logic().userPauseCount, 0);
  // With the last dialog closed the board has the keyboard again: a key pauses it.
  EXPECT_EQ(game.GetWidgetManager()->GetFocus(), playing);
  game.Input(Vexa::InputKind::Char, 0, 0, 'p');
  game.Pass();
  EXPECT_EQ(playing->Logic().userPauseCount, 1);
}

TEST_F(GameScreens, QuitQuestionMentionsTheSavedGameOnlyAfterAScoringSwap) {
  StartGame();
  game.ClickWidget(game.GetButton(button::kQuit));
  ASSERT_NE(game.GetDialog(dialog::kQuit), nullptr);
  EXPECT_EQ(game.GetDialog(dialog::kQuit)->GetLines(), "Are you sure you want to\nquit the game?");
  ClickDialogButton(game, dialog::kQuit, false);
  EXPECT_FALSE(game.IsShutDown());
  PlayOneSwap(game);
  game.ClickWidget(game.GetButton(button::kQuit));
  EXPECT_NE(game.GetDialog(dialog::kQuit)->GetLines().find("will be saved"), std::string::npos);
}

TEST_F(GameScreens, YesToADamagedSavedGameSaysSoOnceAndPlaysTheFreshBoard) {
  std::ofstream(std::filesystem::path(env.DataFolder()) / kSavedGameFileName, std::ios::binary) << "not a saved game";
  StartAndPlay(game);
  ASSERT_NE(game.GetDialog(dialog::kContinueGame), nullptr) << "a file that opens is offered";
  Board* fresh = game.GetBoard();
  ClickDialogButton(game, dialog::kContinueGame, true);
  EXPECT_FALSE(SavedGameFile(env.DataFolder()).Exists());
  Vexa::Dialog* told = game.GetDialog(dialog::kMessage);
  ASSERT_NE(told, nullptr) << "YES on a damaged file must not start a new game without a word";
  EXPECT_EQ(told->GetHeader(), kSavedGameUnreadableTitle);
  EXPECT_EQ(told->GetLines(), kSavedGameUnreadableText);
  EXPECT_EQ(told->GetFooter(), "OK");
  EXPECT_EQ(told->GetSecondButton(), nullptr);
  EXPECT_GT(fresh->Logic().pauseDepth, 0) << "the board waits while the player reads it";
  ClickDialogButton(game, dialog::kMessage, true);
  EXPECT_EQ(game.GetDialogCount(), 0);
  EXPECT_EQ(game.GetBoard(), fresh);
  EXPECT_EQ(fresh->Logic().score, 0);
  EXPECT_EQ(fresh->Logic().pauseDepth, 0);
}

// The system opener ends with an error at once (no browser): the fall-back box comes at once, not
// after the watch's 8 s; an opener that hands the page on keeps the watch. No defunct opener stays.
TEST_F(GameScreens, AFailingOpenerBringsTheFallBackBoxAtOnce) {
  TempFolder openers;
  for (const char* name : {"fails", "hands-on"}) {
    const std::string path = openers / name;
    std::ofstream(path) << "#!/bin/sh\nexit " << (std::string(name) == "fails" ? 4 : 0) << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  game.SetLauncher(std::make_unique<platform::SystemLauncher>(std::vector<std::string>{}));
  StartGame();
  setenv("GAMES_OPENER", (openers / "fails").c_str(), 1);
  const auto started = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::steady_clock::now() - started; };
  game.OpenURL("https://example.org/page", false);
  ASSERT_NE(game.GetDialog(dialog::kOpeningBrowser), nullptr);
  while (!game.GetDialog(dialog::kOpenBrowser) && elapsed() < std::chrono::seconds(3)) {
    game.TimerMessage();
    game.Pass();
    usleep(2000);
  }
  EXPECT_LT(elapsed(), std::chrono::seconds(1));
  ASSERT_NE(game.GetDialog(dialog::kOpenBrowser), nullptr);
  EXPECT_EQ(game.GetDialog(dialog::kOpenBrowser)->GetLines(),
            "Please open the following URL in your browser:\nhttps://example.org/page");
  EXPECT_EQ(game.GetDialog(dialog::kOpeningBrowser), nullptr);
  EXPECT_EQ(DefunctChildren(), 0);
  ClickDialogButton(game, dialog::kOpenBrowser, true);

  setenv("GAMES_OPENER", (openers / "hands-on").c_str(), 1);
  game.OpenURL("https://example.org/other", false);
  for (int i = 0; i < 100; ++i) {
    game.TimerMessage();
    game.Pass();
    usleep(2000);
  }
  EXPECT_NE(game.GetDialog(dialog::kOpeningBrowser), nullptr) << "waits for the browser to take the focus";
  EXPECT_EQ(game.GetDialog(dialog::kOpenBrowser), nullptr);
  EXPECT_EQ(DefunctChildren(), 0);
  unsetenv("GAMES_OPENER");
}

// Without the setting the crash window and the score-file error name the maker's address; the
// setting SupportAddress replaces it.
TEST(GameSupportAddress, DefaultsToTheMakersAndTheSettingReplacesIt) {
  GameEnvironment env;
  {
    TestGame game(env.DataFolder());
    game.Init();
    EXPECT_EQ(game.SupportAddress(), kDefaultSupportAddress);
    EXPECT_EQ(Vexa::CrashSupportAddress(), kDefaultSupportAddress);
  }
  platform::SettingsStore("SOFTWARE\\Tessaly\\Orvana").WriteString("SupportAddress", "help@orvana.example");
  TestGame game(env.DataFolder());
  game.Init();
  EXPECT_EQ(game.SupportAddress(), "help@orvana.example");
  EXPECT_EQ(Vexa::CrashSupportAddress(), "help@orvana.example");
  Vexa::SetCrashSupportAddress("");
}

TEST_F(GameScreens, AfterTheExplosionTheGameOverScreenShowsAndAModeButtonStartsANewBoardAtOnce) {
  StartGame();
  Board* finished = game.GetBoard();
  finished->Logic().EndGame(10);
  ASSERT_TRUE(game.RunUntil([&] { return game.GetGameOverScreen() != nullptr; }, 3000));
  EXPECT_FALSE(game.GetWidgetManager()->HasWidget(finished));
  EXPECT_EQ(finished->Logic().state, STATE_NO_GAME);
  // Let the panel slide in; a qualifying score would ask for a name first.
  game.RunUntil([&] { return game.GetGameOverScreen()->Flow().arrived(); }, 200);
  if (game.GetDialog(dialog::kRecordScore)) ClickDialogButton(game, dialog::kRecordScore, false);
  game.ClickWidget(game.GetButton(button::kNormalMode));
  EXPECT_EQ(game.GetDialogCount(), 0);
  EXPECT_EQ(game.GetGameOverScreen(), nullptr);
  ASSERT_NE(game.GetBoard(), finished);
  EXPECT_TRUE(game.GetWidgetManager()->HasWidget(game.GetBoard()));
  EXPECT_FALSE(game.TimedMode());
}

TEST_F(GameScreens, TheBeginnerHintOpensAtTheStartOfPlayAndTheBeginnerMoveClosesIt) {
  StartGame();
  ASSERT_TRUE(game.RunUntil([&] { return game.GetDialog(dialog::kBeginnerHint) != nullptr; }, 400));
  Vexa::Dialog* hint = game.GetDialog(dialog::kBeginnerHint);
  EXPECT_FALSE(hint->IsModal());
  EXPECT_EQ(hint->X(), 201);
  EXPECT_EQ(hint->Width(), 418);
  BoardLogic& b = game.GetBoard()->Logic();
  ASSERT_TRUE(b.beginnerHintShown);
  game.ClickGem(b.beginnerCol, b.beginnerRow);
  game.ClickGem(b.beginnerCol2, b.beginnerRow);
  EXPECT_EQ(game.GetDialog(dialog::kBeginnerHint), nullptr);
  EXPECT_FALSE(b.beginnerHintShown);
  EXPECT_FALSE(game.BeginnerHintWanted());
}

TEST_F(GameScreens, TitleLinkAppearsOnlyWhenEveryTaskIsDoneAndTheLoaderHasFinished) {
  game.Init();
  TitleScreen* title = game.GetTitleScreen();
  ASSERT_NE(title, nullptr);
  game.SetLoading(30, 60, false);
  for (int i = 0; i < 4; ++i) title->Update();
  EXPECT_DOUBLE_EQ(title->Progress(), 0.5);
  game.SetLoading(60, 60, false);
  title->Update();  // the bar follows only every fourth update
  EXPECT_DOUBLE_EQ(title->Progress(), 0.5);
  for (int i = 0; i < 3; ++i) title->Update();
  EXPECT_DOUBLE_EQ(title->Progress(), 1.0);
  EXPECT_FALSE(title->PlayShown());
  EXPECT_FALSE(title->PlayLink()->IsVisible());
  game.SetLoading(60, 60, true);
  for (int i = 0; i < 4; ++i) title->Update();
  EXPECT_TRUE(title->PlayShown());
  EXPECT_TRUE(title->PlayLink()->IsVisible());
}

// The board drawn on its own into a picture the size of the window.
Frame DrawBoard(TestGame& game) {
  Vexa::MemoryImage image(&game.MemoryImages());
  image.Create(kScreenWidth, kScreenHeight);
  Vexa::Graphics g(&image);
  game.GetBoard()->Draw(&g);
  Frame f;
  f.width = kScreenWidth;
  f.height = kScreenHeight;
  const uint32_t* bits = image.GetPixelBuffer();
  f.pixels.assign(bits, bits + image.PixelCount());
  return f;
}

TEST_F(GameScreens, AUserPauseHidesTheGemsAndKeepsScoreBarAndLevel) {
  StartGame();
  PlayOneSwap(game);
  game.RunUntil([&] { return game.GetBoard()->Logic().shownScore == game.GetBoard()->Logic().score; }, 2000);
  const Frame playing = DrawBoard(game);
  EXPECT_GE(GemHuesInBoard(playing), 5);
  EXPECT_GE(ScorePixels(playing), 15);
  game.GetBoard()->Logic().Pause(true);
  const Frame paused = DrawBoard(game);
  EXPECT_EQ(GemHuesInBoard(paused), 0);
  EXPECT_GE(ScorePixels(paused), 15);
  // The bar below the board is drawn as before.
  EXPECT_EQ(paused.At(240, 456), playing.At(240, 456));
}

TEST_F(GameScreens, ABannerFadesInOverItsFirst75UpdatesAndOutOverItsLast75) {
  StartGame();
  Board* board = game.GetBoard();
  BoardLogic& b = board->Logic();
  b.ShowBigText("GO!", 250);
  auto peakAlpha = [&] {
    board->RenderBigTextWave();
    Vexa::MemoryImage* wave = board->BigTextWave();
    const uint32_t* p = wave->GetPixelBuffer();
    uint32_t top = 0;
    for (size_t i = 0; i < wave->PixelCount(); ++i) top = std::max(top, p[i] >> 24);
    return static_cast<int>(top);
  };
  struct Point {
    int left;
    int expectedAlphaFactor;  // the fade's factor a at this point, 0..255
  };
  for (const Point& pt : {Point{250, 0}, Point{250 - 30, 30 * 255 / 75}, Point{150, 255}, Point{40, 40 * 255 / 75}}) {
    b.bigTextLeft = pt.left;
    // The strip's most opaque pixel is 255 (or a little less); the fade scales it by a / 256.
    EXPECT_NEAR(peakAlpha(), 255 * pt.expectedAlphaFactor / 256, 2) << pt.left;
  }
}

}  // namespace
}  // namespace winqor::testing
