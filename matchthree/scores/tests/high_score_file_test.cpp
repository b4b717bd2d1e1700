// "hiscores.dat" in its folder: written atomically, read back, and a failed write reported.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "matchthree/scores/high_score_file.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace winqor {

namespace {

constexpr int32_t kToday = 125 * 366 + 40;

TEST(HighScoreFile, WritesAndReadsTheTables) {
  TempFolder folder;
  const HighScoreFile file(folder / "winqor");
  EXPECT_EQ(file.Read(kToday), HighScoreTables::Defaults());  // no file yet

  HighScoreTables t = HighScoreTables::Defaults();
  t.Submit(0, "Ana", 1234);
  ASSERT_TRUE(file.Write(t, kToday));  // creates the folder
  EXPECT_EQ(file.Read(kToday), t);
  EXPECT_EQ(file.Read(kToday + 1).modes[0].today, ScoreEntry{});  // the next day
  EXPECT_EQ(file.Read(kToday + 1).modes[0].allTime[0], (ScoreEntry{"Ana", 1234}));
}

TEST(HighScoreFile, FailedWriteIsReportedAndKeepsTheOldFile) {
  TempFolder folder;
  const HighScoreFile file(folder.path());
  ASSERT_TRUE(file.Write(HighScoreTables::Defaults(), kToday));
  const std::string old = *platform::ReadWholeFile(file.path());
  HighScoreTables t = HighScoreTables::Defaults();
  t.Submit(1, "Bo", 9999);
  ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
  const bool written = file.Write(t, kToday);
  chmod(folder.path().c_str(), 0700);
  if (geteuid() != 0) {  // root writes anywhere
    EXPECT_FALSE(written);
    EXPECT_EQ(*platform::ReadWholeFile(file.path()), old);
  }
  EXPECT_FALSE(HighScoreFile(file.path() + "/below-a-file").Write(t, kToday));
}

TEST(KeptHighScores, ReadsOnOpeningAndWritesOnClosing) {
  TempFolder folder;
  std::vector<std::string> reports;
  const auto report = [&reports](const std::string& text) { reports.push_back(text); };
  {
    KeptHighScores kept(folder.path(), "", report, kToday);
    EXPECT_EQ(kept.tables, HighScoreTables::Defaults());
    kept.tables.Submit(1, "Ana", 2000);
  }
  {
    // A second screen opened while the first is up sees the file, not the first one's changes;
    // the one closed last writes last.
    KeptHighScores outer(folder.path(), "", report, kToday);
    KeptHighScores inner(folder.path(), "", report, kToday);
    outer.tables.Submit(0, "Bo", 5000);
    EXPECT_EQ(inner.tables.modes[1].today, (ScoreEntry{"Ana", 2000}));
    EXPECT_EQ(inner.tables.modes[0].today, ScoreEntry{});
  }
  KeptHighScores later(folder.path(), "", report, kToday + 1);
  EXPECT_EQ(later.tables.modes[0].allTime[0], (ScoreEntry{"Bo", 5000}));
  EXPECT_EQ(later.tables.modes[0].today, ScoreEntry{});
  EXPECT_TRUE(reports.empty());
}

TEST(KeptHighScores, FailedWriteIsReportedNamingTheSupportAddress) {
  TempFolder folder;
  std::ofstream(folder / "plain") << "x";
  std::vector<std::string> reports;
  const auto report = [&reports](const std::string& t) { reports.push_back(t); };
  { KeptHighScores kept(folder / "plain", "help@maker.example", report, kToday); }
  { KeptHighScores kept(folder / "plain", "", report, kToday); }
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], "Failed to create high score file!\nPlease report this problem to help@maker.example");
  EXPECT_EQ(reports[1], "Failed to create high score file!\nPlease report this problem");
}

}  // namespace
}  // namespace winqor
