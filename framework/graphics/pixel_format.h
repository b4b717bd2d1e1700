#pragma once
// The pixel format of a surface: 16 or 32 bits per pixel and the three channel masks.
#include <bit>
#include <cstdint>

namespace Vexa {

struct PixelFormat {
  int bitsPerPixel = 32;
  uint32_t redMask = 0xFF0000;
  uint32_t greenMask = 0x00FF00;
  uint32_t blueMask = 0x0000FF;

  friend constexpr bool operator==(const PixelFormat&, const PixelFormat&) = default;

  constexpr int BytesPerPixel() const { return bitsPerPixel / 8; }
  constexpr uint32_t ColorMask() const { return redMask | greenMask | blueMask; }

  static constexpr PixelFormat Rgb565() { return PixelFormat{16, 0xF800, 0x07E0, 0x001F}; }
  static constexpr PixelFormat Xrgb8888() { return PixelFormat{32, 0xFF0000, 0x00FF00, 0x0000FF}; }
};

// Where a channel mask lies: the lowest set bit and the number of bits up to the highest one.
struct ChannelLayout {
  int shift = 0;
  int bits = 0;
};

constexpr ChannelLayout LayoutOfMask(uint32_t mask) {
  if (mask == 0) return ChannelLayout{};
  const int shift = std::countr_zero(mask);
  return ChannelLayout{shift, static_cast<int>(std::bit_width(mask)) - shift};
}

// An 8-bit channel value in the channel of `mask`, rounded to the nearest level, so that a value read
// back from a surface converts to the very same surface value again.
constexpr uint32_t ChannelToMask(uint32_t value8, uint32_t mask) {
  const ChannelLayout layout = LayoutOfMask(mask);
  if (layout.bits == 0) return 0;
  const uint32_t max = (layout.bits >= 32) ? 0xFFFFFFFFu : ((1u << layout.bits) - 1);
  return ((value8 * max + 127) / 255) << layout.shift & mask;
}

// An opaque packed colour (red in bits 0-7) in the surface format.
constexpr uint32_t PackedToFormat(uint32_t packed, const PixelFormat& f) {
  return ChannelToMask(packed & 0xFF, f.redMask) | ChannelToMask((packed >> 8) & 0xFF, f.greenMask) |
         ChannelToMask((packed >> 16) & 0xFF, f.blueMask);
}

// A channel of a surface value as 8 bits. Narrow channels gain half a step of the lost precision
// (full red of 5-6-5 reads 252), so that read-back pictures are not darkened.
constexpr uint32_t ChannelFromMask(uint32_t value, uint32_t mask) {
  const ChannelLayout layout = LayoutOfMask(mask);
  if (layout.bits == 0) return 0;
  const uint32_t level = (value & mask) >> layout.shift;
  if (layout.bits >= 8) return (level >> (layout.bits - 8)) & 0xFF;
  return ((level << (8 - layout.bits)) & 0xFF) + (1u << (7 - layout.bits));
}

// A surface value as an opaque packed colour.
constexpr uint32_t FormatToPacked(uint32_t value, const PixelFormat& f) {
  return ChannelFromMask(value, f.redMask) | ChannelFromMask(value, f.greenMask) << 8 |
         ChannelFromMask(value, f.blueMask) << 16 | 0xFF000000u;
}

}  // namespace Vexa
