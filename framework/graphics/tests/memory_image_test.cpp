#include "framework/graphics/memory_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/image_registry.h"
#include "framework/graphics/pixel_blend.h"

namespace Vexa {
namespace {

constexpr uint32_t kOpaqueRed = 0xFF0000FF;
constexpr uint32_t kHalfGreen = 0x8000FF00;

MemoryImage MakeImage(int w, int h, const std::vector<uint32_t>& pixels) {
  MemoryImage image;
  image.CopyPixelsIn(pixels.data(), w, h);
  return image;
}

uint32_t PixelAt(MemoryImage& image, int x, int y) { return image.GetPixelBuffer()[y * image.GetWidth() + x]; }

TEST(MemoryImageTest, TransparencyFlags) {
  MemoryImage image;
  image.Create(4, 3);
  EXPECT_TRUE(image.HasTransparency());
  EXPECT_FALSE(image.HasTranslucency());

  MemoryImage translucent = MakeImage(2, 1, {kOpaqueRed, kHalfGreen});
  EXPECT_FALSE(translucent.HasTransparency());
  EXPECT_TRUE(translucent.HasTranslucency());

  MemoryImage forced;
  forced.ForceTransparencyFlags(false, false);
  forced.CopyPixelsIn(std::vector<uint32_t>{0, 0}.data(), 2, 1);
  EXPECT_FALSE(forced.HasTransparency());
  EXPECT_FALSE(forced.HasTranslucency());
  EXPECT_TRUE(forced.IsScanNeeded());
}

TEST(MemoryImageTest, RefusesImpossibleSizes) {
  MemoryImage image;
  image.Create(-3, 5);
  EXPECT_EQ(image.GetWidth(), 0);
  image.Create(1 << 20, 1 << 20);
  EXPECT_EQ(image.GetWidth(), 0);
  EXPECT_EQ(image.GetHeight(), 0);
}

struct RunCase {
  std::vector<uint32_t> row;
  std::vector<uint8_t> runs;
};

TEST(MemoryImageTest, AlphaRunsPerRow) {
  const uint32_t o = kOpaqueRed, t = 0, u = kHalfGreen;
  const RunCase cases[] = {
      {{o, o, t, u, u, u}, {2, 1, 1, 3, 2, 1}},
      {{t}, {1}},
      {{u, o, u}, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    MemoryImage image = MakeImage(static_cast<int>(c.row.size()), 1, c.row);
    const uint8_t* runs = image.GetAlphaRuns();
    EXPECT_EQ(std::vector<uint8_t>(runs, runs + c.row.size()), c.runs);
  }
}

TEST(MemoryImageTest, LongRunsCapAt255AndRowsStandAlone) {
  std::vector<uint32_t> pixels(300 * 2, kOpaqueRed);
  MemoryImage image = MakeImage(300, 2, pixels);
  const uint8_t* runs = image.GetAlphaRuns();
  for (int row = 0; row < 2; ++row) {
    const uint8_t* r = runs + row * 300;
    for (int i = 0; i < 46; ++i) ASSERT_EQ(r[i], 255) << i;
    for (int i = 46; i < 300; ++i) ASSERT_EQ(r[i], 300 - i) << i;
  }
  // A one-pixel-wide image gives one byte of 1 per row.
  MemoryImage thin = MakeImage(1, 3, {kOpaqueRed, kOpaqueRed, 0});
  const uint8_t* t = thin.GetAlphaRuns();
  EXPECT_EQ(std::vector<uint8_t>(t, t + 3), (std::vector<uint8_t>{1, 1, 1}));
}

TEST(MemoryImageTest, DisplayFormatPixelsArePremultipliedAndKeyedByFormat) {
  MemoryImage image = MakeImage(3, 1, {0xFFFFFFFF, 0x80FFFFFF, 0x00FFFFFF});
  const uint32_t* d32 = image.GetDisplayFormatPixels(PixelFormat::Xrgb8888());
  EXPECT_EQ(d32[0], 0xFFFFFFFFu);  // opaque white stays white
  EXPECT_EQ(d32[1], 0x80808080u);  // half white is premultiplied
  EXPECT_EQ(d32[2], 0u);           // transparent is black
  const uint32_t* d16 = image.GetDisplayFormatPixels(PixelFormat::Rgb565());
  EXPECT_EQ(d16[0] & 0xFFFF, 0xFFFFu);  // asking in another format rebuilds the cache
  const uint8_t* native = image.GetNativeRuns(PixelFormat::Rgb565());
  EXPECT_EQ(std::vector<uint8_t>(native, native + 3), (std::vector<uint8_t>{2, 1, 1}));
}

TEST(MemoryImageTest, DisplayPlanesSplitTheSixteenBitValues) {
  MemoryImage image = MakeImage(3, 1, {0xFFFFFFFF, 0x80FFFFFF, 0x00FFFFFF});
  EXPECT_FALSE(image.GetDisplayPlanes(PixelFormat::Xrgb8888()));
  const DisplayPlanes planes = image.GetDisplayPlanes(PixelFormat::Rgb565());
  ASSERT_TRUE(planes);
  const uint32_t* values = image.GetDisplayFormatPixels(PixelFormat::Rgb565());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(planes.colour[i], values[i] & 0xFFFF) << i;
    EXPECT_EQ(planes.alpha[i], values[i] >> 24) << i;
  }
  image.DropDisplayFormatCache();
  EXPECT_FALSE(image.HasDisplayPlanes());
  image.GetDisplayPlanes(PixelFormat::Rgb565());
  image.FillRect(Rect(0, 0, 1, 1), Color(0, 0, 255), BLENDMODE_NORMAL);
  EXPECT_FALSE(image.HasDisplayPlanes());
  EXPECT_EQ(image.GetDisplayPlanes(PixelFormat::Rgb565()).colour[0], 0x001Fu);  // remade from the new pixels
}

// Each row's pieces leave out its transparent ends and the transparent gaps of at least kMinGap pixels;
// shorter gaps are drawn with the pixels around them.
TEST(MemoryImageTest, AlphaLayoutPiecesLeaveOutTransparentEndsAndLongGaps) {
  constexpr int kWidth = 100;
  std::vector<uint32_t> pixels(3 * kWidth, 0);
  auto set = [&](int row, int from, int to, uint32_t value) {
    for (int x = from; x < to; ++x) pixels[row * kWidth + x] = value;
  };
  set(0, 3, 8, kHalfGreen);
  set(0, 8 + AlphaLayout::kMinGap, 90, kOpaqueRed);
  set(2, 0, 10, kHalfGreen);
  set(2, 10 + AlphaLayout::kMinGap - 1, kWidth, kOpaqueRed);
  MemoryImage image = MakeImage(kWidth, 3, pixels);
  const AlphaLayout* layout = image.GetAlphaLayout();
  ASSERT_NE(layout, nullptr);
  auto rowPieces = [&](int row) {
    std::vector<std::vector<int>> out;
    for (size_t k = layout->rowStart[row]; k < layout->rowStart[row + 1]; ++k)
      out.push_back({layout->pieces[k].row, layout->pieces[k].from, layout->pieces[k].n});
    return out;
  };
  EXPECT_EQ(rowPieces(0), (std::vector<std::vector<int>>{{0, 3, 5}, {0, 8 + AlphaLayout::kMinGap, 18}}));
  EXPECT_TRUE(rowPieces(1).empty());
  EXPECT_EQ(rowPieces(2), (std::vector<std::vector<int>>{{2, 0, kWidth}}));
  EXPECT_EQ(layout->rowStart.size(), 4u);
}

TEST(MemoryImageTest, CachesGoWhenPixelsChangeAndDisplayDropKeepsRuns) {
  MemoryImage image = MakeImage(2, 1, {kOpaqueRed, 0});
  image.GetDisplayFormatPixels(PixelFormat::Xrgb8888());
  image.GetAlphaRuns();
  image.GetNativeRuns(PixelFormat::Xrgb8888());
  image.DropDisplayFormatCache();
  EXPECT_FALSE(image.HasDisplayFormatCache());
  EXPECT_TRUE(image.HasAlphaRuns());
  EXPECT_TRUE(image.HasNativeRuns());

  image.FillRect(Rect(1, 0, 1, 1), Color(0, 0, 255), BLENDMODE_NORMAL);
  EXPECT_FALSE(image.HasAlphaRuns());
  EXPECT_FALSE(image.HasNativeRuns());
  EXPECT_TRUE(image.IsScanNeeded());
  EXPECT_EQ(image.GetAlphaRuns()[0], 2);  // rebuilt from the new pixels
}

TEST(MemoryImageTest, FillIsOpaqueAndHeldInsideTheImage) {
  MemoryImage image;
  image.Create(4, 4);
  image.FillRect(Rect(-2, -2, 4, 4), Color(10, 20, 30, 100), BLENDMODE_NORMAL);
  EXPECT_EQ(PixelAt(image, 1, 1), 0xFF1E140Au);
  EXPECT_EQ(PixelAt(image, 2, 2), 0u);
  image.FillRect(Rect(3, 3, 100, 100), Color::White, BLENDMODE_NORMAL);
  EXPECT_EQ(PixelAt(image, 3, 3), 0xFFFFFFFFu);
}

TEST(MemoryImageTest, ClearNeedsABuffer) {
  MemoryImage empty;
  empty.Clear();
  EXPECT_FALSE(empty.HasPixelBuffer());
  MemoryImage image = MakeImage(1, 1, {kOpaqueRed});
  image.Clear();
  EXPECT_EQ(PixelAt(image, 0, 0), 0u);
}

struct BlendCase {
  const char* what;
  uint32_t source, dest;
  Color color;
  uint32_t expected;
};

TEST(MemoryImageTest, CompositeFromBlends) {
  const BlendCase cases[] = {
      {"opaque source copies exactly", 0xFF123456, 0x80ABCDEF, Color::White, 0xFF123456},
      {"opaque white over black", 0xFFFFFFFF, 0xFF000000, Color::White, 0xFFFFFFFF},
      {"half over transparent keeps the colour", 0x80FFFFFF, 0x00000000, Color::White, 0x80FFFFFF},
      {"half white over opaque black", 0x80FFFFFF, 0xFF000000, Color::White, 0xFF7F7F7F},
      {"transparent source changes nothing", 0x00FFFFFF, 0x11223344, Color::White, 0x11223344},
      {"tint of alpha 0 changes nothing", 0xFFFFFFFF, 0xFF000000, Color(255, 0, 0, 0), 0xFF000000},
      {"red tint keeps only red", 0xFFFFFFFF, 0xFF000000, Color(255, 0, 0, 254), 0xFF0000FB},
  };
  for (const auto& c : cases) {
    MemoryImage source = MakeImage(1, 1, {c.source});
    MemoryImage dest = MakeImage(1, 1, {c.dest});
    dest.CompositeFrom(source, 0, 0, Rect(0, 0, 1, 1), c.color, BLENDMODE_NORMAL);
    EXPECT_EQ(PixelAt(dest, 0, 0), c.expected) << c.what;
  }
}

TEST(MemoryImageTest, CompositeFromNeverLeavesEitherImage) {
  MemoryImage source = MakeImage(2, 2, {kOpaqueRed, kOpaqueRed, kOpaqueRed, kOpaqueRed});
  const Rect refused[] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {1, 0, 2, 2}, {0, 1, 2, 2}, {0, 0, 0, 2}};
  for (const Rect& r : refused) {
    MemoryImage dest;
    dest.Create(4, 4);
    dest.CompositeFrom(source, 1, 1, r, Color::White, BLENDMODE_NORMAL);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dest.GetPixelBuffer()[i], 0u);
  }
  // A destination past the edges is cut off there.
  MemoryImage dest;
  dest.Create(3, 3);
  dest.CompositeFrom(source, 2, -1, Rect(0, 0, 2, 2), Color::White, BLENDMODE_NORMAL);
  EXPECT_EQ(PixelAt(dest, 2, 0), kOpaqueRed);
  EXPECT_EQ(PixelAt(dest, 1, 0), 0u);
  EXPECT_EQ(PixelAt(dest, 2, 1), 0u);
}

