#include "framework/net/advertisement.h"
#include "framework/net/update_answer.h"

#include <gtest/gtest.h>

namespace {

using Vexa::AdEntry;

TEST(AdEntry, ParsesSectionsAndKeepsKnownShownState) {
  std::vector<AdEntry> previous;
  AdEntry entry;
  ASSERT_TRUE(Vexa::ParseAdEntryLine("468 60 7 | a.html img/x.gif", previous, entry));
  EXPECT_EQ(entry.width, 468);
  EXPECT_EQ(entry.height, 60);
  EXPECT_EQ(entry.files, (std::vector<std::string>{"a.html", "img/x.gif"}));
  EXPECT_TRUE(entry.unshown) << "new pages start unshown";

  entry.unshown = false;
  previous.push_back(entry);
  AdEntry again;
  ASSERT_TRUE(Vexa::ParseAdEntryLine("468 60 | a.html img/x.gif", previous, again));
  EXPECT_FALSE(again.unshown) << "a page already shown stays shown";
  EXPECT_EQ(Vexa::FormatAdEntry(again), "468 60 | a.html img/x.gif | 0\r\n");

  AdEntry flagged;
  ASSERT_TRUE(Vexa::ParseAdEntryLine("1 2 | b.html | 1", previous, flagged));
  EXPECT_TRUE(flagged.unshown);
  ASSERT_TRUE(Vexa::ParseAdEntryLine("1 2 | b.html | 0", {}, flagged));
  EXPECT_FALSE(flagged.unshown);
}

TEST(AdEntry, RefusesUnsafeFileNames) {
  AdEntry entry;
  for (const char* line : {"1 1 | ../evil.html", "1 1 | /etc/passwd", "1 1 | a.html ./x", "1 1 | c:\\x.html",
                           "1 1 | a\\b.html", "1 1 | img/../../x", "1 1 | a\x01.html"})
    EXPECT_FALSE(Vexa::ParseAdEntryLine(line, {}, entry)) << line;
}

TEST(UpdateAnswer, ValidAndRefusedAnswers) {
  Vexa::UpdateAnswer answer;
  ASSERT_TRUE(Vexa::ParseUpdateAnswer("1 \r\n", answer));
  EXPECT_TRUE(answer.upToDate);
  EXPECT_TRUE(answer.updateURL.empty());

  ASSERT_TRUE(Vexa::ParseUpdateAnswer("0\r\n\r\nhttp://h/get.html  \n468 60 | a.html\n", answer));
  EXPECT_FALSE(answer.upToDate);
  EXPECT_EQ(answer.updateURL, "http://h/get.html");
  EXPECT_EQ(answer.adLines, std::vector<std::string>{"468 60 | a.html"});

  for (const char* bad : {"", "<html><body>Welcome</body></html>", "1x", "0", "0\njavascript:alert(1)",
                          "1\nfile:///etc/passwd", "99999999999\n"})
    EXPECT_FALSE(Vexa::ParseUpdateAnswer(bad, answer)) << bad;
}

}  // namespace
