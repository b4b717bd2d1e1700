#pragma once
// The per-pixel loops over a locked surface: fills, blends, additive drawing and lines in 16-bit and
// 32-bit formats. Every channel is worked in its own units and saturates at its maximum.
#include <algorithm>
#include <cstdint>

#include "framework/graphics/color.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/pixel_format.h"

namespace Vexa {

// A channel whose mask is known only at run time.
struct SurfaceChannel {
  uint32_t mask;
  int shift;
  int bits;
  uint32_t max;
  explicit SurfaceChannel(uint32_t m) : mask(m) {
    const ChannelLayout layout = LayoutOfMask(m);
    shift = layout.shift;
    bits = layout.bits;
    max = layout.bits ? (layout.bits >= 32 ? 0xFFFFFFFFu : (1u << layout.bits) - 1) : 0;
  }
  uint32_t Level(uint32_t v) const { return (v & mask) >> shift; }
  uint32_t Put(uint32_t level) const { return std::min(level, max) << shift; }
  // An 8-bit value reduced to the channel's width (the high bits kept).
  uint32_t Reduce(uint32_t v8) const { return bits >= 8 ? v8 << (bits - 8) : v8 >> (8 - bits); }
};

// The same for a mask known when compiling, so that the loops of the common formats get constants.
template <uint32_t Mask>
struct FixedChannel {
  static constexpr ChannelLayout kLayout = LayoutOfMask(Mask);
  static constexpr uint32_t mask = Mask;
  static constexpr int shift = kLayout.shift;
  static constexpr int bits = kLayout.bits;
  static constexpr uint32_t max = (1u << kLayout.bits) - 1;
  static constexpr uint32_t Level(uint32_t v) { return (v & mask) >> shift; }
  static constexpr uint32_t Put(uint32_t level) { return std::min(level, max) << shift; }
  static constexpr uint32_t Reduce(uint32_t v8) { return bits >= 8 ? v8 << (bits - 8) : v8 >> (8 - bits); }
};

struct SurfaceChannels {
  static constexpr bool kBytes = false;
  SurfaceChannel r, g, b;
  explicit SurfaceChannels(const PixelFormat& f) : r(f.redMask), g(f.greenMask), b(f.blueMask) {}
};

template <uint32_t R, uint32_t G, uint32_t B>
struct FixedChannels {
  // Three 8-bit channels in the low three bytes: two channels can be worked in one multiply.
  static constexpr bool kBytes = (R | G | B) == 0xFFFFFF && FixedChannel<R>::bits == 8 &&
                                 FixedChannel<G>::bits == 8 && FixedChannel<B>::bits == 8;
  FixedChannel<R> r;
  FixedChannel<G> g;
  FixedChannel<B> b;
};

using Channels565 = FixedChannels<0xF800, 0x07E0, 0x001F>;
using ChannelsXrgb = FixedChannels<0xFF0000, 0x00FF00, 0x0000FF>;
using ChannelsXbgr = FixedChannels<0x0000FF, 0x00FF00, 0xFF0000>;

// Calls fn(channels, pixel) with the channel description of the format and a value of its pixel type:
// constants for 5-6-5 and the 8-bit 32-bit layouts, run-time masks for anything else.
template <typename Fn>
void WithChannels(const PixelFormat& f, Fn&& fn) {
  if (f == PixelFormat::Rgb565()) {
    fn(Channels565{}, uint16_t{});
  } else if (f == PixelFormat::Xrgb8888()) {
    fn(ChannelsXrgb{}, uint32_t{});
  } else if (f == PixelFormat{32, 0x0000FF, 0x00FF00, 0xFF0000}) {
    fn(ChannelsXbgr{}, uint32_t{});
  } else if (f.bitsPerPixel == 16) {
    fn(SurfaceChannels(f), uint16_t{});
  } else {
    fn(SurfaceChannels(f), uint32_t{});
  }
}

// Writes one opaque value.
struct PlotOpaque {
  uint32_t value;
  template <typename T>
  void operator()(T& d) const { d = static_cast<T>(value); }
};

// Blends a premultiplied colour over the pixel: src + d x (256 - alpha) / 256 per channel.
template <typename Ch>
struct PlotBlend {
  Ch ch;
  uint32_t sr, sg, sb, inv;
  PlotBlend(const Ch& c, const Color& color) : ch(c) {
    const uint32_t a = Tint::Byte(color.alpha);
    auto premultiplied = [a](int v) { return (Tint::Byte(v) * a + 127) / 255; };
    sr = ChannelToMask(premultiplied(color.red), ch.r.mask) >> ch.r.shift;
    sg = ChannelToMask(premultiplied(color.green), ch.g.mask) >> ch.g.shift;
    sb = ChannelToMask(premultiplied(color.blue), ch.b.mask) >> ch.b.shift;
    inv = 256 - a;
  }
  template <typename T>
  void operator()(T& d) const {
    const uint32_t v = d;
    d = static_cast<T>(ch.r.Put(sr + ((ch.r.Level(v) * inv) >> 8)) | ch.g.Put(sg + ((ch.g.Level(v) * inv) >> 8)) |
                       ch.b.Put(sb + ((ch.b.Level(v) * inv) >> 8)));
  }
};

// Adds the colour, reduced to each channel's width, saturating.
template <typename Ch>
struct PlotAdd {
  Ch ch;
  uint32_t kr, kg, kb;
  PlotAdd(const Ch& c, const Color& color)
      : ch(c), kr(c.r.Reduce(Tint::Byte(color.red))), kg(c.g.Reduce(Tint::Byte(color.green))),
        kb(c.b.Reduce(Tint::Byte(color.blue))) {}
  template <typename T>
  void operator()(T& d) const {
    const uint32_t v = d;
    d = static_cast<T>(ch.r.Put(kr + ch.r.Level(v)) | ch.g.Put(kg + ch.g.Level(v)) | ch.b.Put(kb + ch.b.Level(v)));
  }
};

template <typename T>
inline T* SurfaceRow(uint8_t* pixels, int pitch, int y) {
  return reinterpret_cast<T*>(pixels + static_cast<size_t>(y) * pitch);
}

}  // namespace Vexa
