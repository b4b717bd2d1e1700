// Face names to installed font files through fontconfig.
#include "platform/font_files.h"

#include <gtest/gtest.h>

namespace {

TEST(FindFontFile, WindowsFacesMapToInstalledFonts) {
  struct Case {
    const char* face;
    bool bold, italic;
    const char* inPath;
    bool fileBold, fileItalic;
  } cases[] = {
      {"Arial", false, false, "LiberationSans-Regular", false, false},
      {"Arial", true, false, "LiberationSans-Bold", true, false},
      {"Arial", true, true, "LiberationSans-BoldItalic", true, true},
      {"Times New Roman", false, true, "LiberationSerif-Italic", false, true},
      {"SansSerif", false, false, "DejaVuSans", false, false},
      {"No Such Face", false, false, ".ttf", false, false},  // the default face
      {"", false, false, ".ttf", false, false},
  };
  for (const auto& c : cases) {
    auto file = platform::FindFontFile(c.face, c.bold, c.italic);
    ASSERT_TRUE(file) << c.face;
    EXPECT_NE(file->path.find(c.inPath), std::string::npos) << c.face << ": " << file->path;
    EXPECT_EQ(file->bold, c.fileBold) << c.face;
    EXPECT_EQ(file->italic, c.fileItalic) << c.face;
  }
}

}  // namespace
