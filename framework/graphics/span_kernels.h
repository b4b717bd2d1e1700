#pragma once
// The innermost loops of the software blits and fills: one row span of display-format values
// (premultiplied, alpha in the top byte), of a keyed surface or of one colour onto a surface row. The
// templates below are the reference: the two common formats (5-6-5 and 32-bit x8r8g8b8) have vector
// kernels of their own (span_avx2.cpp) that give the very same pixels and are picked when the program
// starts; any other format, or a processor without them, uses the templates.
#include <cstddef>
#include <cstdint>

#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/span_piece.h"
#include "framework/graphics/surface_ops.h"

namespace Vexa {

// src + dest x (256 - alpha) / 256: an opaque value replaces the pixel exactly, a transparent one
// leaves it.
template <typename T, typename Ch>
inline void BlendSpanT(T* __restrict d, const uint32_t* __restrict sv, int n, const Ch& ch) {
  if constexpr (Ch::kBytes) {
    // Red and blue in one multiply; no channel can carry since the source is premultiplied.
    for (int k = 0; k < n; ++k) {
      const uint32_t v = sv[k], dv = d[k], inv = 256 - (v >> 24);
      const uint32_t rb = ((dv & 0xFF00FF) * inv >> 8) & 0xFF00FF;
      const uint32_t g = ((dv & 0x00FF00) * inv >> 8) & 0x00FF00;
      d[k] = static_cast<T>((v & 0xFFFFFF) + rb + g);
    }
  } else {
    for (int k = 0; k < n; ++k) {
      const uint32_t v = sv[k], dv = d[k], inv = 256 - (v >> 24);
      d[k] = static_cast<T>(ch.r.Put(ch.r.Level(v) + ((ch.r.Level(dv) * inv) >> 8)) |
                            ch.g.Put(ch.g.Level(v) + ((ch.g.Level(dv) * inv) >> 8)) |
                            ch.b.Put(ch.b.Level(v) + ((ch.b.Level(dv) * inv) >> 8)));
    }
  }
}

// Each channel times the tint over dest x (256 - alpha x tint alpha / 255) / 256; an opaque value
// under an opaque tint replaces the pixel.
template <typename T, typename Ch>
inline void TintSpanT(T* __restrict d, const uint32_t* __restrict sv, int n, const Ch& ch, const Tint& t) {
  // alpha x tint alpha / 255 as a multiply and a shift: exact for every pair of bytes.
  const uint32_t ta = t.a * 257 + 1;
  for (int k = 0; k < n; ++k) {
    const uint32_t v = sv[k], dv = d[k], a = ((v >> 24) * ta) >> 16;
    const uint32_t inv = a == 255 ? 0 : 256 - a;
    d[k] = static_cast<T>(ch.r.Put((ch.r.Level(v) * t.r + ch.r.Level(dv) * inv + 128) >> 8) |
                          ch.g.Put((ch.g.Level(v) * t.g + ch.g.Level(dv) * inv + 128) >> 8) |
                          ch.b.Put((ch.b.Level(v) * t.b + ch.b.Level(dv) * inv + 128) >> 8));
  }
}

// The blend and the tinted blend over `rows` rows of a rectangle, strides in values.
template <typename T, typename Ch>
inline void BlendRowsT(T* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, const Ch& ch) {
  for (int r = 0; r < rows; ++r) BlendSpanT(d + r * dStride, sv + r * sStride, n, ch);
}
template <typename T, typename Ch>
inline void TintRowsT(T* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, const Ch& ch,
                      const Tint& t) {
  for (int r = 0; r < rows; ++r) TintSpanT(d + r * dStride, sv + r * sStride, n, ch, t);
}

// The blend and the tinted blend of a 16-bit picture's display planes (colours and alphas apart, see
// DisplayPlanes): the very pixels of the spans above over the values colour | alpha << 24.
template <typename Ch>
inline void BlendSpanT(uint16_t* __restrict d, const uint16_t* __restrict colour, const uint8_t* __restrict alpha,
                       int n, const Ch& ch) {
  for (int k = 0; k < n; ++k) {
    const uint32_t v = colour[k] | uint32_t{alpha[k]} << 24;
    BlendSpanT(d + k, &v, 1, ch);
  }
}
template <typename Ch>
inline void TintSpanT(uint16_t* __restrict d, const uint16_t* __restrict colour, const uint8_t* __restrict alpha,
                      int n, const Ch& ch, const Tint& t) {
  for (int k = 0; k < n; ++k) {
    const uint32_t v = colour[k] | uint32_t{alpha[k]} << 24;
    TintSpanT(d + k, &v, 1, ch, t);
  }
}
// Over `rows` rows of a rectangle; both planes have the stride sStride.
template <typename Ch>
inline void BlendRowsT(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha,
                       ptrdiff_t sStride, int n, int rows, const Ch& ch) {
  for (int r = 0; r < rows; ++r) BlendSpanT(d + r * dStride, colour + r * sStride, alpha + r * sStride, n, ch);
}
template <typename Ch>
inline void TintRowsT(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha,
                      ptrdiff_t sStride, int n, int rows, const Ch& ch, const Tint& t) {
  for (int r = 0; r < rows; ++r) TintSpanT(d + r * dStride, colour + r * sStride, alpha + r * sStride, n, ch, t);
}

// The blend and the tinted blend of pieces of a rectangle (SpanPiece), d and the source at the
// rectangle's corner, strides in values.
template <typename T, typename Ch>
inline void BlendPiecesT(T* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, const SpanPiece* p, int count,
                         const Ch& ch) {
  for (int k = 0; k < count; ++k)
    BlendSpanT(d + p[k].row * dStride + p[k].from, sv + p[k].row * sStride + p[k].from, p[k].n, ch);
}
template <typename T, typename Ch>
inline void TintPiecesT(T* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, const SpanPiece* p, int count,
                        const Ch& ch, const Tint& t) {
  for (int k = 0; k < count; ++k)
    TintSpanT(d + p[k].row * dStride + p[k].from, sv + p[k].row * sStride + p[k].from, p[k].n, ch, t);
}
template <typename Ch>
inline void BlendPiecesT(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha,
                         ptrdiff_t sStride, const SpanPiece* p, int count, const Ch& ch) {
  for (int k = 0; k < count; ++k) {
    const ptrdiff_t at = p[k].row * sStride + p[k].from;
    BlendSpanT(d + p[k].row * dStride + p[k].from, colour + at, alpha + at, p[k].n, ch);
  }
}
template <typename Ch>
inline void TintPiecesT(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha,
                        ptrdiff_t sStride, const SpanPiece* p, int count, const Ch& ch, const Tint& t) {
  for (int k = 0; k < count; ++k) {
    const ptrdiff_t at = p[k].row * sStride + p[k].from;
    TintSpanT(d + p[k].row * dStride + p[k].from, colour + at, alpha + at, p[k].n, ch, t);
  }
}

// Saturating addition, untinted (tint null) or with each channel times the tint / 256; black values
// add nothing.
template <typename T, typename Ch>
inline void AddSpanT(T* __restrict d, const uint32_t* __restrict sv, int n, const Ch& ch, const Tint* t) {
  if (!t) {
    for (int k = 0; k < n; ++k) {
      const uint32_t v = sv[k], dv = d[k];
      d[k] = static_cast<T>(ch.r.Put(ch.r.Level(v) + ch.r.Level(dv)) | ch.g.Put(ch.g.Level(v) + ch.g.Level(dv)) |
                            ch.b.Put(ch.b.Level(v) + ch.b.Level(dv)));
    }
    return;
  }
  for (int k = 0; k < n; ++k) {
    const uint32_t v = sv[k], dv = d[k];
    d[k] = static_cast<T>(ch.r.Put((ch.r.Level(v) * t->r >> 8) + ch.r.Level(dv)) |
                          ch.g.Put((ch.g.Level(v) * t->g >> 8) + ch.g.Level(dv)) |
                          ch.b.Put((ch.b.Level(v) * t->b >> 8) + ch.b.Level(dv)));
  }
}

// Memory-image pixels (red in bits 0-7, alpha in 24-31) as display-format values, worked out without
// tables or branches: each channel premultiplied by the alpha, then rounded to the channel's width; the
// very values of DisplayConverter, which is the reference for this one.
template <typename Ch>
inline void ToDisplaySpanT(uint32_t* __restrict out, const uint32_t* __restrict in, int n, const Ch& ch) {
  // x / 255 for x below 65535, as adds and shifts; an 8-bit channel keeps its premultiplied level.
  auto div255 = [](uint32_t x) { return (x + 1 + (x >> 8)) >> 8; };
  auto level = [&](uint32_t c, uint32_t a, uint32_t max) {
    const uint32_t premultiplied = div255(c * a + 127);
    return max == 255 ? premultiplied : div255(premultiplied * max + 127);
  };
  for (int k = 0; k < n; ++k) {
    const uint32_t p = in[k], a = p >> 24;
    out[k] = level(p & 0xFF, a, ch.r.max) << ch.r.shift | level((p >> 8) & 0xFF, a, ch.g.max) << ch.g.shift |
             level((p >> 16) & 0xFF, a, ch.b.max) << ch.b.shift | a << 24;
  }
}

// Copies a span of surface values, leaving out those whose colour bits equal the key.
template <typename T>
inline void KeyedCopySpanT(T* __restrict d, const T* __restrict s, int n, uint32_t key, uint32_t colorMask) {
  for (int i = 0; i < n; ++i)
    if ((s[i] & colorMask) != key) d[i] = s[i];
}

// Sets a span to one surface value.
template <typename T>
inline void FillSpanT(T* d, int n, uint32_t value) {
  for (int i = 0; i < n; ++i) d[i] = static_cast<T>(value);
}

// Blends one premultiplied colour over a span (the translucent fill).
template <typename T, typename Ch>
inline void BlendFillSpanT(T* d, int n, const PlotBlend<Ch>& plot) {
  for (int i = 0; i < n; ++i) plot(d[i]);
}

void KeyedCopySpan(uint16_t* d, const uint16_t* s, int n, uint32_t key, uint32_t colorMask);
void KeyedCopySpan(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t colorMask);
void FillSpan(uint16_t* d, int n, uint32_t value);
void FillSpan(uint32_t* d, int n, uint32_t value);
void BlendFillSpan(uint16_t* d, int n, const PlotBlend<Channels565>& plot);
void BlendFillSpan(uint32_t* d, int n, const PlotBlend<ChannelsXrgb>& plot);
void BlendSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch);
void BlendSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch);
void TintSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch, const Tint& t);
void TintSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch, const Tint& t);
void BlendRows(uint16_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, Channels565 ch);
void BlendRows(uint32_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, ChannelsXrgb ch);
void TintRows(uint16_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, Channels565 ch,
              const Tint& t);
