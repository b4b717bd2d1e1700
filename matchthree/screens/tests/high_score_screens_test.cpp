// The game-over screen, the name entry and the high-score dialog on a headless application.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/controls/edit_widget.h"
#include "framework/controls/hyperlink_widget.h"
#include "framework/graphics/graphics.h"
#include "matchthree/scores/high_score_file.h"
#include "matchthree/screens/high_score_dialog.h"
#include "matchthree/screens/high_score_widget.h"
#include "matchthree/screens/record_score_dialog.h"
#include "screens_fixture.h"

namespace winqor::testing {
namespace {

class HighScoreScreenTest : public ScreensTest {
 protected:
  std::unique_ptr<HighScoreWidget> MakeScreen(int score, int mode = 0) {
    FinishedGame game;
    game.mode = mode;
    game.score = score;
    game.finalSeconds = 187;
    game.gemsCleared = 321;
    game.longestCascade = 4;
    game.bestMove = 560;
    auto screen = std::make_unique<HighScoreWidget>(*app, game, [this](Vexa::Graphics&) { ++boardDraws; }, 3);
    screen->AddToManager(Manager());
    screen->Resize(0, 0, 640, 480);
    return screen;
  }
  void Slide(HighScoreWidget& s, int updates) {
    for (int i = 0; i < updates; ++i) s.Update();
  }
  int boardDraws = 0;
};

TEST_F(HighScoreScreenTest, SlidesInThenOffersTheNameEntryOnce) {
  auto screen = MakeScreen(950);
  EXPECT_EQ(boardDraws, 1);
  screen->Resize(0, 0, 640, 480);
  EXPECT_EQ(boardDraws, 1);  // the snapshot is taken once
  EXPECT_TRUE(Manager().HasWidget(screen->PlayAgainLink()));
  Slide(*screen, 30);
  EXPECT_EQ(screen->PlayAgainLink()->GetRect(), Vexa::Rect(265, -240 + 389, 286, 23));
  Slide(*screen, 29);
  EXPECT_TRUE(app->recordTexts.empty());
  Slide(*screen, 1);
  ASSERT_EQ(app->recordTexts.size(), 1u);
  EXPECT_EQ(app->recordTexts[0], "You got the highest score of\nthe day and 2nd place\nof all time!");
  EXPECT_EQ(screen->PlayAgainLink()->GetRect(), Vexa::Rect(265, 389, 286, 23));
  Slide(*screen, 100);
  EXPECT_EQ(app->recordTexts.size(), 1u);
  EXPECT_EQ(screen->Tip(), "TIP- Create rows of 4 or 5 gems for extra points");

  DrawAt(*screen);
  const DrawnText* over = app->Find("GAME OVER");
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->x, 408 - 9 * 6 / 2);
  EXPECT_EQ(over->y, 45);
  const DrawnText* duration = app->Find(" 3.07");
  ASSERT_NE(duration, nullptr);
  EXPECT_EQ(duration->x, 382 - 5 * 6);  // right-aligned
  EXPECT_TRUE(app->Drew("Zadrin"));
  EXPECT_TRUE(app->Drew("- Empty -"));
  EXPECT_TRUE(app->Drew("950"));  // the score under the frame
}

TEST_F(HighScoreScreenTest, PlayAgainBeforeTheSlideEndsAsksForTheNameFirst) {
  auto screen = MakeScreen(1500);
  Slide(*screen, 10);
  screen->PlayAgainLink()->MouseDown(5, 5, 1);
  screen->ButtonClicked(0);
  EXPECT_TRUE(app->log.empty());
  ASSERT_EQ(app->recordTexts.size(), 1u);
  screen->SubmitScore("Ana");
  screen->NameEntryClosed();
  EXPECT_EQ(app->log, std::vector<std::string>{"new board"});
  EXPECT_EQ(screen->Tables().modes[0].allTime[0], (ScoreEntry{"Ana", 1500}));
}

TEST_F(HighScoreScreenTest, TablesReachTheFileWhenTheScreenGoes) {
  {
    auto screen = MakeScreen(1000, 1);
    Slide(*screen, 60);
    screen->SubmitScore("");  // an empty name changes nothing
    screen->SubmitScore("Bo");
    screen->RemoveFromManager(Manager());
  }
  const HighScoreTables t = HighScoreFile(app->DataFolder()).Read(TodayStamp());
  EXPECT_EQ(t.modes[1].allTime[1], (ScoreEntry{"Bo", 1000}));
  EXPECT_EQ(t.modes[1].today, (ScoreEntry{"Bo", 1000}));
  EXPECT_TRUE(app->fatalErrors.empty());
}

TEST_F(HighScoreScreenTest, FailedWriteShowsTheErrorBox) {
  {
    auto screen = MakeScreen(10);
    std::filesystem::remove_all(data.path());
    std::ofstream(data.path()) << "a file where the folder was";
  }
  ASSERT_EQ(app->fatalErrors.size(), 1u);
  EXPECT_EQ(app->fatalErrors[0].rfind("Failed to create high score file!\n", 0), 0u);
  std::filesystem::remove(data.path());
}

TEST_F(HighScoreScreenTest, NameEntryStartsWithTheLastNameAndEnterActsAsOk) {
  app->lastScoreName = "Ana";
  RecordScoreDialog dialog(*app, "You got the highest score\nof the day!");
  EXPECT_EQ(dialog.GetId(), 8);
  EXPECT_EQ(dialog.GetHeader(), "High Score");
  EXPECT_EQ(dialog.GetButtonMode(), Vexa::DIALOG_BUTTONS_OK_CANCEL);
  EXPECT_EQ(dialog.Name(), "Ana");
  EXPECT_EQ(dialog.NameEdit()->GetMaxWidth(), 104);
  Vexa::Dialog plain(app->Picture(kPictureDialogBox), app->Picture(kPictureDialogButton), 8, true, "High Score",
                     "You got the highest score\nof the day!", "", Vexa::DIALOG_BUTTONS_OK_CANCEL);
  plain.AssignTitleFont(app->TitleFont());
  plain.AssignMessageFont(app->TextFont());
  EXPECT_EQ(dialog.ComputeNeededHeight(316), plain.ComputeNeededHeight(316) + 56);

  const int h = dialog.ComputeNeededHeight(316);
  dialog.Resize(250, 32, 316, h);
  EXPECT_EQ(dialog.NameEdit()->GetRect(), Vexa::Rect(298, 32 + h - 100, 220, 24));
  Manager().AddWidget(&dialog);
  EXPECT_TRUE(Manager().HasWidget(dialog.NameEdit()));
  EXPECT_EQ(Manager().GetFocus(), dialog.NameEdit());

  for (char c : std::string("Bo")) dialog.NameEdit()->KeyChar(c);
  dialog.NameEdit()->KeyDown(13);  // Enter
  EXPECT_EQ(app->clicked, std::vector<int>{2008});
  EXPECT_EQ(dialog.Name(), "AnaBo");

  DrawAt(dialog);
  const DrawnText* label = app->Find("Enter Your Name");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, 298);
  EXPECT_EQ(label->y, 32 + h - 100 - 8);
  Manager().RemoveWidget(&dialog);
  EXPECT_FALSE(Manager().HasWidget(dialog.NameEdit()));
}

