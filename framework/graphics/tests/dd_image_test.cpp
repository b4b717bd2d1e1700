#include "framework/graphics/dd_image.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/graphics/graphics.h"
#include "framework/graphics/span_kernels.h"
#include "framework/graphics/tests/dd_test_support.h"

namespace Vexa {
namespace {

constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFF0000FF, kClear = 0;

TEST(DDImageTest, ColourKeyAvoidsEveryVisibleColour) {
  for (const PixelFormat& format : kBothFormats) {
    FakeScreen screen(format);
    // Transparent pixels that are black beside opaque black ones.
    auto sprite = screen.Picture(3, 1, {kClear & 0x00000000, kBlack, kWhite});
    Surface* surface = sprite->GetSurface();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->ColorKey().has_value());
    const uint32_t key = *surface->ColorKey();
    EXPECT_NE(key, surface->PixelAt(1, 0));
    EXPECT_NE(key, surface->PixelAt(2, 0));
    EXPECT_EQ(surface->PixelAt(0, 0), key);

    Graphics g(screen.Screen());
    g.SetColor(Color(0, 0, 255));
    g.FillRect(0, 0, 64, 48);
    g.DrawImage(sprite.get(), 10, 10);
    EXPECT_EQ(screen.ScreenPixel(10, 10), screen.dd.MapColor(0xFFFF0000));  // the key is left out
    EXPECT_EQ(screen.ScreenPixel(11, 10), 0u);                            // opaque black stays visible
    EXPECT_EQ(screen.ScreenPixel(12, 10), screen.dd.MapColor(kWhite));
  }
}

TEST(DDImageTest, FirstTransparentColourIsTheKeyWhenFree) {
  FakeScreen screen(PixelFormat::Rgb565());
  auto sprite = screen.Picture(2, 1, {0x00FF00FF, kWhite});
  EXPECT_EQ(sprite->GetSurface()->ColorKey(), std::optional<uint32_t>(0xF81F));
  auto opaque = screen.Picture(1, 1, {kWhite});
  EXPECT_FALSE(opaque->GetSurface()->ColorKey().has_value());
}

TEST(DDImageTest, TranslucentPicturesBlendWithoutASurface) {
  for (const PixelFormat& format : kBothFormats) {
    FakeScreen screen(format);
    auto glow = screen.Picture(2, 1, {0x80FFFFFF, kClear});
    EXPECT_FALSE(glow->UploadToSurface());
    Graphics g(screen.Screen());
    g.SetColor(Color(0, 0, 0));
    g.FillRect(0, 0, 64, 48);
    g.DrawImage(glow.get(), 0, 0);
    EXPECT_FALSE(glow->HasSurface());
    const Color c(FormatToPacked(screen.ScreenPixel(0, 0), format));
    EXPECT_NEAR(c.red, 128, 5);
    EXPECT_NEAR(c.green, 128, 5);
    EXPECT_EQ(screen.ScreenPixel(1, 0), 0u);
  }
}

// A translucent picture wider than the narrow-picture path, with transparent ends, a long transparent
// gap and opaque runs, drawn whole, off every edge and in part, plain and tinted: every screen pixel is
// the reference blend of the picture's display value over what was there.
TEST(DDImageTest, TranslucentBlitsMatchTheReferenceWhereverClipped) {
  constexpr int kW = 120, kH = 5;
  std::vector<uint32_t> pixels(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool gap = x >= 20 && x < 20 + AlphaLayout::kMinGap + y, end = x < y || x >= kW - 2 * y;
      const uint32_t alpha = gap || end ? 0 : (x + y) % 3 == 0 ? 255 : static_cast<uint32_t>(x * 7 + y) % 256;
      pixels[y * kW + x] = alpha << 24 | static_cast<uint32_t>(x * 2 + y * 40) << 8 | static_cast<uint32_t>(255 - x);
    }
  const Rect whole(0, 0, kW, kH);
  const struct {
    int x, y;
    Rect source;
  } draws[] = {{3, 4, whole}, {-7, 2, whole}, {40, -2, whole}, {20, 45, whole}, {5, 10, Rect(9, 1, 90, 3)}};
  for (const PixelFormat& format : kBothFormats)
    for (const Color& colour : {Color::White, Color(255, 220, 80), Color(40, 255, 90, 128)})
      for (const auto& draw : draws) {
        FakeScreen screen(format, 128, 48);
        auto picture = screen.Picture(kW, kH, pixels);
        Graphics g(screen.Screen());
        for (int y = 0; y < 48; ++y) {
          g.SetColor(Color(y * 5, 255 - y * 5, y * 3));
          g.FillRect(0, y, 128, 1);
        }
        std::vector<uint32_t> before(128 * 48);
        for (int i = 0; i < 128 * 48; ++i) before[i] = screen.ScreenPixel(i % 128, i / 128);
        g.SetImageTinting(colour != Color::White);
        g.SetColor(colour);
        g.DrawImageRect(picture.get(), draw.x, draw.y, draw.source);
        const uint32_t* values = picture->GetDisplayFormatPixels(format);
        const Tint tint(colour);
        for (int y = 0; y < 48; ++y)
          for (int x = 0; x < 128; ++x) {
            const int sx = x - draw.x + draw.source.x, sy = y - draw.y + draw.source.y;
            uint32_t expected = before[y * 128 + x];
            if (draw.source.Contains(sx, sy)) {
              const uint32_t v = values[sy * kW + sx];
              WithChannels(format, [&](auto ch, auto pixel) {
                auto p = static_cast<decltype(pixel)>(expected);
                colour == Color::White ? BlendSpanT(&p, &v, 1, ch) : TintSpanT(&p, &v, 1, ch, tint);
                expected = p & format.ColorMask();
              });
            }
            ASSERT_EQ(screen.ScreenPixel(x, y), expected)
                << format.bitsPerPixel << "-bit, draw at " << draw.x << "," << draw.y << ", pixel " << x << "," << y;
          }
      }
}

TEST(DDImageTest, OpaqueTintIsAPlainBlitButAlpha254TakesTheTint) {
  for (const PixelFormat& format : kBothFormats) {
    FakeScreen screen(format);
    auto white = screen.Picture(1, 1, {kWhite});
    Graphics g(screen.Screen());
    g.SetImageTinting(true);
    g.SetColor(Color(255, 0, 0, 255));
    g.DrawImage(white.get(), 0, 0);
    EXPECT_EQ(screen.ScreenPixel(0, 0), screen.dd.MapColor(kWhite));
    g.SetColor(Color(255, 0, 0, 254));
    g.DrawImage(white.get(), 1, 0);
    const Color c(FormatToPacked(screen.ScreenPixel(1, 0), format));
    EXPECT_GT(c.red, 240);
    EXPECT_LT(c.green, 8);
    EXPECT_LT(c.blue, 8);
  }
}

TEST(DDImageTest, AdditiveDrawingSaturates) {
  for (const PixelFormat& format : kBothFormats) {
    FakeScreen screen(format);
    Graphics g(screen.Screen());
    g.SetColor(Color::White);
    g.FillRect(0, 0, 4, 4);
    g.SetBlendMode(BLENDMODE_ADDITIVE);
    g.FillRect(0, 0, 2, 2);
    EXPECT_EQ(screen.ScreenPixel(0, 0), screen.dd.MapColor(kWhite));

    g.SetColor(Color(0, 0, 0));
    g.SetBlendMode(BLENDMODE_NORMAL);
    g.FillRect(0, 0, 4, 4);
    g.SetBlendMode(BLENDMODE_ADDITIVE);
    g.SetColor(Color(100, 0, 0));
    g.FillRect(0, 0, 1, 1);
    g.FillRect(0, 0, 1, 1);
    const Color twice(FormatToPacked(screen.ScreenPixel(0, 0), format));
    EXPECT_NEAR(twice.red, 200, 8);
    // An additive image adds its non-black pixels only.
    auto spark = screen.Picture(2, 1, {0xFF000040, kBlack});
    g.SetColor(Color::White);
    g.DrawImage(spark.get(), 0, 0);
    g.DrawImage(spark.get(), 0, 0);
    EXPECT_EQ(screen.ScreenPixel(0, 0) & format.redMask, format.redMask);
    EXPECT_EQ(screen.ScreenPixel(1, 0), 0u);
  }
}

TEST(DDImageTest, CreatedImagesDrawInSoftware) {
  FakeScreen screen(PixelFormat::Xrgb8888());
  DDImage image(&screen.dd);
  image.Create(4, 4);
  Graphics g(&image);
  g.SetColor(Color(1, 2, 3));
  g.FillRect(0, 0, 2, 2);
  EXPECT_FALSE(image.HasSurface());
  EXPECT_EQ(image.GetPixelBuffer()[0], 0xFF030201u);
  EXPECT_EQ(image.GetPixelBuffer()[15], 0u);
}

TEST(DDImageTest, SteepLinePlotsOnePixelPerRow) {
  for (const PixelFormat& format : kBothFormats) {
    FakeScreen screen(format);
    Graphics g(screen.Screen());
    g.SetColor(Color::White);
    g.DrawLine(10, 10, 12, 40);
    int plotted = 0;
    std::set<int> rows;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x)
        if (screen.ScreenPixel(x, y)) {
          ++plotted;
          rows.insert(y);
        }
    EXPECT_EQ(plotted, 31);
    EXPECT_EQ(rows.size(), 31u);
    EXPECT_NE(screen.ScreenPixel(10, 10), 0u);
    EXPECT_NE(screen.ScreenPixel(12, 40), 0u);
  }
}

