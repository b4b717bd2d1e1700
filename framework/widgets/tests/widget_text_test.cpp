#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget.h"
#include "test_font.h"

namespace {

using Vexa::Color;
using Vexa::Graphics;
using Vexa::Rect;

class TextWidget : public Vexa::Widget {};

struct TextFixture : ::testing::Test {
  TextFixture() {
    canvas.Create(200, 100);
    g = Graphics(&canvas);  // after the canvas has its size, so the clip covers it
    g.SetFont(&font);
    widget.Resize(0, 0, 120, 40);
  }
  Vexa::MemoryImage canvas;
  Graphics g{&canvas};
  TestFont font;
  TextWidget widget;
  std::vector<DrawnText>& drawn() { return *font.drawn; }
};

TEST_F(TextFixture, ColorCodesChangeTheColourAndCaretsEscape) {
  struct Case {
    std::string text;
    std::vector<std::string> runs;
    int width;
  } cases[] = {
      {"^FF0000^red", {"red"}, 18},
      {"^ff0000^red", {"red"}, 18},
      {"a^^bcdefghij", {"a^bcdefghij"}, 66},  // eight or more follow the first caret: one caret
      {"a^^b", {"a^^b"}, 24},                 // short text: both carets stay
      {"x^1234", {"x^1234"}, 36},             // fewer than eight after the caret
      {"ab^00FF00!cd", {"ab", "cd"}, 24},     // the closing character can be anything
  };
  for (const auto& c : cases) {
    drawn().clear();
    g.SetColor(Color(1, 2, 3));
    EXPECT_EQ(widget.DrawColorCodedText(&g, c.text, 0, 0, 100, -1, false), c.width) << c.text;
    EXPECT_TRUE(drawn().empty()) << "measuring draws nothing";
    EXPECT_EQ(g.GetColor(), Color(1, 2, 3)) << "measuring changes no colour";
    EXPECT_EQ(widget.DrawColorCodedText(&g, c.text, 0, 0, 100, -1, true), c.width) << c.text;
    std::vector<std::string> runs;
    for (const auto& d : drawn()) runs.push_back(d.text);
    EXPECT_EQ(runs, c.runs) << c.text;
  }
  drawn().clear();
  widget.DrawColorCodedText(&g, "^FF0000^red", 0, 0, 100, -1, true);
  EXPECT_EQ(drawn().back().color, Color(255, 0, 0));
  EXPECT_EQ(g.GetColor(), Color(255, 0, 0)) << "the last code's colour stays";
}

TEST_F(TextFixture, JustificationMovesTheText) {
  widget.DrawColorCodedText(&g, "abcd", 10, 5, 100, 0, true);   // 24 wide, centred in 100
  widget.DrawColorCodedText(&g, "abcd", 10, 5, 100, 1, true);   // right
  widget.DrawColorCodedText(&g, "abcd", 10, 5, 100, -1, true);  // left
  ASSERT_EQ(drawn().size(), 3u);
  EXPECT_EQ(drawn()[0].x, 10 + 38);
  EXPECT_EQ(drawn()[1].x, 10 + 76);
  EXPECT_EQ(drawn()[2].x, 10);
}

TEST_F(TextFixture, WrappingBreaksAtWordsAndNewlines) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> drawnLines;  // empty lines draw nothing but take their place
    int lineCount;
  } cases[] = {
      {"hello world", 40, {"hello", "world"}, 2},
      {"hello world", 200, {"hello world"}, 1},
      {"one\ntwo", 200, {"one", "two"}, 2},
      {"one\n\ntwo", 200, {"one", "two"}, 3},
      {"enormousword x", 30, {"enormousword", "x"}, 2},
  };
  for (const auto& c : cases) {
    drawn().clear();
    int height = widget.DrawWrappedText(&g, Rect(0, 0, c.width, 0), c.text, -1, -1);
    std::vector<std::string> lines;
    for (const auto& d : drawn()) lines.push_back(d.text);
    EXPECT_EQ(lines, c.drawnLines) << c.text;
    EXPECT_EQ(drawn().back().y, 10 + (c.lineCount - 1) * 14) << c.text;
    EXPECT_EQ(height, 10 + (c.lineCount - 1) * 14 + 4) << c.text;
    EXPECT_EQ(widget.MeasureWrappedText(&g, c.width, c.text, -1), height) << c.text;
  }
}

TEST_F(TextFixture, CentredShadowAndDigits) {
  widget.DrawCenteredTextShadow(&g, 20, "ab", Color(255, 255, 255), Color(0, 0, 0));
  ASSERT_EQ(drawn().size(), 2u);
  EXPECT_EQ(drawn()[0].x, (120 - 12) / 2 + 1);
  EXPECT_EQ(drawn()[0].y, 22);
  EXPECT_EQ(drawn()[0].color, Color(0, 0, 0));
  EXPECT_EQ(drawn()[1].x, (120 - 12) / 2);
  EXPECT_EQ(g.GetColor(), Color(255, 255, 255));

  for (auto [n, digits] : {std::pair{0, 1}, {9, 1}, {10, 2}, {1050, 4}, {-5, 1}, {2147483647, 10}})
    EXPECT_EQ(widget.CountDecimalDigits(n), digits) << n;

  // A strip of ten digits, each 3 pixels wide and coloured by its value.
  Vexa::MemoryImage strip;
  strip.Create(30, 2);
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 2; ++y) strip.GetPixelBuffer()[y * 30 + x] = 0xFF000000u | static_cast<uint32_t>(x / 3 + 1);
  strip.InvalidateCaches();
  EXPECT_EQ(widget.BlitDigits(&g, 1050, 5, 7, &strip, 1), 4);
  const uint32_t* px = canvas.GetPixelBuffer();
  for (int k = 0; k < 4; ++k) {
    const int digit = "1050"[k] - '0';
    for (int dx = 0; dx < 3; ++dx) EXPECT_EQ(px[7 * 200 + 5 + k * 4 + dx] & 0xFF, static_cast<uint32_t>(digit + 1));
  }
  EXPECT_EQ(px[7 * 200 + 5 + 3] & 0xFF, 0u) << "the spacing stays empty";
  EXPECT_EQ(widget.BlitDigits(&g, 0, 0, 50, &strip, 0), 1);
}

}  // namespace