TEST_F(HighScoreScreenTest, HighScoreDialogShowsTheFileAndWritesItBack) {
  HighScoreTables t = HighScoreTables::Defaults();
  t.Submit(0, "Cy", 777);
  ASSERT_TRUE(HighScoreFile(app->DataFolder()).Write(t, TodayStamp() - 1));  // yesterday
  {
    HighScoreDialog dialog(*app);
    EXPECT_EQ(dialog.GetId(), 13);
    EXPECT_EQ(dialog.GetFooter(), "DONE");
    EXPECT_EQ(dialog.ComputeNeededHeight(100), 326);
    EXPECT_EQ(dialog.Tables().modes[0].today, ScoreEntry{});
    EXPECT_EQ(dialog.Tables().modes[0].allTime[3], (ScoreEntry{"Cy", 777}));
    dialog.Resize(194, 50, 428, 326);
    DrawAt(dialog);
    const DrawnText* timed = app->Find("TIMED");
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->x, 194 + 214 + 90 - 15);
    EXPECT_EQ(timed->y, 50 + 73);
    EXPECT_TRUE(app->Drew("- Empty -"));
    EXPECT_TRUE(app->Drew("Cy"));
  }
  // Written back stamped today: the all-time places stay, yesterday's best is gone.
  const HighScoreTables back = HighScoreFile(app->DataFolder()).Read(TodayStamp());
  EXPECT_EQ(back.modes[0].allTime[3], (ScoreEntry{"Cy", 777}));
}

}  // namespace
}  // namespace winqor::testing
