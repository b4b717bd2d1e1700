#pragma once
// The colours the in-game widgets draw with. Each holds its colour value (0x00BBGGRR) until the
// device is set up, and the back buffer's pixel value for it afterwards.
#include <array>
#include <cstdint>

#include "engine/draw/pixel_format.h"

namespace gp {

struct TDrawColors {
  // First entry RGB (30, 220, 30), the rest zero.
  std::array<uint32_t, 256> table{};
  uint32_t black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue, fuchsia,
      aqua, lightGrey, darkGrey, white;
  uint32_t none;   // the no-colour value 0x1FFFFFFF
  uint32_t extra;  // RGB (60, 158, 58)
  bool converted = false;

  TDrawColors();
  // Every entry as the pixel value of its colour in `format` (once; later calls do nothing).
  void Convert(const TDirectDrawPixelFormat& format);
};

// The process-wide table (main thread); Reset puts the colour values back.
TDrawColors& DrawColors();
void ResetDrawColors();

}  // namespace gp
