#include "engine/util/text.h"

#include <gtest/gtest.h>

#include "engine/data/stream.h"
#include "engine/util/constants.h"
#include "engine/util/errors.h"

namespace gp {
namespace {

TEST(Text, PathsAndNames) {
  EXPECT_EQ(JoinPath("C:\\Game", "\\Resource\\"), "C:\\Game\\Resource\\");
  EXPECT_EQ(JoinPath("C:\\Game\\", "Resource"), "C:\\Game\\Resource");
  EXPECT_EQ(JoinPath("C:\\Game\\", "\\Resource"), "C:\\Game\\Resource");
  EXPECT_EQ(ExtractBaseName("C:\\Game\\ball.ss.bak"), "ball");
  EXPECT_EQ(ExtractBaseName("dir/file"), "file");
  std::string text = "Cursors.Arrow.x";
  EXPECT_EQ(SplitFirstDot(text), "Cursors");
  EXPECT_EQ(text, "Arrow.x");
  std::string plain = "Cursors";
  EXPECT_EQ(SplitFirstDot(plain), "Cursors");
  EXPECT_EQ(plain, "Cursors");
}

TEST(Text, ExtractParameter) {
  struct Case {
    const char* key;
    const char* text;
    const char* result;
  } cases[] = {{"IDClass=", "Obj(IDClass=12,X=3)", "12"},
               {"IDClass=", "Obj(IDClass=12)", "12"},
               {"IDClass=", "IDClass=12;rest", "12"},
               {"IDClass=", "IDClass=12", "12"},
               {"IDClass=", "none here", ""},
               {"X=", "X=1)Y=2,", "1)Y=2"}};
  for (const Case& c : cases) EXPECT_EQ(ExtractParameter(c.key, c.text), c.result) << c.text;
}

TEST(Text, CopyToNameBufferClipsAndTerminates) {
  char buffer[6];
  CopyToNameBuffer(buffer, "abcdefgh", 5);
  EXPECT_STREQ(buffer, "abcde");
  CopyToNameBuffer(buffer, "ab", 5);
  EXPECT_STREQ(buffer, "ab");
}

TEST(Text, UnscrambleIsSafeForShortTextsAndInvertsScramble) {
  EXPECT_EQ(UnscrambleString(""), "");
  EXPECT_EQ(UnscrambleString("x"), "x");
  for (const std::string& plain : {std::string("ab"), std::string("Hello, player!"), std::string("\x00\xff\x80 z", 5)}) {
    EXPECT_EQ(UnscrambleString(ScrambleString(plain)), plain);
  }
  // Two bytes: the first loses the last, then the second loses the changed first.
  EXPECT_EQ(UnscrambleString("\x05\x03"), std::string("\x02\x01"));
  EXPECT_EQ(UnscrambleString(std::string(61441, 'a')), "");
  EXPECT_EQ(UnscrambleString(std::string(61440, 'a')).size(), 61440u);
}

TEST(Text, ReadTextLineStopsAfterTwoBreakCharacters) {
  TMemoryStream s(std::string("abc\r\nrest\nmore\n\nlast"));
  EXPECT_EQ(ReadTextLine(s), "abc");
  EXPECT_EQ(s.Position(), 5);
  // A lone line feed does not end the line: the next break character does.
  EXPECT_EQ(ReadTextLine(s), "restmore");
  EXPECT_EQ(ReadTextLine(s), "last");
  EXPECT_EQ(ReadTextLine(s), "");
}

TEST(Text, SplitLinesAndCaseFolding) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(SameText("Strings", "STRINGS"));
  SetTextCodePage(platform::CodePage::Cp1251);
  EXPECT_TRUE(SameText("\xc0\xe1", "\xe0\xc1"));  // Cyrillic A, b in both cases
  SetTextCodePage(platform::CodePage::Cp1252);
  EXPECT_FALSE(SameText("ab", "abc"));
}

TEST(Errors, StrToIntAndListIndex) {
  EXPECT_EQ(StrToInt(" 12 "), 12);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt("$FF"), 255);
  for (const char* bad : {"", "1x", "99999999999", "-"}) {
    try {
      StrToInt(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("'") + bad + "' is not a valid integer value");
    }
  }
  try {
    CheckListIndex(5, 5);
    ADD_FAILURE();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (5)");
  }
}

}  // namespace
}  // namespace gp