TEST(DDImageTest, LinesPlotOnePixelPerStepOfTheirMajorAxisInEitherDirection) {
  struct Case {
    double x1, y1, x2, y2;
    int pixels;
  };
  const Case cases[] = {{10, 10, 40, 12, 31}, {40, 12, 10, 10, 31}, {12, 40, 10, 10, 31}, {5, 30, 30, 5, 26}};
  for (const auto& c : cases) {
    FakeScreen screen(PixelFormat::Xrgb8888());
    screen.Screen()->DrawLine(c.x1, c.y1, c.x2, c.y2, Color::White, BLENDMODE_NORMAL);
    int plotted = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) plotted += screen.ScreenPixel(x, y) != 0;
    EXPECT_EQ(plotted, c.pixels) << c.x1 << "," << c.y1;
    EXPECT_NE(screen.ScreenPixel(static_cast<int>(c.x1), static_cast<int>(c.y1)), 0u);
    EXPECT_NE(screen.ScreenPixel(static_cast<int>(c.x2), static_cast<int>(c.y2)), 0u);
  }
}

TEST(DDImageTest, LinesStayInsideTheSurface) {
  FakeScreen screen(PixelFormat::Rgb565(), 8, 8);
  screen.Screen()->DrawLine(-20.5, -3, 40, 30.25, Color::White, BLENDMODE_NORMAL);
  screen.Screen()->DrawLine(7, -100, 7, 100, Color::White, BLENDMODE_ADDITIVE);
  EXPECT_NE(screen.ScreenPixel(7, 7), 0u);
}

