#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

using platform::CodePage;

TEST(CodePage, ConvertsBothWays) {
  struct Case {
    CodePage cp;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {CodePage::Cp1251, "\xcf\xf0\xe8\xe2\xe5\xf2", "Привет"},
      {CodePage::Cp1252, "Caf\xe9 \x80", "Café €"},
      {CodePage::Cp1250, "\x8a\x9a", "Šš"},
      {CodePage::Cp1252, "plain", "plain"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ToUtf8(c.bytes, c.cp), c.utf8);
    EXPECT_EQ(platform::FromUtf8(c.utf8, c.cp), c.bytes);
  }
}

TEST(CodePage, UnmappableAndInvalidInputIsReplaced) {
  EXPECT_EQ(platform::FromUtf8("a\xe4\xb8\xad" "b", CodePage::Cp1252), "a?b");  // a CJK character
  EXPECT_EQ(platform::FromUtf8("a\xff" "b", CodePage::Cp1251), "a?b");           // not UTF-8
  EXPECT_EQ(platform::FromUtf8("a\xc3", CodePage::Cp1252), "a?");                // cut sequence
  EXPECT_EQ(platform::ToUtf8("\x98", CodePage::Cp1251), "\xEF\xBF\xBD");          // undefined in 1251
}

}  // namespace
