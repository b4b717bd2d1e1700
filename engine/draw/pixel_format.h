#pragma once
// The pixel formats of the engine's software surfaces: 16-bit 5-6-5 or 32-bit x8-8-8-8, and the
// conversion of Windows colour values (0x00BBGGRR) to pixel values and of pixels back to RGB.
#include <cstdint>

namespace gp {

// A Windows colour value: red in bits 0-7, green 8-15, blue 16-23.
using TColor = int32_t;
constexpr TColor RGBColor(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(r | (g << 8) | (b << 16));
}

class TDirectDrawPixelFormat {
 public:
  TDirectDrawPixelFormat() = default;
  // 16 gives 5-6-5, anything else 32 bits.
  explicit TDirectDrawPixelFormat(int bitCount);

  int BitCount() const { return bitCount_; }
  int BytesPerPixel() const { return bitCount_ / 8; }
  uint32_t RedMask() const { return bitCount_ == 16 ? 0xF800u : 0xFF0000u; }
  uint32_t GreenMask() const { return bitCount_ == 16 ? 0x07E0u : 0x00FF00u; }
  uint32_t BlueMask() const { return bitCount_ == 16 ? 0x001Fu : 0x0000FFu; }

  // The pixel value of a colour value (the top bits of each channel in 16 bits).
  uint32_t FromColor(TColor colour) const;
  // The pixel value of a picture pixel 0x00RRGGBB.
  uint32_t FromRgb(uint32_t rgb) const;
  // A pixel value as 0x00RRGGBB (16-bit channels widened by repeating their top bits).
  uint32_t ToRgb(uint32_t pixel) const;

  friend bool operator==(const TDirectDrawPixelFormat&, const TDirectDrawPixelFormat&) = default;

 private:
  int bitCount_ = 32;
};

}  // namespace gp
