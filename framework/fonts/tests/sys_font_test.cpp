#include "framework/fonts/sys_font.h"

#include <gtest/gtest.h>

#include "framework/graphics/dd_image.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/surface.h"

namespace {

using Vexa::SysFont;

TEST(SysFont, MetricsFollowThePointSizeAt96Dpi) {
  SysFont twelve(nullptr, "Arial", 12);
  SysFont twentyFour(nullptr, "Arial", 24);
  ASSERT_TRUE(twelve.IsOpen());
  // 12 points at 96 dpi are 16 pixels to the em; the face's line is a little more.
  EXPECT_GE(twelve.GetAscent(), 13);
  EXPECT_LE(twelve.GetAscent(), 16);
  EXPECT_GE(twelve.GetHeight(), 16);
  EXPECT_LE(twelve.GetHeight(), 20);
  EXPECT_EQ(twelve.GetDescent(), twelve.GetHeight() - twelve.GetAscent());
  EXPECT_NEAR(twentyFour.GetHeight(), 2 * twelve.GetHeight(), 2);

  EXPECT_EQ(twelve.MeasureWidth(""), 0);
  EXPECT_GT(twelve.MeasureWidth("WWW"), twelve.MeasureWidth("iii"));
  EXPECT_GT(twelve.MeasureWidth("\xE9\xFC"), 0);  // Windows-1252 letters
  EXPECT_NEAR(twentyFour.MeasureWidth("Hello"), 2 * twelve.MeasureWidth("Hello"), 3);
  SysFont bold(nullptr, "Arial", 12, true);
  EXPECT_GT(bold.MeasureWidth("Hello world"), twelve.MeasureWidth("Hello world"));

  SysFont copy(twelve);
  EXPECT_EQ(copy.GetAscent(), twelve.GetAscent());
  EXPECT_EQ(copy.MeasureWidth("Hello"), twelve.MeasureWidth("Hello"));
  auto duplicate = bold.Duplicate();
  EXPECT_EQ(duplicate->MeasureWidth("Hello world"), bold.MeasureWidth("Hello world"));

  SysFont none(nullptr, "Arial", 0);
  EXPECT_EQ(none.GetHeight(), 0);
  EXPECT_EQ(none.MeasureWidth("Hello"), 0);
}

// The bounding box of the pixels that are not black.
Vexa::Rect Inked(const Vexa::Surface& s) {
  int left = s.Width(), top = s.Height(), right = -1, bottom = -1;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.PixelAt(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? Vexa::Rect() : Vexa::Rect(left, top, right - left + 1, bottom - top + 1);
}

TEST(SysFont, DrawsOnTheSurfaceOnly) {
  SysFont font(nullptr, "SansSerif", 14, false, false, true);
  ASSERT_TRUE(font.IsOpen());
  for (const auto& format : {Vexa::PixelFormat::Xrgb8888(), Vexa::PixelFormat::Rgb565()}) {
    Vexa::DDImage screen(nullptr);
    screen.SetSurface(Vexa::Surface::Create(200, 60, format));
    Vexa::Graphics g(&screen);
    g.Translate(5, 0);
    font.DrawString(g, 10, 30, "Hello", Vexa::Color(255, 255, 255, 0), g.GetClipRect());
    Vexa::Rect ink = Inked(*screen.GetSurface());
    // The top-left corner lies at (x + 5, baseline - ascent + 1); the underline runs below the baseline.
    EXPECT_GE(ink.x, 15) << format.bitsPerPixel;
    EXPECT_LE(ink.x, 17) << format.bitsPerPixel;
    EXPECT_GE(ink.y, 30 - font.GetAscent() + 1) << format.bitsPerPixel;
    EXPECT_LE(ink.y, 30 - font.GetAscent() + 5) << format.bitsPerPixel;
    EXPECT_GT(ink.y + ink.height, 30) << format.bitsPerPixel;
    EXPECT_LE(ink.y + ink.height, 30 - font.GetAscent() + 1 + font.GetHeight()) << format.bitsPerPixel;
    EXPECT_NEAR(ink.width, font.MeasureWidth("Hello"), 2) << format.bitsPerPixel;
    // Full-coverage pixels take the colour's red, green and blue whatever its alpha.
    bool white = false;
    for (int y = ink.y; y < ink.y + ink.height; ++y) {
      for (int x = ink.x; x < ink.x + ink.width; ++x) white |= screen.GetSurface()->PixelAt(x, y) == format.ColorMask();
    }
    EXPECT_TRUE(white) << format.bitsPerPixel;
  }

  // The clip cuts the text; a destination without a surface gets nothing.
  Vexa::DDImage clipped(nullptr);
  clipped.SetSurface(Vexa::Surface::Create(200, 60, Vexa::PixelFormat::Xrgb8888()));
  Vexa::Graphics g(&clipped);
  font.DrawString(g, 10, 30, "Hello", Vexa::Color(255, 0, 0), Vexa::Rect(0, 0, 20, 60));
  Vexa::Rect ink = Inked(*clipped.GetSurface());
  EXPECT_FALSE(ink.IsEmpty());
  EXPECT_LE(ink.x + ink.width, 20);

  Vexa::MemoryImage memory;
  memory.Create(100, 40);
  Vexa::Graphics onMemory(&memory);
  font.DrawString(onMemory, 10, 30, "Hello", Vexa::Color(255, 0, 0), onMemory.GetClipRect());
  for (int i = 0; i < 100 * 40; ++i) ASSERT_EQ(memory.GetPixelBuffer()[i], 0u);

  Vexa::DDImage withoutSurface(nullptr);
  withoutSurface.Create(100, 40);
  Vexa::Graphics onPlain(&withoutSurface);
  font.DrawString(onPlain, 10, 30, "Hello", Vexa::Color(255, 0, 0), onPlain.GetClipRect());
  EXPECT_FALSE(withoutSurface.HasSurface());
  for (int i = 0; i < 100 * 40; ++i) ASSERT_EQ(withoutSurface.GetPixelBuffer()[i], 0u);
}

}  // namespace
