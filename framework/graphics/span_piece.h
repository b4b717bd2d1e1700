#pragma once
// One piece of a translucent picture's row, as the blit kernels draw it: n pixels from column `from`
// of row `row`, counted from the picture's corner in its layout and from the drawn rectangle's corner
// when handed to a kernel.
#include <cstdint>

namespace Vexa {

struct SpanPiece {
  int32_t row, from, n;
};

}  // namespace Vexa
