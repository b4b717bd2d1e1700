#include "engine/util/format.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

struct FormatCase {
  const char* format;
  TFormatArgs args;
  const char* expected;
};

TEST(FormatTest, FormatsTheDirectivesTheArchivesUse) {
  const std::vector<FormatCase> cases = {
      {"%S%D", {std::string("TGPForm"), int64_t{3}}, "TGPForm3"},
      {"%S_%S", {std::string("Font"), std::string("RUSSIAN")}, "Font_RUSSIAN"},
      {"%S_%S_%S", {std::string("F"), std::string("ANSI"), std::string("FALSE")}, "F_ANSI_FALSE"},
      {"Level %D", {int64_t{7}}, "Level 7"},
      {"%d", {int64_t{-42}}, "-42"},
      {"%.4x", {int64_t{255}}, "00FF"},
      {"%x", {int64_t{-1}}, "FFFFFFFF"},
      {"%u", {int64_t{-1}}, "4294967295"},
      {"%0.2D", {int64_t{5}}, "05"},
      {"%.3d", {int64_t{-5}}, "-005"},
      {"%5d|%-5d|", {int64_t{12}, int64_t{34}}, "   12|34   |"},
      {"%*d", {int64_t{4}, int64_t{7}}, "   7"},
      {"%1:s %0:s", {std::string("a"), std::string("b")}, "b a"},
      {"%.2s", {std::string("abcdef")}, "ab"},
      {"100%%", {}, "100%"},
      {"%f", {1.5}, "1.50"},
      {"%.1f", {2.25}, "2.2"},
      {"%n", {1234567.0}, "1,234,567.00"},
      {"%e", {1234.5}, "1.23450000000000E+003"},
      {"%g", {0.5}, "0.5"},
      {"%g", {1e20}, "1E20"},
      {"plain text", {}, "plain text"},
      {"%S ver %S", {std::string("Glendrix"), std::string("1.0")}, "Glendrix ver 1.0"},
  };
  for (const FormatCase& c : cases) {
    const std::optional<std::string> text = TryFormat(c.format, c.args);
    ASSERT_TRUE(text.has_value()) << c.format;
    EXPECT_EQ(*text, c.expected) << c.format;
  }
}

TEST(FormatTest, RefusesFormatsThatDoNotFitTheirArguments) {
  const std::vector<std::pair<const char*, TFormatArgs>> cases = {
      {"%D", {}},                                    // no argument left
      {"%S%D", {std::string("only one")}},           // the second directive reads past the end
      {"%d", {std::string("text")}},                 // text for a number
      {"%s", {int64_t{1}}},                          // number for a text
      {"%f", {int64_t{1}}},                          // integer for a real
      {"%d", {1.5}},                                 // real for an integer
      {"%q", {int64_t{1}}},                          // unknown type
      {"value %", {int64_t{1}}},                     // directive cut off at the end
      {"%5", {int64_t{1}}},                          // no type after the width
      {"%3:d", {int64_t{1}}},                        // index past the arguments
      {"%99999999d", {int64_t{1}}},                  // width beyond the limit
      {"%.99999999d", {int64_t{1}}},                 // precision beyond the limit
      {"%*d", {std::string("x"), int64_t{1}}},       // width argument not a number
      {"%*d", {int64_t{-3}, int64_t{1}}},            // negative width argument
  };
  for (const auto& [format, args] : cases) {
    EXPECT_FALSE(TryFormat(format, args).has_value()) << format;
  }
  EXPECT_THROW(Format("%D", {}), EConvertError);
  try {
    Format("%D%D", {int64_t{1}});
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Format '%D%D' invalid or incompatible with argument");
  }
}

}  // namespace
}  // namespace gp