void TintRows(uint32_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, ChannelsXrgb ch,
              const Tint& t);
void BlendRows(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha, ptrdiff_t sStride, int n,
               int rows, Channels565 ch);
void TintRows(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha, ptrdiff_t sStride, int n,
              int rows, Channels565 ch, const Tint& t);
void BlendPieces(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha, ptrdiff_t sStride,
                 const SpanPiece* p, int count, Channels565 ch);
void BlendPieces(uint32_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, const SpanPiece* p, int count,
                 ChannelsXrgb ch);
void TintPieces(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha, ptrdiff_t sStride,
                const SpanPiece* p, int count, Channels565 ch, const Tint& t);
void TintPieces(uint32_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, const SpanPiece* p, int count,
                ChannelsXrgb ch, const Tint& t);
void AddSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch, const Tint* t);
void AddSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch, const Tint* t);
// n memory-image pixels as display-format values of `format`, any format.
void ToDisplaySpan(uint32_t* out, const uint32_t* in, int n, const PixelFormat& format);

template <typename T, typename Ch>
void BlendFillSpan(T* d, int n, const PlotBlend<Ch>& plot) { BlendFillSpanT(d, n, plot); }
template <typename T, typename Ch>
void BlendSpan(T* d, const uint32_t* sv, int n, const Ch& ch) { BlendSpanT(d, sv, n, ch); }
template <typename T, typename Ch>
void TintSpan(T* d, const uint32_t* sv, int n, const Ch& ch, const Tint& t) { TintSpanT(d, sv, n, ch, t); }
template <typename T, typename Ch>
void BlendRows(T* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, const Ch& ch) {
  BlendRowsT(d, dStride, sv, sStride, n, rows, ch);
}
template <typename T, typename Ch>
void TintRows(T* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, const Ch& ch,
              const Tint& t) {
  TintRowsT(d, dStride, sv, sStride, n, rows, ch, t);
}
template <typename T, typename Ch>
void AddSpan(T* d, const uint32_t* sv, int n, const Ch& ch, const Tint* t) { AddSpanT(d, sv, n, ch, t); }
template <typename Ch>
void BlendRows(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha, ptrdiff_t sStride, int n,
               int rows, const Ch& ch) {
  BlendRowsT(d, dStride, colour, alpha, sStride, n, rows, ch);
}
template <typename Ch>
void TintRows(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha, ptrdiff_t sStride, int n,
              int rows, const Ch& ch, const Tint& t) {
  TintRowsT(d, dStride, colour, alpha, sStride, n, rows, ch, t);
}

template <typename Ch>
void BlendPieces(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha, ptrdiff_t sStride,
                 const SpanPiece* p, int count, const Ch& ch) {
  BlendPiecesT(d, dStride, colour, alpha, sStride, p, count, ch);
}
template <typename T, typename Ch>
void BlendPieces(T* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, const SpanPiece* p, int count,
                 const Ch& ch) {
  BlendPiecesT(d, dStride, sv, sStride, p, count, ch);
}
template <typename Ch>
void TintPieces(uint16_t* d, ptrdiff_t dStride, const uint16_t* colour, const uint8_t* alpha, ptrdiff_t sStride,
                const SpanPiece* p, int count, const Ch& ch, const Tint& t) {
  TintPiecesT(d, dStride, colour, alpha, sStride, p, count, ch, t);
}
template <typename T, typename Ch>
void TintPieces(T* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, const SpanPiece* p, int count,
                const Ch& ch, const Tint& t) {
  TintPiecesT(d, dStride, sv, sStride, p, count, ch, t);
}

}  // namespace Vexa
