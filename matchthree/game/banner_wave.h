#pragma once
// One row of the level banner's wave: the banner's text with each column moved down by its own shift,
// coloured by the row's colour and faded by the banner's opacity.
#include <cstdint>

namespace winqor {

// Row `row` of the wave over a text picture of width x height pixels (red in bits 0-7, alpha in
// 24-31): column i shows the text's pixel (i, row - shift[i]), or nothing above or below the text.
// Each channel is times the colour's channel / 256 (red in its bits 0-7), the alpha times opacity
// / 256; what shows no text, or only transparent text, is 0. `gathered` is room for width pixels.
void WaveRow(const uint32_t* text, int width, int height, const int* shift, int row, uint32_t colour,
             uint32_t opacity, uint32_t* gathered, uint32_t* out);

}  // namespace winqor
