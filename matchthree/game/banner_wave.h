#pragma once
// The level banner's wave: the banner's text with each column moved down by its own shift, each row
// coloured by its own colour and the whole faded by the banner's opacity. It is remade every frame,
// so it is worked column by column, where the loops run straight over memory, from a copy of the text
// kept by columns.
#include <cstdint>
#include <vector>

namespace winqor {

// The shift of each of the wave's `width` columns at `phase`: column i moves down by
// (sin(0.024 i + phase) + 1) x 24, truncated and held to 0 .. 48.
std::vector<int> WaveShifts(int width, double phase);

// The text picture's width x height pixels (red in bits 0-7, alpha in 24-31) column after column.
std::vector<uint32_t> TextByColumns(const uint32_t* text, int width, int height);

// Writes the wave, width x waveHeight pixels in rows, into `wave`: column i shows the text's column
// moved down by shift[i] (0 .. waveHeight - height), and nothing above or below it. Each channel is
// times the row's colour channel / 256 (red in bits 0-7), the alpha times opacity / 256; what shows
// only transparent text is 0. `columns` is room for width x waveHeight pixels. With `xrgbDisplay`, the
// wave's display values for an x8r8g8b8 display are written there too, as the display converter gives them.
void DrawWave(const std::vector<uint32_t>& textColumns, int width, int height, int waveHeight, const int* shift,
              const uint32_t* rowColours, uint32_t opacity, std::vector<uint32_t>& columns, uint32_t* wave,
              uint32_t* xrgbDisplay = nullptr);

// One row of the wave coloured in place: each channel times `factor`'s byte of that channel / 256,
// and 0 where the alpha is 0. DrawWave takes the AVX2 form where the processor has it; both give the
// same pixels.
void ColourWaveRowPortable(uint32_t* row, int n, uint32_t factor);
#if defined(__x86_64__) || defined(__i386__)
// Also writes the row's x8r8g8b8 display values when `xrgbDisplay` is given.
void ColourWaveRowAvx2(uint32_t* row, int n, uint32_t factor, uint32_t* xrgbDisplay = nullptr);
#endif
bool ColourWaveRowsWithAvx2();

}  // namespace winqor
