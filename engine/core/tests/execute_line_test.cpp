#include <gtest/gtest.h>

#include "engine/core/execute_line.h"
#include "engine/core/structure.h"
#include "engine/util/errors.h"

namespace gp {
namespace {

void FillWords(TExecuteLine& line, int words) {
  // 4-word clicks, then 1-word posts for the rest.
  while (words >= 4) {
    line.PostClick(nullptr, nullptr, 0);
    words -= 4;
  }
  while (words-- > 0) line.PostEndLevel();
}

TEST(ExecuteLine, SoundPostsNeedRoomBelowTheCapacity) {
  struct Case {
    int used;
    bool stored;
  };
  // A 6-word sound post fits while used + 6 < 512.
  const Case cases[] = {{0, true}, {505, true}, {506, false}, {511, false}};
  for (const Case& c : cases) {
    TExecuteLine line;
    std::vector<std::string> log;
    line.SetLog([&](const std::string& name, const std::string& msg) { log.push_back(name + ": " + msg); });
    FillWords(line, c.used);
    ASSERT_EQ(line.WordsUsed(), c.used);
    line.PostSound(3, nullptr, 1, 0, 1, 10, 20);
    EXPECT_EQ(line.WordsUsed() == c.used + 6, c.stored) << c.used;
    EXPECT_EQ(log.size(), c.stored ? 0u : 1u) << c.used;
    EXPECT_EQ(line.DroppedPosts(), c.stored ? 0 : 1);
  }
}

TEST(ExecuteLine, AFullLineStillTakesEveryControlCommand) {
  TExecuteLine line;
  TGPStructure widget(nullptr, 0);
  while (true) {
    const int before = line.WordsUsed();
    line.PostSound(1, nullptr, 1, 0, 1, 0, 0);
    if (line.WordsUsed() == before) break;
  }
  const int full = line.WordsUsed();
  EXPECT_GE(full + 6, TExecuteLine::kCapacity);
  const int entries = line.EntryCount();
  line.PostEndLevel();
  line.PostNextLevel();
  line.PostClick(&widget, nullptr, 300);
  line.PostPress(&widget, nullptr, 2);
  line.PostHide(&widget);
  ASSERT_EQ(line.EntryCount(), entries + 5);
  EXPECT_EQ(line.Entry(entries + 2).a, 300 & 0xFF);  // the click value is a byte
  EXPECT_EQ(line.WordsUsed(), full + 1 + 1 + 4 + 4 + 2);
}

TEST(ExecuteLine, MasksSuppressPosts) {
  struct Case {
    uint16_t mask;
    int objectSound, numberedSound, endLevel, nextLevel, click, hide;
  };
  const Case cases[] = {
      {0x20, 0, 0, 1, 1, 1, 1}, {0x40, 1, 0, 1, 1, 1, 1}, {0x04, 1, 1, 0, 1, 1, 1},
      {0x08, 1, 1, 1, 0, 1, 1}, {0x80, 1, 1, 1, 1, 0, 1}, {0x100, 1, 1, 1, 1, 1, 0},
  };
  TGPStructure object(nullptr, 0);
  for (const Case& c : cases) {
    auto count = [&](auto post) {
      TExecuteLine line;
      line.SetMask(c.mask);
      post(line);
      return line.EntryCount();
    };
    EXPECT_EQ(count([&](TExecuteLine& l) { l.PostObjectSound(&object, &object, 1, 0, 1, 0, 0); }), c.objectSound);
    EXPECT_EQ(count([&](TExecuteLine& l) { l.PostSound(1, &object, 1, 0, 1, 0, 0); }), c.numberedSound);
    EXPECT_EQ(count([](TExecuteLine& l) { l.PostEndLevel(); }), c.endLevel);
    EXPECT_EQ(count([](TExecuteLine& l) { l.PostNextLevel(); }), c.nextLevel);
    EXPECT_EQ(count([&](TExecuteLine& l) { l.PostClick(&object, nullptr, 1); }) +
                  count([&](TExecuteLine& l) { l.PostPress(&object, nullptr, 1); }),
              2 * c.click);
    EXPECT_EQ(count([&](TExecuteLine& l) { l.PostHide(&object); }), c.hide);
  }
}

TEST(ExecuteLine, HalvesAreRangeChecked) {
  TExecuteLine line;
  EXPECT_THROW(line.PostSound(1, nullptr, 1, 0, 1, 40000, 0), ERangeError);
  EXPECT_THROW(line.PostSound(1, nullptr, 1, 0, 1, 0, -40000), ERangeError);
  EXPECT_EQ(line.EntryCount(), 0);
}

TEST(ExecuteLine, PostsDuringExecutionWaitForTheNextRun) {
  TExecuteLine line;
  line.PostEndLevel();
  ASSERT_TRUE(line.Begin());
  EXPECT_FALSE(line.Begin());
  line.Rewind();
  std::vector<uint16_t> ran;
  while (!line.AtEnd()) {
    TCommandEntry& e = line.Next();
    e.executed = true;
    ran.push_back(e.kind);
    // More than 256 words posted meanwhile all arrive.
    for (int i = 0; i < 100; ++i) line.PostClick(nullptr, nullptr, i);
    line.PostNextLevel();
  }
  line.Reset();
  line.EndExecution();
  EXPECT_EQ(ran, (std::vector<uint16_t>{kCmdEndLevel}));
  EXPECT_EQ(line.EntryCount(), 101);
  EXPECT_EQ(line.WordsUsed(), 401);
  EXPECT_EQ(line.Entry(100).kind, kCmdNextLevel);
  EXPECT_FALSE(line.Executing());
}

TEST(ExecuteLine, AnUnknownKindEndsReading) {
  TExecuteLine line;
  line.PostEndLevel();
  TCommandEntry odd;
  odd.kind = 5;
  line.PostEntry(odd);
  line.PostNextLevel();
  ASSERT_TRUE(line.Begin());
  line.Rewind();
  int read = 0;
  while (!line.AtEnd()) {
    line.Next().executed = true;
    ++read;
  }
  EXPECT_EQ(read, 2);  // the end-level entry and the odd one; the next-level entry is never read
  line.Reset();
  line.EndExecution();
  EXPECT_EQ(line.EntryCount(), 0);
}

}  // namespace
}  // namespace gp
