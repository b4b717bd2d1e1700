#include "matchthree/game/banner_wave.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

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

namespace {

// n text pixels coloured by their rows' factors (colour channels in bytes 0-2, the opacity in byte 3):
// byte by byte, every product fits 16 bits; then nothing where the text is transparent. No branch on
// the pixels (glyphs mix them too often to be guessed), so that the compiler works both loops in vectors.
static_assert(std::endian::native == std::endian::little, "the channels are worked as the bytes of a pixel");

void ColourColumn(const uint32_t* __restrict text, const uint32_t* __restrict factors, int n, uint32_t* __restrict out) {
  const auto* p = reinterpret_cast<const uint8_t*>(text);
  const auto* f = reinterpret_cast<const uint8_t*>(factors);
  auto* o = reinterpret_cast<uint8_t*>(out);
  for (int k = 0; k < 4 * n; ++k) o[k] = static_cast<uint8_t>(static_cast<uint16_t>(p[k] * f[k]) >> 8);
  for (int k = 0; k < n; ++k) out[k] &= 0u - ((text[k] >> 24) != 0);
}

}  // namespace

void DrawWave(const std::vector<uint32_t>& textColumns, int width, int height, int waveHeight, const int* shift,
              const uint32_t* rowColours, uint32_t opacity, std::vector<uint32_t>& columns, uint32_t* wave) {
  columns.resize(static_cast<size_t>(width) * waveHeight);
  std::vector<uint32_t> factors(static_cast<size_t>(waveHeight));
  for (int row = 0; row < waveHeight; ++row)
    factors[static_cast<size_t>(row)] = (rowColours[row] & 0xFFFFFF) | (opacity & 0xFF) << 24;
  for (int x = 0; x < width; ++x) {
    uint32_t* column = columns.data() + static_cast<size_t>(x) * waveHeight;
    const int top = std::clamp(shift[x], 0, waveHeight - height);
    std::fill(column, column + top, 0u);
    ColourColumn(textColumns.data() + static_cast<size_t>(x) * height, factors.data() + top, height, column + top);
    std::fill(column + top + height, column + waveHeight, 0u);
  }
  Vexa::Transpose(columns.data(), width, waveHeight, wave);
}

}  // namespace winqor
