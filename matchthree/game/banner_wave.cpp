#include "matchthree/game/banner_wave.h"

#include <cstddef>

namespace winqor {

void WaveRow(const uint32_t* text, int width, int height, const int* shift, int row, uint32_t colour,
             uint32_t opacity, uint32_t* __restrict gathered, uint32_t* __restrict out) {
  // First the text's pixels of the row, one load each; then the colouring in one straight loop that
  // the compiler works in vectors. No branch on the pixels: glyphs mix them too often to be guessed.
  for (int i = 0; i < width; ++i) {
    const int j = row - shift[i];
    const bool inside = j >= 0 && j < height;
    gathered[i] = text[inside ? static_cast<size_t>(j) * width + i : 0] & (0u - inside);
  }
  const uint32_t cr = colour & 0xFF, cg = (colour >> 8) & 0xFF, cb = (colour >> 16) & 0xFF;
  for (int i = 0; i < width; ++i) {
    const uint32_t p = gathered[i];
    const uint32_t r = (p & 0xFF) * cr >> 8;
    const uint32_t g = ((p >> 8) & 0xFF) * cg >> 8;
    const uint32_t b = ((p >> 16) & 0xFF) * cb >> 8;
    const uint32_t a = (p >> 24) * opacity >> 8;
    out[i] = (r | g << 8 | b << 16 | a << 24) & (0u - ((p >> 24) != 0));
  }
}

}  // namespace winqor
