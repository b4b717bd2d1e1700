#pragma once
// Per-pixel blending of 32-bit memory-image pixels (red in bits 0-7, alpha in 24-31).
#include <cstdint>

#include "framework/graphics/color.h"

namespace Vexa {

// The source weight of the "over" blend on a 0..256 scale, so that an opaque source, or any source
// over a transparent destination, keeps its colour exactly.
struct OverWeights {
  uint32_t outA;
  uint32_t w;
  uint32_t iw;
};

inline OverWeights OverWeightsFor(uint32_t sA, uint32_t dA) {
  const uint32_t outA = dA + (255 - dA) * sA / 255;
  uint32_t w = sA * 256 / outA;
  if (w > 256) w = 256;
  return {outA, w, 256 - w};
}

// Source pixel s over destination d (untinted). s must have a non-zero alpha.
inline uint32_t BlendOver(uint32_t s, uint32_t d) {
  const uint32_t sA = s >> 24;
  if (sA == 255) return s;
  const OverWeights k = OverWeightsFor(sA, d >> 24);
  const uint32_t r = (((d & 0xFF) * k.iw >> 8) + ((s & 0xFF) * k.w >> 8)) & 0xFF;
  const uint32_t g = (((d & 0xFF00) * k.iw >> 8) + ((s & 0xFF00) * k.w >> 8)) & 0xFF00;
  const uint32_t b = (((d & 0xFF0000) * k.iw >> 8) + ((s & 0xFF0000) * k.w >> 8)) & 0xFF0000;
  return k.outA << 24 | r | g | b;
}

// The tint of a colour: each channel times the colour's alpha, 0..255.
struct Tint {
  uint32_t r, g, b, a;
  explicit Tint(const Color& c)
      : r(Scale(c.red, c.alpha)), g(Scale(c.green, c.alpha)), b(Scale(c.blue, c.alpha)), a(Byte(c.alpha)) {}
  // Fields outside 0..255 are held to it, so that no product can overflow.
  static uint32_t Byte(int v) { return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); }
  static uint32_t Scale(int c, int a) { return Byte(c) * Byte(a) / 255; }
};

// Source pixel s tinted by t over destination d; unchanged d when the tinted alpha is 0.
inline uint32_t BlendTinted(uint32_t s, uint32_t d, const Tint& t) {
  const uint32_t u = (s >> 24) * t.a / 255;
  if (u == 0) return d;
  const OverWeights k = OverWeightsFor(u, d >> 24);
  const uint32_t r = (((d & 0xFF) * k.iw >> 8) + ((s & 0xFF) * k.w * t.r >> 16)) & 0xFF;
  const uint32_t g = (((d & 0xFF00) * k.iw >> 8) + ((s & 0xFF00) * k.w * t.g >> 16)) & 0xFF00;
  const uint32_t b = (((d & 0xFF0000) * k.iw >> 8) + (((s & 0xFF0000) * k.w >> 8) * t.b >> 8)) & 0xFF0000;
  return k.outA << 24 | r | g | b;
}

}  // namespace Vexa
