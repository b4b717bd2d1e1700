#include "matchthree/game/banner_wave.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "framework/graphics/pixel_format.h"
#include "framework/graphics/span_avx2.h"
#include "framework/graphics/span_kernels.h"
#include "framework/graphics/transpose.h"
#include "matchthree/board/board_math.h"

namespace winqor {

std::vector<uint32_t> TextByColumns(const uint32_t* text, int width, int height) {
  std::vector<uint32_t> columns(static_cast<size_t>(width) * height);
  Vexa::Transpose(text, height, width, columns.data());
  return columns;
}

std::vector<int> WaveShifts(int width, double phase) {
  // The sines are stepped from column to column by a rotation, which strays from std::sin by far less
  // than 1e-9 over any banner's width; where a shift lies that close to a whole number, std::sin
  // itself decides, so every shift is exactly the one std::sin gives.
  constexpr double kStep = 0.024, kNearWhole = 1e-6;
  const double stepSin = std::sin(kStep), stepCos = std::cos(kStep);
  double s = std::sin(phase), c = std::cos(phase);
  std::vector<int> shift(static_cast<size_t>(std::max(width, 0)));
  for (int i = 0; i < width; ++i) {
    double level = (s + 1) * 24;
    if (std::fabs(level - std::round(level)) < kNearWhole) level = (std::sin(kStep * i + phase) + 1) * 24;
    shift[static_cast<size_t>(i)] = std::clamp(TruncInt(level), 0, 48);
    const double next = s * stepCos + c * stepSin;
    c = c * stepCos - s * stepSin;
    s = next;
  }
  return shift;
}

// Each channel times the factor's byte of that channel / 256, byte by byte (every product fits 16
// bits); then nothing where the pixel's alpha is 0.
namespace {

static_assert(std::endian::native == std::endian::little, "the channels are worked as the bytes of a pixel");

uint32_t ColourPixel(uint32_t p, uint32_t factor) {
  if ((p >> 24) == 0) return 0;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= (((p >> shift) & 0xFF) * ((factor >> shift) & 0xFF) >> 8) << shift;
  return out;
}

}  // namespace

void ColourWaveRowPortable(uint32_t* row, int n, uint32_t factor) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i f = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(factor)), zero);
  for (; k + 4 <= n; k += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k));
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), f), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), f), 8);
    const __m128i transparent = _mm_cmpeq_epi32(_mm_and_si128(v, alpha), zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + k), _mm_andnot_si128(transparent, _mm_packus_epi16(lo, hi)));
  }
#endif
  for (; k < n; ++k) row[k] = ColourPixel(row[k], factor);
}

#if defined(__x86_64__) || defined(__i386__)
namespace {

// The display values of eight coloured pixels on an x8r8g8b8 display (alpha in the top byte, each
// colour premultiplied by it), from their channels as 16-bit lanes, four to a pixel, red first: the
// same arithmetic as the display converter's.
__attribute__((target("avx2"))) __m256i XrgbDisplayOfLanes(__m256i c) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, 0xFF), 0xFF);
  const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(c, a), _mm256_set1_epi16(127));
  const __m256i premultiplied =
      _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
  // Alpha itself is kept; blue, green, red take the low three lanes.
  const __m256i withAlpha = _mm256_blend_epi16(premultiplied, a, 0x88);
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(withAlpha, 0xC6), 0xC6);
}

__attribute__((target("avx2"))) __m256i XrgbDisplayOf(__m256i lo, __m256i hi) {
  return _mm256_packus_epi16(XrgbDisplayOfLanes(lo), XrgbDisplayOfLanes(hi));
}

}  // namespace

__attribute__((target("avx2"))) void ColourWaveRowAvx2(uint32_t* row, int n, uint32_t factor, uint32_t* xrgbDisplay) {
  const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i f = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(factor)), zero);
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + k));
    if (_mm256_testz_si256(v, v)) {  // nothing shows here: stays 0
      if (xrgbDisplay) _mm256_storeu_si256(reinterpret_cast<__m256i*>(xrgbDisplay + k), zero);
      continue;
    }
    // A transparent text pixel gives nothing: its lanes are cleared before they are worked.
    const __m256i shown = _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_and_si256(v, alpha), zero), v);
    const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(shown, zero), f), 8);
    const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(shown, zero), f), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + k), _mm256_packus_epi16(lo, hi));
    if (xrgbDisplay) _mm256_storeu_si256(reinterpret_cast<__m256i*>(xrgbDisplay + k), XrgbDisplayOf(lo, hi));
  }
  const int tail = k;
  for (; k < n; ++k) row[k] = ColourPixel(row[k], factor);
  if (xrgbDisplay) Vexa::ToDisplaySpan(xrgbDisplay + tail, row + tail, n - tail, Vexa::PixelFormat::Xrgb8888());
}
#endif

// The framework's own check: the processor runs AVX2 and this build has its kernels.
bool ColourWaveRowsWithAvx2() { return Vexa::avx2::Available(); }

void DrawWave(const std::vector<uint32_t>& textColumns, int width, int height, int waveHeight, const int* shift,
              const uint32_t* rowColours, uint32_t opacity, std::vector<uint32_t>& columns, uint32_t* wave,
              uint32_t* xrgbDisplay) {
  // The text's columns moved down into place, turned into rows, and then each row coloured as a whole.
  columns.resize(static_cast<size_t>(width) * waveHeight);
  for (int x = 0; x < width; ++x) {
    uint32_t* column = columns.data() + static_cast<size_t>(x) * waveHeight;
    const uint32_t* text = textColumns.data() + static_cast<size_t>(x) * height;
    const int top = std::clamp(shift[x], 0, waveHeight - height);
    std::fill(column, column + top, 0u);
    std::copy(text, text + height, column + top);
    std::fill(column + top + height, column + waveHeight, 0u);
  }
  Vexa::Transpose(columns.data(), width, waveHeight, wave);
  [[maybe_unused]] const bool avx2 = ColourWaveRowsWithAvx2();
  for (int row = 0; row < waveHeight; ++row) {
    const uint32_t factor = (rowColours[row] & 0xFFFFFF) | (opacity & 0xFF) << 24;
    uint32_t* pixels = wave + static_cast<size_t>(row) * width;
    uint32_t* display = xrgbDisplay ? xrgbDisplay + static_cast<size_t>(row) * width : nullptr;
#if defined(__x86_64__) || defined(__i386__)
    if (avx2) {
      ColourWaveRowAvx2(pixels, width, factor, display);
      continue;
    }
#endif
    ColourWaveRowPortable(pixels, width, factor);
    if (display) Vexa::ToDisplaySpan(display, pixels, width, Vexa::PixelFormat::Xrgb8888());
  }
}

}  // namespace winqor
