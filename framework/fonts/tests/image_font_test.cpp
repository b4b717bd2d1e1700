#include "framework/fonts/image_font.h"

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace {

using Vexa::ImageFont;
using Vexa::ParseImageFontDescription;

TEST(ImageFontDescription, Cases) {
  struct Glyph {
    unsigned char c;
    int x, width;
  };
  struct Case {
    const char* name;
    std::string text;
    int ascent;  // 17 when the file gives none
    std::vector<Glyph> glyphs;  // -1 x: a width without a glyph
  } cases[] = {
      {"two glyphs", "5 20 A 10 B 12", 20, {{' ', -1, 5}, {'A', 0, 10}, {'B', 10, 12}}},
      {"any whitespace", "5\n20\r\n\tA 10\nB\t12\n", 20, {{' ', -1, 5}, {'A', 0, 10}, {'B', 10, 12}}},
      {"a duplicate keeps its last place, x goes on", "3 9 A 4 B 5 A 6 C 1", 9,
       {{'A', 9, 6}, {'B', 4, 5}, {'C', 15, 1}}},
      {"bytes of 128 and above", "2 8 \xE9 7 \xFF 3", 8, {{0xE9, 0, 7}, {0xFF, 7, 3}}},
      {"empty file", "", 17, {{' ', -1, 0}}},
      {"space width only", "7", 17, {{' ', -1, 7}}},
      {"character without a width", "7 12 A 3 B", 12, {{'A', 0, 3}, {'B', -1, 0}}},
      {"unreadable width ends the list", "7 12 A x B 4", 12, {{'A', -1, 0}, {'B', -1, 0}}},
      {"negative width ends the list", "7 12 A -3 B 4", 12, {{'A', -1, 0}, {'B', -1, 0}}},
      {"overlong width ends the list", "7 12 A 2 B 99999999999 C 1", 12, {{'A', 0, 2}, {'B', -1, 0}, {'C', -1, 0}}},
      {"unreadable ascent", "7 big A 3", 17, {{' ', -1, 7}, {'A', -1, 0}}},
      {"negative space width", "-1 12 A 3", 17, {{' ', -1, 0}, {'A', -1, 0}}},
  };
  for (const auto& c : cases) {
    auto d = ParseImageFontDescription(c.text, 17);
    EXPECT_EQ(d.ascent, c.ascent) << c.name;
    for (const auto& g : c.glyphs) {
      EXPECT_EQ(d.glyphX[g.c], g.x) << c.name << " char " << int(g.c);
      EXPECT_EQ(d.glyphWidth[g.c], g.width) << c.name << " char " << int(g.c);
    }
  }
}

// A strip whose glyph columns are opaque white on transparent.
class ImageFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    strip.Create(40, 24);
    uint32_t* p = strip.GetPixelBuffer();
    for (int i = 0; i < 40 * 24; ++i) p[i] = 0xFFFFFFFFu;
    strip.InvalidateCaches();
  }
  std::string Describe(const std::string& text) {
    std::string path = folder / "font.txt";
    EXPECT_TRUE(platform::WriteFileAtomically(path, text));
    return path;
  }
  TempFolder folder;
  Vexa::MemoryImage strip;
};

TEST_F(ImageFontTest, MetricsAndMeasuring) {
  ImageFont font(&strip, Describe("5 20 A 10 B 12"));
  EXPECT_EQ(font.GetAscent(), 20);
  EXPECT_EQ(font.GetHeight(), 24);  // the strip's height
  EXPECT_EQ(font.GetDescent(), 4);
  EXPECT_EQ(font.MeasureWidth("AB A"), 37);
  EXPECT_EQ(font.GlyphWidth('B'), 12);
  EXPECT_EQ(font.MeasureWidth("ab a"), 37);  // only capitals described: lower case uses them
  EXPECT_EQ(font.MeasureWidth("A?\x80\xFF" "A"), 20);  // unknown characters add 0

  ImageFont lower(&strip, Describe("5 20 a 10 b 12"));
  EXPECT_EQ(lower.MeasureWidth("AB"), 22);
  EXPECT_EQ(lower.MapChar('A'), 'a');
  EXPECT_EQ(lower.MapChar('?'), '?');

  // A missing or unreadable file: no glyphs, ascent = height = the strip's height.
  ImageFont missing(&strip, folder / "none.txt");
  EXPECT_EQ(missing.GetAscent(), 24);
  EXPECT_EQ(missing.GetHeight(), 24);
  EXPECT_EQ(missing.MeasureWidth("AB A"), 0);

  // Backslashes and case in the name are resolved the way the games write them.
  Describe("1 2 Q 3");
  ImageFont resolved(&strip, folder.path() + "\\FONT.TXT");
  EXPECT_EQ(resolved.MeasureWidth("Q"), 3);
}

TEST_F(ImageFontTest, DrawingPlacesTintedGlyphsAtTheBaseline) {
  ImageFont font(&strip, Describe("5 20 A 10 B 12"));
  Vexa::MemoryImage screen;
  screen.Create(60, 40);
  Vexa::Graphics g(&screen);
  g.SetColor(Vexa::Color(255, 0, 0));
  g.SetImageTinting(false);
  g.Translate(2, 0);
  font.DrawString(g, 1, 30, "a b", Vexa::Color(0, 0, 255), Vexa::Rect(0, 0, 1, 1));
  EXPECT_FALSE(g.GetImageTinting());  // restored

  const uint32_t* p = screen.GetPixelBuffer();
  auto at = [&](int x, int y) { return p[y * 60 + x]; };
  // "a" at x 3..12, the space 13..17 (nothing), "b" at 18..29; glyph tops at 30 - 20 = 10.
  EXPECT_GE(at(3, 10) & 0xFF, 250u);  // in the graphics' colour (red), not the argument's (blue)
  EXPECT_EQ(at(3, 10) & 0xFFFF00, 0u);
  EXPECT_EQ(at(12, 33), at(3, 10));
  EXPECT_EQ(at(3, 9), 0u);
  EXPECT_EQ(at(2, 20), 0u);
  EXPECT_EQ(at(15, 20), 0u);
  EXPECT_NE(at(18, 20), 0u);
  EXPECT_NE(at(29, 20), 0u);
  EXPECT_EQ(at(30, 20), 0u);
}

TEST_F(ImageFontTest, CopiesAndOtherStrips) {
  ImageFont font(&strip, Describe("5 20 A 10 B 12"));
  Vexa::MemoryImage faded;
  faded.Create(40, 24);
  ImageFont copy(font, &faded);
  EXPECT_EQ(copy.GetImage(), &faded);
  EXPECT_EQ(copy.GetAscent(), 20);
  EXPECT_EQ(copy.MeasureWidth("AB"), 22);
  EXPECT_EQ(copy.GlyphX('B'), 10);
  auto duplicate = font.Duplicate();
  EXPECT_EQ(duplicate->MeasureWidth("AB A"), 37);
  EXPECT_EQ(static_cast<ImageFont&>(*duplicate).GetImage(), &strip);
}

}  // namespace
