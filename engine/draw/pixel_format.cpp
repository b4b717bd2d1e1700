#include "engine/draw/pixel_format.h"

namespace gp {

TDirectDrawPixelFormat::TDirectDrawPixelFormat(int bitCount) : bitCount_(bitCount == 16 ? 16 : 32) {}

uint32_t TDirectDrawPixelFormat::FromRgb(uint32_t rgb) const {
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  if (bitCount_ == 16) return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
  return (r << 16) | (g << 8) | b;
}

uint32_t TDirectDrawPixelFormat::FromColor(TColor colour) const {
  const auto c = static_cast<uint32_t>(colour);
  const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return FromRgb((r << 16) | (g << 8) | b);
}

uint32_t TDirectDrawPixelFormat::ToRgb(uint32_t pixel) const {
  if (bitCount_ != 16) return pixel & 0xFFFFFF;
  const uint32_t r5 = (pixel >> 11) & 0x1F, g6 = (pixel >> 5) & 0x3F, b5 = pixel & 0x1F;
  const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
  return (r << 16) | (g << 8) | b;
}

}  // namespace gp
