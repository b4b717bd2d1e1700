// The high-score tables: ranking, insertion, suffixes, the day stamp and "hiscores.dat" byte for
// byte, with the damaged files the reader meets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "matchthree/savegame/le_bytes.h"
#include "matchthree/scores/high_scores.h"

namespace winqor {

// Readable entries in failure messages.
inline void PrintTo(const ScoreEntry& e, std::ostream* os) { *os << '"' << e.name << "\" " << e.score; }

namespace {

constexpr int32_t kToday = 125 * 366 + 40;
constexpr int kNormal = 0;
constexpr int kTimed = 1;

std::string Entry(std::string_view name, int32_t score, bool goodCheck = true, int declaredLength = -1) {
  LeWriter w;
  w.U16(static_cast<uint16_t>(declaredLength < 0 ? name.size() : declaredLength));
  w.Bytes(name);
  w.I32(score);
  w.U32(ScoreCheckValue(name, score) ^ (goodCheck ? 0u : 1u));
  return w.Take();
}
std::string Stamp(int32_t day) {
  LeWriter w;
  w.I32(day);
  return w.Take();
}
// One mode: a stamp, today's best and five places named after `prefix`.
std::string Mode(int32_t day, const std::string& prefix, int32_t top = 5000) {
  std::string b = Stamp(day) + Entry(prefix + "-today", top + 1);
  for (int i = 0; i < kScorePlaces; ++i) b += Entry(prefix + std::to_string(i + 1), top - 100 * i);
  return b;
}

TEST(HighScoreBytes, DefaultTablesGive191BytesInTheirOrder) {
  const std::string b = EncodeHighScores(HighScoreTables::Defaults(), kToday);
  ASSERT_EQ(b.size(), 191u);
  LeReader r(b);
  EXPECT_EQ(r.I32(), kToday);
  EXPECT_EQ(r.U16(), 0);             // nobody's best today
  EXPECT_EQ(r.I32(), 0);
  EXPECT_EQ(r.U32(), ScoreCheckValue("", 0));
  EXPECT_EQ(r.U16(), 6);             // place 1 at offset 14
  EXPECT_EQ(r.Bytes(6), "Zadrin");
  EXPECT_EQ(r.I32(), 1000);
  EXPECT_EQ(r.U32(), ScoreCheckValue("Zadrin", 1000));
  EXPECT_EQ(r.offset(), 30u);
  LeReader timed(std::string_view(b).substr(94));  // mode 1 follows mode 0's 94 bytes
  EXPECT_EQ(timed.I32(), kToday);
  EXPECT_EQ(timed.U16(), 0);
  timed.Skip(8);
  EXPECT_EQ(timed.U16(), 8);
  EXPECT_EQ(timed.Bytes(8), "Merrowin");
  EXPECT_EQ(DecodeHighScores(b, kToday), HighScoreTables::Defaults());
}

TEST(HighScoreBytes, TablesComeBackAsWritten) {
  HighScoreTables t = HighScoreTables::Defaults();
  t.Submit(kNormal, "Ana", 1500);
  t.Submit(kTimed, "Bo", 850);
  t.Submit(kTimed, "Cy", -20);  // ranks nowhere, not above today's best either
  const HighScoreTables back = DecodeHighScores(EncodeHighScores(t, kToday), kToday);
  EXPECT_EQ(back, t);
  EXPECT_EQ(back.modes[kNormal].today, (ScoreEntry{"Ana", 1500}));
  EXPECT_EQ(back.modes[kTimed].allTime[2], (ScoreEntry{"Bo", 850}));
}

TEST(HighScoreBytes, CheckValueDependsOnEveryByte) {
  const uint32_t base = ScoreCheckValue("Ana", 1500);
  EXPECT_NE(ScoreCheckValue("Ana", 1501), base);
  EXPECT_NE(ScoreCheckValue("Anb", 1500), base);
  EXPECT_NE(ScoreCheckValue("Ana ", 1500), base);
  EXPECT_NE(ScoreCheckValue("", 0), ScoreCheckValue("", 256));
  EXPECT_EQ(ScoreCheckValue("Ana", 1500), base);
}

struct FileCase {
  const char* name;
  std::function<std::string()> bytes;
  std::function<void(const HighScoreTables&)> expect;
};

TEST(HighScoreBytes, DamagedFilesKeepWhatIsSoundAndDropTheRest) {
  const HighScoreTables defaults = HighScoreTables::Defaults();
  const std::string longName(300, 'L');
  const FileCase cases[] = {
      {"empty", [] { return std::string(); },
       [&](const HighScoreTables& t) { EXPECT_EQ(t, defaults); }},
      {"cut inside a name",
       [] { return (Mode(kToday, "n") + Mode(kToday, "t")).substr(0, 4 + 18 + 10 + 3); },
       [&](const HighScoreTables& t) {
         EXPECT_EQ(t.modes[kNormal].today, (ScoreEntry{"n-today", 5001}));
         EXPECT_EQ(t.modes[kNormal].allTime[0], (ScoreEntry{"n1", 5000}));
         EXPECT_EQ(t.modes[kNormal].allTime[1], defaults.modes[kNormal].allTime[1]);
         EXPECT_EQ(t.modes[kTimed], defaults.modes[kTimed]);
       }},
      {"a name length of 0xFFFF with all its bytes",
       [] {
         std::string b = Stamp(kToday) + Entry(std::string(0xFFFF, 'x'), 4000);
         for (int i = 0; i < kScorePlaces; ++i) b += Entry("p" + std::to_string(i + 1), 900 - i);
         return b + Mode(kToday, "t");
       },
       [&](const HighScoreTables& t) {
         EXPECT_EQ(t.modes[kNormal].today, (ScoreEntry{std::string(255, 'x'), 4000}));
         EXPECT_EQ(t.modes[kNormal].allTime[4], (ScoreEntry{"p5", 896}));
         EXPECT_EQ(t.modes[kTimed].allTime[0], (ScoreEntry{"t1", 5000}));  // still in step
       }},
      {"a name length of 0xFFFF with few bytes after it",
       [] { return Stamp(kToday) + Entry("short", 4000, true, 0xFFFF) + Mode(kToday, "t"); },
       [&](const HighScoreTables& t) { EXPECT_EQ(t, defaults); }},
      {"a name of 300 bytes",
       [&] {
         std::string b = Stamp(kToday) + Entry("", 0) + Entry(longName, 7000);
         for (int i = 1; i < kScorePlaces; ++i) b += Entry("p", 10);
         return b + Mode(kToday, "t");
       },
       [&](const HighScoreTables& t) {
         EXPECT_EQ(t.modes[kNormal].allTime[0], (ScoreEntry{std::string(255, 'L'), 7000}));
         EXPECT_EQ(t.modes[kTimed].today.name, "t-today");
       }},
      {"a tampered all-time entry",
       [] {
         std::string b = Stamp(kToday) + Entry("", 0) + Entry("Cheat", 99999, false);
         for (int i = 1; i < kScorePlaces; ++i) b += Entry("p", 10);
         return b + Mode(kToday, "t");
       },
       [&](const HighScoreTables& t) {
         EXPECT_EQ(t.modes[kNormal].allTime[0], (ScoreEntry{"Cheat", 99999 % 256}));
         EXPECT_EQ(t.modes[kNormal].allTime[1], (ScoreEntry{"p", 10}));
       }},
      {"a tampered negative entry keeps the remainder's sign",
       [] {
         std::string b = Stamp(kToday) + Entry("", 0) + Entry("Neg", -1000, false);
         for (int i = 1; i < kScorePlaces; ++i) b += Entry("p", 10);
         return b + Mode(kToday, "t");
       },
       [&](const HighScoreTables& t) { EXPECT_EQ(t.modes[kNormal].allTime[0].score, -1000 % 256); }},
      {"a tampered best of the day",
       [] {
         std::string b = Stamp(kToday) + Entry("Cheat", 99999, false);
         for (int i = 0; i < kScorePlaces; ++i) b += Entry("p", 10);
         return b + Mode(kToday, "t");
       },
       [&](const HighScoreTables& t) {
         EXPECT_EQ(t.modes[kNormal].today, ScoreEntry{});
         EXPECT_EQ(t.modes[kTimed].today.name, "t-today");
       }},
      {"yesterday's daily table",
       [] { return Mode(kToday - 1, "n") + Mode(kToday - 1, "t"); },
       [&](const HighScoreTables& t) {
         EXPECT_EQ(t.modes[kNormal].today, ScoreEntry{});
         EXPECT_EQ(t.modes[kTimed].today, ScoreEntry{});
         EXPECT_EQ(t.modes[kNormal].allTime[0], (ScoreEntry{"n1", 5000}));
         EXPECT_EQ(t.modes[kTimed].allTime[4], (ScoreEntry{"t5", 4600}));
       }},
      {"bytes after the tables",
       [] { return Mode(kToday, "n") + Mode(kToday, "t") + "junk"; },
       [&](const HighScoreTables& t) { EXPECT_EQ(t.modes[kTimed].allTime[4], (ScoreEntry{"t5", 4600})); }},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.expect(DecodeHighScores(c.bytes(), kToday));
  }
}

TEST(HighScoreTables, RankFor) {
  const HighScoreTables t = HighScoreTables::Defaults();  // 1000 900 800 700 600
  struct Case {
    int32_t score;
    int rank;
  };
  const Case cases[] = {{600, 0}, {601, 5}, {700, 5}, {701, 4}, {850, 3}, {999, 2},
                        {1000, 2}, {1001, 1}, {0, 0}, {-5, 0}, {2000000000, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(t.RankFor(kNormal, c.score), c.rank) << c.score;
    EXPECT_EQ(t.RankFor(kTimed, c.score), c.rank) << c.score;
  }
}

TEST(HighScoreTables, Submit) {
  struct Case {
    const char* what;
    std::string name;
    int32_t score;
    ScoreEntry today;
    std::array<int32_t, kScorePlaces> places;
    int newPlace;  // 0 when the name enters no place
  };
  const Case cases[] = {
      {"place 2 moves the rest down", "Ana", 950, {"Ana", 950}, {1000, 950, 900, 800, 700}, 2},
      {"a tie with place 1 goes below it", "Ana", 1000, {"Ana", 1000}, {1000, 1000, 900, 800, 700}, 2},
      {"a new top score", "Ana", 1001, {"Ana", 1001}, {1001, 1000, 900, 800, 700}, 1},
      {"one point above place 5", "Ana", 601, {"Ana", 601}, {1000, 900, 800, 700, 601}, 5},
      {"today's best only", "Ana", 600, {"Ana", 600}, {1000, 900, 800, 700, 600}, 0},
      {"an empty name changes nothing", "", 5000, {}, {1000, 900, 800, 700, 600}, 0},
      {"a score of 0 is nobody's best", "Ana", 0, {}, {1000, 900, 800, 700, 600}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HighScoreTables t = HighScoreTables::Defaults();
    t.Submit(kTimed, c.name, c.score);
    EXPECT_EQ(t.modes[kTimed].today, c.today);
    for (int i = 0; i < kScorePlaces; ++i) EXPECT_EQ(t.modes[kTimed].allTime[i].score, c.places[i]);
    if (c.newPlace > 0) {
      EXPECT_EQ(t.modes[kTimed].allTime[c.newPlace - 1].name, c.name);
    }
    EXPECT_EQ(t.modes[kNormal], HighScoreTables::Defaults().modes[kNormal]);  // the other mode stays
  }

  HighScoreTables t = HighScoreTables::Defaults();
  t.Submit(kNormal, "Ana", 950);
  t.Submit(kNormal, "Bo", 850);  // below today's best: only the table
  EXPECT_EQ(t.modes[kNormal].today, (ScoreEntry{"Ana", 950}));
  EXPECT_EQ(t.modes[kNormal].allTime[3], (ScoreEntry{"Bo", 850}));
  t.Submit(kNormal, std::string(400, 'z'), 5000);
  EXPECT_EQ(t.modes[kNormal].today.name.size(), kMaxScoreNameBytes);
  EXPECT_EQ(t.modes[kNormal].allTime[0].name.size(), kMaxScoreNameBytes);
}

TEST(HighScoreTables, OrdinalSuffix) {
  const std::pair<int, const char*> cases[] = {
      {1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {13, "th"},
      {21, "st"}, {22, "nd"}, {23, "rd"}, {111, "th"}, {0, "th"}, {101, "st"}};
  for (const auto& [n, suffix] : cases) EXPECT_STREQ(OrdinalSuffix(n), suffix) << n;
}

TEST(HighScoreTables, DayStampChangesEveryDay) {
  std::tm last{};
  last.tm_year = 124;
  last.tm_yday = 365;  // 31 December of a leap year
  std::tm first{};
  first.tm_year = 125;
  first.tm_yday = 0;
  EXPECT_EQ(DayStamp(last), 124 * 366 + 365);
  EXPECT_EQ(DayStamp(first), 125 * 366);
  EXPECT_LT(DayStamp(last), DayStamp(first));
  EXPECT_GT(TodayStamp(), 120 * 366);
}

}  // namespace
}  // namespace winqor
