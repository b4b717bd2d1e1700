#pragma once
// The vector kernels of the common formats: 5-6-5 and 32-bit x8r8g8b8, in two sets: AVX2, and the same
// code with AVX-512's masked loads and stores for the ragged ends of spans (the short rows of glyphs
// and the edges of sprites). Each gives exactly the pixels of its reference template in
// span_kernels.h; span_kernels.cpp calls the best set the processor runs.
#include <cstddef>
#include <cstdint>

#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/span_piece.h"
#include "framework/graphics/surface_ops.h"

#define VEXA_DECLARE_VECTOR_KERNELS                                                   \
  /* True when this build has the set and the processor runs it. */                   \
  bool Available();                                                                   \
  void KeyedCopySpan(uint16_t* d, const uint16_t* s, int n, uint32_t key, uint32_t colorMask); \
  void KeyedCopySpan(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t colorMask); \
  void FillSpan(uint16_t* d, int n, uint32_t value);                                  \
  void FillSpan(uint32_t* d, int n, uint32_t value);                                  \
  void BlendFillSpan(uint16_t* d, int n, const PlotBlend<Channels565>& plot);         \
  void BlendFillSpan(uint32_t* d, int n, const PlotBlend<ChannelsXrgb>& plot);        \
  void BlendSpan(uint16_t* d, const uint32_t* sv, int n);                             \
  void BlendSpan(uint32_t* d, const uint32_t* sv, int n);                             \
  /* The additive spans are the reference templates compiled for the set. */         \
  void TintSpan(uint16_t* d, const uint32_t* sv, int n, const Tint& t);               \
  void TintSpan(uint32_t* d, const uint32_t* sv, int n, const Tint& t);               \
  /* The same over `rows` rows, strides in values. */                               \
  void BlendRows(uint16_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows); \
  void BlendRows(uint32_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows); \
  void TintRows(uint16_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, const Tint& t); \
  void TintRows(uint32_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, int n, int rows, const Tint& t); \
  /* The 5-6-5 blends of a rectangle of a picture's display planes (colours and alphas apart). */ \
  void BlendRows(uint16_t* d, ptrdiff_t dStride, const uint16_t* c, const uint8_t* a, ptrdiff_t sStride, int n, int rows); \
  void TintRows(uint16_t* d, ptrdiff_t dStride, const uint16_t* c, const uint8_t* a, ptrdiff_t sStride, int n, int rows, \
                const Tint& t);                                                       \
  /* The blends of pieces of a rectangle (SpanPiece). */                              \
  void BlendPieces(uint16_t* d, ptrdiff_t dStride, const uint16_t* c, const uint8_t* a, ptrdiff_t sStride, \
                   const SpanPiece* p, int count);                                    \
  void BlendPieces(uint32_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, const SpanPiece* p, int count); \
  void TintPieces(uint16_t* d, ptrdiff_t dStride, const uint16_t* c, const uint8_t* a, ptrdiff_t sStride, \
                  const SpanPiece* p, int count, const Tint& t);                      \
  void TintPieces(uint32_t* d, ptrdiff_t dStride, const uint32_t* sv, ptrdiff_t sStride, const SpanPiece* p, int count, \
                  const Tint& t);                                                     \
  void AddSpan(uint16_t* d, const uint32_t* sv, int n, const Tint* t);                \
  void AddSpan(uint32_t* d, const uint32_t* sv, int n, const Tint* t);                \
  /* Memory-image pixels as display values; the reference template compiled for the set. */ \
  void ToDisplaySpan(uint32_t* out, const uint32_t* in, int n, Channels565 ch);       \
  void ToDisplaySpan(uint32_t* out, const uint32_t* in, int n, ChannelsXrgb ch);

namespace Vexa::avx2 {
VEXA_DECLARE_VECTOR_KERNELS
}  // namespace Vexa::avx2

namespace Vexa::avx512 {
VEXA_DECLARE_VECTOR_KERNELS
}  // namespace Vexa::avx512

#undef VEXA_DECLARE_VECTOR_KERNELS