TEST(DDImageTest, ReadBackAndReuploadNeverDarken) {
  for (const PixelFormat& format : kBothFormats) {
    FakeScreen screen(format);
    auto canvas = screen.Picture(3, 1, {kRed, 0xFF7F3F1F, kWhite});
    // Drawing on the surface frees the pixels; reading them back reads the surface.
    Graphics g(canvas.get());
    g.SetColor(Color(9, 9, 9));
    g.FillRect(2, 0, 1, 1);
    ASSERT_FALSE(canvas->HasPixelBuffer());
    const uint32_t first[3] = {canvas->GetSurface()->PixelAt(0, 0), canvas->GetSurface()->PixelAt(1, 0),
                               canvas->GetSurface()->PixelAt(2, 0)};
    EXPECT_EQ(Color(canvas->GetPixelBuffer()[0]).red, format.bitsPerPixel == 16 ? 252 : 255);
    for (int cycle = 0; cycle < 5; ++cycle) {
      canvas->PurgeSurface();
      ASSERT_TRUE(canvas->UploadToSurface());
      for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas->GetSurface()->PixelAt(x, 0), first[x]) << cycle;
    }
  }
}

TEST(DDImageTest, SurfaceDrawingDropsStaleSoftwareCaches) {
  FakeScreen screen(PixelFormat::Xrgb8888());
  auto canvas = screen.Picture(2, 1, {kRed, kRed});
  canvas->GetDisplayFormatPixels(screen.dd.GetFormat());
  canvas->GetAlphaRuns();
  Graphics g(canvas.get());
  g.SetColor(Color(0, 255, 0));
  g.FillRect(0, 0, 1, 1);
  EXPECT_TRUE(canvas->HasSurface());  // dropping the caches keeps the surface and the drawing
  EXPECT_FALSE(canvas->HasDisplayFormatCache());
  EXPECT_FALSE(canvas->HasAlphaRuns());

  // Drawn tinted (the software path, which reads the caches) it shows the new picture.
  Graphics s(screen.Screen());
  s.SetImageTinting(true);
  s.SetColor(Color(255, 255, 255, 254));
  s.DrawImage(canvas.get(), 0, 0);
  const Color c(FormatToPacked(screen.ScreenPixel(0, 0), screen.dd.GetFormat()));
  EXPECT_GT(c.green, 240);
  EXPECT_LT(c.red, 8);
}

TEST(DDImageTest, StretchedDrawOntoTheScreen) {
  FakeScreen screen(PixelFormat::Rgb565());
  auto picture = screen.Picture(2, 2, {kRed, kRed, kRed, kRed});
  Graphics g(screen.Screen());
  g.DrawImageStretched(picture.get(), Rect(60, 40, 10, 10), Rect(0, 0, 2, 2));
  EXPECT_EQ(screen.ScreenPixel(63, 47), 0xF800u);
  EXPECT_EQ(screen.ScreenPixel(59, 47), 0u);
}

TEST(DDImageTest, OtherModesDrawNothingOnTheSurface) {
  FakeScreen screen(PixelFormat::Xrgb8888());
  auto picture = screen.Picture(1, 1, {kWhite});
  screen.Screen()->FillRect(Rect(0, 0, 4, 4), Color::White, 2);
  screen.Screen()->CompositeFrom(*picture, 0, 0, Rect(0, 0, 1, 1), Color::White, 7);
  EXPECT_EQ(screen.ScreenPixel(0, 0), 0u);
}

TEST(DDImageTest, ALostSurfaceDrawsNothingAndKeepsThePixels) {
  FakeScreen screen(PixelFormat::Xrgb8888());
  screen.Screen()->GetSurface()->SetLost(true);
  Graphics g(screen.Screen());
  g.SetColor(Color::White);
  g.FillRect(0, 0, 4, 4);
  EXPECT_FALSE(screen.dd.Present());
  screen.Screen()->GetSurface()->SetLost(false);
  EXPECT_EQ(screen.ScreenPixel(0, 0), 0u);
}

}  // namespace
}  // namespace Vexa
