#pragma once
// One piece of a translucent picture's row, as the blit kernels draw it: n pixels from column `from`
// of row `row`, both counted from the corner of the drawn rectangle.
#include <cstdint>

namespace Vexa {

struct SpanPiece {
  int32_t row, from, n;
};

}  // namespace Vexa
