#include "framework/graphics/graphics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/graphics/memory_image.h"

namespace Vexa {
namespace {

// Records what reaches the image's slots.
class RecordingImage : public Image {
 public:
  RecordingImage(int w, int h) {
    width_ = w;
    height_ = h;
  }
  struct Composite {
    int x, y;
    Rect source;
    Color color;
    int mode;
  };
  void FillRect(const Rect& r, const Color&, int) override { fills.push_back(r); }
  void DrawLine(double x1, double y1, double x2, double y2, const Color&, int) override {
    lines.push_back({x1, y1, x2, y2});
  }
  void CompositeFrom(Image&, int x, int y, const Rect& s, const Color& c, int mode) override {
    composites.push_back({x, y, s, c, mode});
  }
  void CompositeScaled(Image&, const Rect& d, const DoubleRect& s, const Color&, int) override {
    scaledDest.push_back(d);
    scaledSource.push_back(s);
  }
  std::vector<Rect> fills;
  std::vector<std::vector<double>> lines;
  std::vector<Composite> composites;
  std::vector<Rect> scaledDest;
  std::vector<DoubleRect> scaledSource;
};

class SizedImage : public Image {
 public:
  SizedImage(int w, int h) {
    width_ = w;
    height_ = h;
  }
};

TEST(GraphicsTest, StartsWithTheWholeImageAndNarrows) {
  RecordingImage screen(640, 480);
  Graphics g(&screen);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 640, 480));
  EXPECT_EQ(g.GetColor(), Color::Black);
  g.Translate(100, 50);
  g.NarrowClip(0, 0, 20, 10);
  EXPECT_EQ(g.GetClipRect(), Rect(100, 50, 20, 10));
  Graphics none(nullptr);  // stands for an empty image
  none.SetColor(Color::White);
  none.FillRect(0, 0, 10, 10);
  EXPECT_EQ(none.GetClipRect(), Rect());
}

TEST(GraphicsTest, FillOfAlphaZeroDoesNothingInEitherMode) {
  RecordingImage screen(100, 100);
  Graphics g(&screen);
  g.SetColor(Color(255, 255, 255, 0));
  g.FillRect(0, 0, 10, 10);
  g.SetBlendMode(BLENDMODE_ADDITIVE);
  g.FillRect(0, 0, 10, 10);
  g.DrawRect(0, 0, 10, 10);
  EXPECT_TRUE(screen.fills.empty());
  g.SetColor(Color::White);
  g.Translate(5, 5);
  g.FillRect(-10, -10, 20, 20);
  EXPECT_THAT(screen.fills, ::testing::ElementsAre(Rect(0, 0, 15, 15)));
}

TEST(GraphicsTest, DrawRectKeepsOnlyTheSidesThatSurviveClipping) {
  struct Case {
    Rect clip;
    std::vector<Rect> sides;
  };
  const Case cases[] = {
      {{0, 0, 100, 100}, {{0, 0, 1, 11}, {0, 0, 11, 1}, {10, 0, 1, 11}, {0, 10, 11, 1}}},
      {{5, 0, 100, 100}, {{5, 0, 6, 1}, {10, 0, 1, 11}, {5, 10, 6, 1}}},
      {{50, 50, 10, 10}, {}},
  };
  for (const auto& c : cases) {
    RecordingImage screen(200, 200);
    Graphics g(&screen);
    g.NarrowClip(c.clip);
    g.SetColor(Color::White);
    g.DrawRect(0, 0, 10, 10);
    EXPECT_EQ(screen.fills, c.sides);
  }
}

TEST(GraphicsTest, ImageSourcesMustLieInsideTheImage) {
  SizedImage picture(20, 10);
  const Rect refused[] = {{0, 0, 21, 10}, {0, 0, 20, 11}, {-1, 0, 5, 5}, {0, -1, 5, 5}, {15, 0, 6, 5}};
  for (const Rect& source : refused) {
    RecordingImage screen(100, 100);
    Graphics g(&screen);
    g.DrawImageRect(&picture, 0, 0, source);
    EXPECT_TRUE(screen.composites.empty());
  }
  RecordingImage screen(100, 100);
  Graphics g(&screen);
  g.NarrowClip(5, 0, 100, 100);
  g.DrawImageRect(&picture, 0, 0, Rect(10, 2, 10, 8));
  ASSERT_EQ(screen.composites.size(), 1u);
  EXPECT_EQ(screen.composites[0].x, 5);
  EXPECT_EQ(screen.composites[0].source, Rect(15, 2, 5, 8));
}

TEST(GraphicsTest, DrawImageOutsideTheClipAndTinting) {
  SizedImage picture(20, 10);
  RecordingImage screen(100, 100);
  Graphics g(&screen);
  g.DrawImage(&picture, 100, 0);
  g.DrawImage(&picture, -20, 0);
  EXPECT_TRUE(screen.composites.empty());
  g.SetColor(Color(255, 0, 0));
  g.DrawImage(&picture, -5, -5);
  g.SetImageTinting(true);
  g.SetBlendMode(BLENDMODE_ADDITIVE);
  g.DrawImage(&picture, 0, 0);
  ASSERT_EQ(screen.composites.size(), 2u);
  EXPECT_EQ(screen.composites[0].source, Rect(5, 5, 15, 5));
  EXPECT_EQ(screen.composites[0].color, Color::White);  // untinted unless asked
  EXPECT_EQ(screen.composites[1].color, Color(255, 0, 0));
  EXPECT_EQ(screen.composites[1].mode, BLENDMODE_ADDITIVE);
}

