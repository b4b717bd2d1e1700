#pragma once
// A memory-image pixel (red in bits 0-7, alpha in 24-31) as a display-format value: premultiplied by
// its alpha, the channels in the format's masks, the alpha kept in the top byte; 0 when transparent.
#include <cstdint>

#include "framework/graphics/pixel_format.h"

namespace Vexa {

class DisplayConverter {
 public:
  explicit DisplayConverter(const PixelFormat& format) {
    // Each channel's 256 values in the display's format, worked out once rather than per pixel.
    for (uint32_t v = 0; v < 256; ++v) {
      red_[v] = ChannelToMask(v, format.redMask);
      green_[v] = ChannelToMask(v, format.greenMask);
      blue_[v] = ChannelToMask(v, format.blueMask);
    }
  }

  uint32_t operator()(uint32_t pixel) const {
    const uint32_t a = pixel >> 24;
    if (a == 0) return 0;
    uint32_t r = pixel & 0xFF, g = (pixel >> 8) & 0xFF, b = (pixel >> 16) & 0xFF;
    if (a != 255) {
      r = Premultiply(r, a);
      g = Premultiply(g, a);
      b = Premultiply(b, a);
    }
    return red_[r] | green_[g] | blue_[b] | a << 24;
  }

  // The channel premultiplied by alpha, rounded, so that opaque pixels keep their value.
  static uint32_t Premultiply(uint32_t c, uint32_t a) { return (c * a + 127) / 255; }

 private:
  uint32_t red_[256], green_[256], blue_[256];
};

}  // namespace Vexa
