// The banner's wave: its shifts against std::sin itself, and the wave against the pixel-by-pixel
// rule it is made by.
#include "matchthree/game/banner_wave.h"

#include "framework/graphics/pixel_format.h"
#include "framework/graphics/span_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "matchthree/board/board_math.h"

namespace winqor {
namespace {

TEST(BannerWave, ShiftsAreThoseOfStdSinForEveryPhaseOfABanner) {
  std::mt19937 rng(9);
  std::vector<double> phases;
  // The phases a banner goes through (0.07 an update), and others anywhere.
  for (int update = 0; update < 500; ++update) phases.push_back(0.07 * update);
  for (int k = 0; k < 200; ++k) phases.push_back(std::uniform_real_distribution<double>(-50, 50)(rng));
  for (double phase : phases) {
    const std::vector<int> shift = WaveShifts(1200, phase);
    for (int i = 0; i < 1200; ++i)
      ASSERT_EQ(shift[i], std::clamp(TruncInt((std::sin(0.024 * i + phase) + 1) * 24), 0, 48))
          << "phase " << phase << ", column " << i;
  }
  EXPECT_TRUE(WaveShifts(0, 1).empty());
}

TEST(BannerWave, EveryPixelFollowsItsColumnsShiftAndItsRowsColour) {
  constexpr int kWidth = 37, kHeight = 9, kWaveHeight = kHeight + 48;
  std::mt19937 rng(4);
  std::vector<uint32_t> text(kWidth * kHeight);
  // Transparent pixels with colour bits among them: they still give nothing.
  for (uint32_t& p : text) p = rng() % 3 == 0 ? (rng() & 0xFFFFFF) : static_cast<uint32_t>(rng());
  std::vector<uint32_t> colours(kWaveHeight);
  for (uint32_t& c : colours) c = rng();
  const std::vector<int> shift = WaveShifts(kWidth, 0.9);
  const uint32_t opacity = 200;
  std::vector<uint32_t> wave(kWidth * kWaveHeight, 0xDEADBEEF), columns;
  DrawWave(TextByColumns(text.data(), kWidth, kHeight), kWidth, kHeight, kWaveHeight, shift.data(), colours.data(),
           opacity, columns, wave.data());
  for (int row = 0; row < kWaveHeight; ++row)
    for (int i = 0; i < kWidth; ++i) {
      const int j = row - shift[i];
      uint32_t expected = 0;
      if (j >= 0 && j < kHeight && (text[j * kWidth + i] >> 24) != 0) {
        const uint32_t p = text[j * kWidth + i], c = colours[row];
        expected = ((p & 0xFF) * (c & 0xFF) / 256) | (((p >> 8) & 0xFF) * ((c >> 8) & 0xFF) / 256) << 8 |
                   (((p >> 16) & 0xFF) * ((c >> 16) & 0xFF) / 256) << 16 | ((p >> 24) * opacity / 256) << 24;
      }
      ASSERT_EQ(wave[row * kWidth + i], expected) << "row " << row << ", column " << i;
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The AVX2 colouring gives the portable one's pixels on every width, blocks of nothing included, and
// the display values the display converter gives for them.
TEST(BannerWave, BothRowColouringsGiveTheSamePixelsAndTheConvertersDisplayValues) {
  if (!ColourWaveRowsWithAvx2()) GTEST_SKIP() << "no AVX2 here";
  std::mt19937 rng(11);
  for (int n = 0; n <= 40; ++n) {
    std::vector<uint32_t> row(n);
    for (int k = 0; k < n; ++k) row[k] = (k / 8) % 3 == 1 ? 0 : rng() % 4 == 0 ? (rng() & 0xFFFFFF) : static_cast<uint32_t>(rng());
    const uint32_t factor = n % 5 == 0 ? (rng() | 0xFF000000u) : rng();
    std::vector<uint32_t> portable = row, avx2 = row, avx2WithDisplay = row, display(n, 0xDEADBEEF), converted(n);
    ColourWaveRowPortable(portable.data(), n, factor);
    ColourWaveRowAvx2(avx2.data(), n, factor);
    ColourWaveRowAvx2(avx2WithDisplay.data(), n, factor, display.data());
    ASSERT_EQ(avx2, portable) << "width " << n;
    ASSERT_EQ(avx2WithDisplay, portable) << "width " << n;
    Vexa::ToDisplaySpan(converted.data(), portable.data(), n, Vexa::PixelFormat::Xrgb8888());
    ASSERT_EQ(display, converted) << "width " << n;
  }
}
#endif

}  // namespace
}  // namespace winqor
