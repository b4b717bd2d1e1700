#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "wintools/carvotools.h"

TEST(PackMessage, RefusesNullPointersAndWritesNothing) {
  char buffer[16];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(PackMessage(nullptr, "%d", 1), 0);
  EXPECT_EQ(PackMessage(buffer, nullptr), 0);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(PackMessage(buffer, "%s-%03d", "ab", 7), 1);
  EXPECT_STREQ(buffer, "ab-007");
}

TEST(MessageOut, NeedsALiveIoWindowObject) {
  EXPECT_EQ(MessageOut("%s", "before"), 0);
  {
    CIOWnd wnd;
    EXPECT_EQ(MessageOut(nullptr), 0);
    // No window created: the text reaches nothing, and that still counts as sent.
    EXPECT_EQ(MessageOut("value %d", 42), 1);
    EXPECT_EQ(MessageOut("%s", std::string(9000, 'a').c_str()), 1);  // cut, not overrun
  }
  EXPECT_EQ(MessageOut("%s", "after"), 0);
}

TEST(CIOWnd, BuffersLiveAsLongAsAnyObjectOrCopy) {
  auto first = std::make_unique<CIOWnd>();
  auto copy = std::make_unique<CIOWnd>(*first);
  CIOWnd assigned;
  assigned = *copy;
  assigned = assigned;
  EXPECT_EQ(assigned.GetHandle(), nullptr);
  first.reset();
  EXPECT_EQ(MessageOut("copy alive"), 1);
  copy.reset();
  EXPECT_EQ(MessageOut("assigned alive"), 1);
  {
    CIOWnd nested(assigned);
    CIOWnd another;
  }
  EXPECT_EQ(MessageOut("still"), 1);
}

TEST(CIOWnd, LastObjectFreesTheBuffers) {
  {
    std::vector<CIOWnd> many(3);
    many.push_back(many.front());
    many.erase(many.begin());
  }
  EXPECT_EQ(MessageOut("gone"), 0);
  CIOWnd again;  // a new first object allocates them anew
  EXPECT_EQ(MessageOut("back"), 1);
}
