// The game-over screen's course: the slide, the one qualification check and its texts, and leaving
// the screen without losing a qualifying score.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "matchthree/screens/game_over_flow.h"
#include "matchthree/screens/game_over_texts.h"

namespace winqor {
namespace {

constexpr int kNormal = 0;
constexpr int kTimed = 1;

struct RecordingOpener final : NameEntryOpener {
  void ShowRecordScore(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

TEST(GameOverTexts, QualificationMessages) {
  HighScoreTables t = HighScoreTables::Defaults();  // 1000 900 800 700 600, nobody today
  t.modes[kTimed].today = {"Ana", 5000};
  struct Case {
    int mode;
    int32_t score;
    const char* text;  // null: no name entry
  };
  const Case cases[] = {
      {kNormal, 1001, "You got the highest score of\nthe day and 1st place\nof all time!"},
      {kNormal, 950, "You got the highest score of\nthe day and 2nd place\nof all time!"},
      {kNormal, 850, "You got the highest score of\nthe day and 3rd place\nof all time!"},
      {kNormal, 650, "You got the highest score of\nthe day and 5th place\nof all time!"},
      {kNormal, 600, "You got the highest score\nof the day!"},
      {kNormal, 1, "You got the highest score\nof the day!"},
      {kNormal, 0, nullptr},
      {kTimed, 1000, "You got 2nd place of all time!"},
      {kTimed, 5000, "You got 1st place of all time!"},
      {kTimed, 600, nullptr},
  };
  for (const Case& c : cases) {
    const auto text = QualificationText(t, c.mode, c.score);
    if (c.text) {
      ASSERT_TRUE(text) << c.score;
      EXPECT_EQ(*text, c.text);
    } else {
      EXPECT_FALSE(text) << c.score;
    }
  }
}

TEST(GameOverTexts, DurationAndTips) {
  EXPECT_EQ(FormatGameDuration(187), " 3.07");
  EXPECT_EQ(FormatGameDuration(0), " 0.00");
  EXPECT_EQ(FormatGameDuration(59), " 0.59");
  EXPECT_EQ(FormatGameDuration(600), "10.00");
  EXPECT_EQ(FormatGameDuration(-3), " 0.00");
  EXPECT_STREQ(GameOverTip(0), "TIP- You can click and drag a gem instead of clicking twice");
  EXPECT_STREQ(GameOverTip(7), "TIP- Press any key to pause the game in Timetrial mode");
  EXPECT_STREQ(GameOverTip(9), GameOverTip(0));
}

class GameOverFlowTest : public ::testing::Test {
 protected:
  std::unique_ptr<GameOverFlow> Make(int32_t score) {
    auto flow = std::make_unique<GameOverFlow>(opener, tables, kNormal, score);
    flow->StartSlide(480);
    return flow;
  }
  HighScoreTables tables = HighScoreTables::Defaults();
  RecordingOpener opener;
};

TEST_F(GameOverFlowTest, PanelArrivesIn60UpdatesAndChecksOnce) {
  auto flow = Make(950);
  for (int i = 1; i < 60; ++i) {
    EXPECT_TRUE(flow->Update());
    EXPECT_EQ(flow->slideOffset(), -480 + 8 * i);
  }
  EXPECT_TRUE(opener.texts.empty());
  EXPECT_TRUE(flow->Update());
  EXPECT_EQ(flow->slideOffset(), 0);
  ASSERT_EQ(opener.texts.size(), 1u);
  EXPECT_TRUE(flow->nameEntryOpen());
  EXPECT_FALSE(flow->Update());
  EXPECT_EQ(opener.texts.size(), 1u);

  // An odd height overshoots and stops at 0.
  auto odd = Make(10);
  odd->StartSlide(300);
  for (int i = 0; i < 38; ++i) odd->Update();
  EXPECT_EQ(odd->slideOffset(), 0);
}

TEST_F(GameOverFlowTest, LeavingEarlyOffersTheNameEntryFirst) {
  auto flow = Make(1500);
  for (int i = 0; i < 10; ++i) flow->Update();
  int left = 0;
  flow->Leave([&] { ++left; });
  EXPECT_EQ(left, 0);  // waits for the player's answer
  ASSERT_EQ(opener.texts.size(), 1u);
  EXPECT_EQ(flow->slideOffset(), 0);
  for (int i = 0; i < 100; ++i) flow->Update();
  EXPECT_EQ(opener.texts.size(), 1u);  // the check does not run again on arrival
  flow->NameEntryClosed();
  EXPECT_EQ(left, 1);
  flow->NameEntryClosed();
  EXPECT_EQ(left, 1);
}

TEST_F(GameOverFlowTest, LeavingWithoutAQualifyingScoreIsImmediate) {
  auto flow = Make(100);
  tables.modes[kNormal].today = {"Bo", 200};
  int left = 0;
  flow->Leave([&] { ++left; });
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(opener.texts.empty());
  EXPECT_TRUE(flow->qualificationChecked());
}

TEST_F(GameOverFlowTest, LeaveMayDestroyTheFlow) {
  auto flow = Make(1500);
  GameOverFlow* raw = flow.get();
  raw->Leave([&] { flow.reset(); });
  raw->NameEntryClosed();
  EXPECT_EQ(flow, nullptr);
}

TEST_F(GameOverFlowTest, LeavingWhileTheNameEntryIsOpenWaitsToo) {
  auto flow = Make(1500);
  for (int i = 0; i < 60; ++i) flow->Update();
  ASSERT_TRUE(flow->nameEntryOpen());
  int left = 0;
  flow->Leave([&] { ++left; });
  EXPECT_EQ(left, 0);
  flow->NameEntryClosed();
  EXPECT_EQ(left, 1);
  flow->Leave([&] { ++left; });  // answered: leaving goes at once
  EXPECT_EQ(left, 2);
}

}  // namespace
}  // namespace winqor
