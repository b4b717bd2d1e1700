#pragma once
// The per-pixel loops over a locked surface: fills, blends, additive drawing and lines in 16-bit and
// 32-bit formats. Every channel is worked in its own units and saturates at its maximum.
#include <algorithm>
#include <cstdint>

#include "framework/graphics/color.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/pixel_format.h"

namespace Vexa {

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
  uint32_t Reduce(uint32_t v8) const {
    return bits >= 8 ? v8 << (bits - 8) : v8 >> (8 - bits);
  }
};

struct SurfaceChannels {
  SurfaceChannel r, g, b;
  explicit SurfaceChannels(const PixelFormat& f) : r(f.redMask), g(f.greenMask), b(f.blueMask) {}
};

// Writes one opaque value.
struct PlotOpaque {
  uint32_t value;
  template <typename T>
  void operator()(T& d) const { d = static_cast<T>(value); }
};

// Blends a premultiplied colour over the pixel: src + d x (256 - alpha) / 256 per channel.
struct PlotBlend {
  SurfaceChannels ch;
  uint32_t sr, sg, sb, inv;
  PlotBlend(const SurfaceChannels& c, const Color& color) : ch(c) {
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
    d = static_cast<T>(ch.r.Put(sr + ((ch.r.Level(v) * inv + 128) >> 8)) |
                       ch.g.Put(sg + ((ch.g.Level(v) * inv + 128) >> 8)) |
                       ch.b.Put(sb + ((ch.b.Level(v) * inv + 128) >> 8)));
  }
};

// Adds the colour, reduced to each channel's width, saturating.
struct PlotAdd {
  SurfaceChannels ch;
  uint32_t kr, kg, kb;
  PlotAdd(const SurfaceChannels& c, const Color& color)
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