TEST(MemoryImageTest, CompositeScaledOneToOneIsExact) {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 12; ++i) pixels.push_back(0xFF000000u | static_cast<uint32_t>(i * 0x10203));
  MemoryImage source = MakeImage(4, 3, pixels);
  MemoryImage dest;
  dest.Create(4, 3);
  dest.CompositeScaled(source, Rect(0, 0, 4, 3), DoubleRect(0, 0, 4, 3), Color::White, BLENDMODE_NORMAL);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(dest.GetPixelBuffer()[i], pixels[i]) << i;
}

TEST(MemoryImageTest, CompositeScaledShrinksAndEnlargesInsideTheSource) {
  // A 4 x 4 picture of white and black columns averages to grey when halved.
  std::vector<uint32_t> stripes;
  for (int i = 0; i < 16; ++i) stripes.push_back(i % 2 ? 0xFF000000u : 0xFFFFFFFFu);
  MemoryImage source = MakeImage(4, 4, stripes);
  MemoryImage half;
  half.Create(2, 2);
  half.CompositeScaled(source, Rect(0, 0, 2, 2), DoubleRect(0, 0, 4, 4), Color::White, BLENDMODE_NORMAL);
  for (int i = 0; i < 4; ++i) {
    const Color c(half.GetPixelBuffer()[i]);
    EXPECT_NEAR(c.red, 128, 2);
    EXPECT_EQ(c.alpha, 255);
  }
  // Enlarging reads up to the last column and row only (the sanitizer build checks the reads).
  MemoryImage big;
  big.Create(37, 29);
  big.CompositeScaled(source, Rect(0, 0, 37, 29), DoubleRect(0.5, 0.25, 3.5, 3.75), Color::White,
                      BLENDMODE_NORMAL);
  EXPECT_EQ(Color(big.GetPixelBuffer()[36]).alpha, 255);
  EXPECT_EQ(Color(big.GetPixelBuffer()[37 * 29 - 1]).alpha, 255);
  // An area reaching outside the source draws nothing.
  MemoryImage none;
  none.Create(4, 4);
  none.CompositeScaled(source, Rect(0, 0, 4, 4), DoubleRect(-1, 0, 4, 4), Color::White, BLENDMODE_NORMAL);
  EXPECT_EQ(none.GetPixelBuffer()[5], 0u);
}

TEST(MemoryImageTest, CopiesRegisterAndCopyTheirCaches) {
  MemoryImageRegistry registry;
  {
    MemoryImage image(&registry);
    image.CopyPixelsIn(std::vector<uint32_t>{kOpaqueRed, 0}.data(), 2, 1);
    image.GetAlphaRuns();
    image.ForceTransparencyFlags(false, false);
    MemoryImage copy(image);
    EXPECT_EQ(registry.Count(), 2u);
    EXPECT_TRUE(registry.Contains(&copy));
    EXPECT_TRUE(copy.HasAlphaRuns());
    EXPECT_FALSE(copy.IsTransparencyForced());
    EXPECT_EQ(PixelAt(copy, 0, 0), kOpaqueRed);
  }
  EXPECT_EQ(registry.Count(), 0u);
}

}  // namespace
}  // namespace Vexa