TEST(GraphicsTest, NineGridPlacesCornersEdgesAndCentre) {
  SizedImage frame(30, 30);
  RecordingImage screen(200, 200);
  Graphics g(&screen);
  g.DrawNineGrid(Rect(0, 0, 100, 40), &frame);
  std::vector<int> topEdge, leftEdge;
  int corners = 0;
  for (const auto& c : screen.composites) {
    if (c.source == Rect(10, 0, 10, 10)) topEdge.push_back(c.x);
    if (c.source == Rect(0, 10, 10, 10)) leftEdge.push_back(c.y);
    if ((c.source.x == 0 || c.source.x == 20) && (c.source.y == 0 || c.source.y == 20)) {
      ++corners;
      EXPECT_TRUE((c.x == 0 || c.x == 90) && (c.y == 0 || c.y == 30));
    }
  }
  EXPECT_EQ(corners, 4);
  EXPECT_EQ(topEdge, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(leftEdge, (std::vector<int>{10, 20}));
}

TEST(GraphicsTest, NineGridOfTinyImagesDrawsNothing) {
  for (const auto& size : {std::pair{2, 30}, std::pair{30, 2}, std::pair{0, 0}}) {
    SizedImage tiny(size.first, size.second);
    RecordingImage screen(200, 200);
    Graphics g(&screen);
    g.DrawNineGrid(Rect(0, 0, 100, 40), &tiny);
    EXPECT_TRUE(screen.composites.empty());
  }
}

TEST(GraphicsTest, StretchedDrawHalfClippedOnTheLeft) {
  SizedImage picture(40, 20);
  for (int translation : {0, 37}) {
    RecordingImage screen(400, 400);
    Graphics g(&screen);
    g.Translate(translation, 0);
    g.NarrowClip(50, 0, 400, 400);
    g.DrawImageStretched(&picture, Rect(0, 0, 100, 50), Rect(0, 0, 40, 20));
    ASSERT_EQ(screen.scaledSource.size(), 1u);
    EXPECT_EQ(screen.scaledDest[0], Rect(50 + translation, 0, 50, 50));
    EXPECT_EQ(screen.scaledSource[0], DoubleRect(20, 0, 20, 20));
  }
  RecordingImage screen(400, 400);
  Graphics g(&screen);
  g.DrawImageStretched(&picture, Rect(0, 0, 0, 50), Rect(0, 0, 40, 20));
  g.DrawImageStretched(&picture, Rect(500, 0, 10, 10), Rect(0, 0, 40, 20));
  EXPECT_TRUE(screen.scaledSource.empty());
}

TEST(GraphicsTest, LinesAreClippedToTheClip) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<double> expected;  // empty: nothing drawn
  };
  const Case cases[] = {
      {10, 10, 20, 20, {10, 10, 20, 20}},
      {-10, 0, 10, 20, {0, 10, 10, 20}},
      {0, 50, 200, 50, {0, 50, 99, 50}},
      {-5, -5, -1, 50, {}},
      {50, -10, 50, 150, {50, 0, 50, 99}},
      {-10, 50, 50, -10, {0, 40, 40, 0}},
      {-50, 10, 10, -50, {}},  // passes the corner outside
  };
  for (const auto& c : cases) {
    RecordingImage screen(100, 100);
    Graphics g(&screen);
    g.DrawLine(c.x1, c.y1, c.x2, c.y2);
    if (c.expected.empty()) {
      EXPECT_TRUE(screen.lines.empty()) << c.x1 << "," << c.y1;
    } else {
      ASSERT_EQ(screen.lines.size(), 1u);
      EXPECT_EQ(screen.lines[0], c.expected) << c.x1 << "," << c.y1;
    }
  }
}

class CountingFont : public Font {
 public:
  CountingFont() { ascent_ = 20, height_ = 26; }
  int MeasureWidth(const std::string& text) const override { return 7 * static_cast<int>(text.size()); }
  void DrawString(Graphics& g, int x, int y, const std::string& text, const Color& color, const Rect& clip) const override {
    calls.push_back({x + g.GetTransX(), y + g.GetTransY(), text, color, clip});
  }
  std::unique_ptr<Font> Duplicate() const override { return std::make_unique<CountingFont>(*this); }
  struct Call {
    int x, y;
    std::string text;
    Color color;
    Rect clip;
  };
  mutable std::vector<Call> calls;
};

TEST(GraphicsTest, StringsGoToTheFontWithColourAndClip) {
  RecordingImage screen(100, 100);
  Graphics g(&screen);
  g.DrawString(0, 0, "nothing without a font");
  CountingFont font;
  g.SetFont(&font);
  g.SetColor(Color(1, 2, 3, 4));
  g.Translate(3, 4);
  g.DrawString(10, 30, "Hi");
  ASSERT_EQ(font.calls.size(), 1u);
  EXPECT_EQ(font.calls[0].x, 13);
  EXPECT_EQ(font.calls[0].y, 34);
  EXPECT_EQ(font.calls[0].color, Color(1, 2, 3, 4));
  EXPECT_EQ(font.calls[0].clip, Rect(0, 0, 100, 100));
  EXPECT_EQ(font.GetDescent(), 6);
  EXPECT_EQ(font.GlyphWidth('x'), 7);
}

TEST(GraphicsTest, DrawingIntoAMemoryImage) {
  MemoryImage image;
  image.Create(8, 8);
  std::unique_ptr<Graphics> g = image.CreateGraphics();
  g->SetColor(Color(255, 0, 0));
  g->FillRect(6, 6, 10, 10);
  std::unique_ptr<Graphics> copy = g->Clone();
  copy->DrawLine(0, 0, 7, 7);  // lines leave a plain memory image unchanged
  EXPECT_EQ(image.GetPixelBuffer()[7 * 8 + 7], 0xFF0000FFu);
  EXPECT_EQ(image.GetPixelBuffer()[0], 0u);
}

}  // namespace
}  // namespace Vexa
