#include "framework/graphics/span_avx2.h"

#include "framework/graphics/span_kernels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VEXA_HAVE_VECTOR_KERNELS 1
#endif

#ifdef VEXA_HAVE_VECTOR_KERNELS

namespace Vexa {
namespace {
bool Supports(bool avx512) {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") &&
         (!avx512 || (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                      __builtin_cpu_supports("avx512vl")));
}
}  // namespace

namespace avx2 {
bool Available() {
  static const bool available = Supports(false);
  return available;
}
#define VEXA_AVX2 __attribute__((target("avx2")))
#define VEXA_MASKED_TAILS 0
#include "framework/graphics/span_vector_kernels.inc"
#undef VEXA_AVX2
#undef VEXA_MASKED_TAILS
}  // namespace avx2

namespace avx512 {
bool Available() {
  static const bool available = Supports(true);
  return available;
}
#define VEXA_AVX2 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
#define VEXA_MASKED_TAILS 1
#include "framework/graphics/span_vector_kernels.inc"
#undef VEXA_AVX2
#undef VEXA_MASKED_TAILS
}  // namespace avx512

}  // namespace Vexa

#else

// Without the kernels every call goes to the reference templates.
#define VEXA_REFERENCE_KERNELS(set)                                                                                 \
  namespace Vexa::set {                                                                                             \
  bool Available() { return false; }                                                                                \
  void KeyedCopySpan(uint16_t* d, const uint16_t* s, int n, uint32_t key, uint32_t m) { KeyedCopySpanT(d, s, n, key, m); } \
  void KeyedCopySpan(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t m) { KeyedCopySpanT(d, s, n, key, m); } \
  void FillSpan(uint16_t* d, int n, uint32_t value) { FillSpanT(d, n, value); }                                     \
  void FillSpan(uint32_t* d, int n, uint32_t value) { FillSpanT(d, n, value); }                                     \
  void BlendFillSpan(uint16_t* d, int n, const PlotBlend<Channels565>& plot) { BlendFillSpanT(d, n, plot); }        \
  void BlendFillSpan(uint32_t* d, int n, const PlotBlend<ChannelsXrgb>& plot) { BlendFillSpanT(d, n, plot); }       \
  void BlendSpan(uint16_t* d, const uint32_t* sv, int n) { BlendSpanT(d, sv, n, Channels565{}); }                   \
  void BlendSpan(uint32_t* d, const uint32_t* sv, int n) { BlendSpanT(d, sv, n, ChannelsXrgb{}); }                  \
  void TintSpan(uint16_t* d, const uint32_t* sv, int n, const Tint& t) { TintSpanT(d, sv, n, Channels565{}, t); }   \
  void TintSpan(uint32_t* d, const uint32_t* sv, int n, const Tint& t) { TintSpanT(d, sv, n, ChannelsXrgb{}, t); }  \
  void BlendRows(uint16_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, int n, int rows) { BlendRowsT(d, ds, sv, ss, n, rows, Channels565{}); } \
  void BlendRows(uint32_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, int n, int rows) { BlendRowsT(d, ds, sv, ss, n, rows, ChannelsXrgb{}); } \
  void TintRows(uint16_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, int n, int rows, const Tint& t) { TintRowsT(d, ds, sv, ss, n, rows, Channels565{}, t); } \
  void TintRows(uint32_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, int n, int rows, const Tint& t) { TintRowsT(d, ds, sv, ss, n, rows, ChannelsXrgb{}, t); } \
  void BlendRows(uint16_t* d, ptrdiff_t ds, const uint16_t* c, const uint8_t* a, ptrdiff_t ss, int n, int rows) { BlendRowsT(d, ds, c, a, ss, n, rows, Channels565{}); } \
  void TintRows(uint16_t* d, ptrdiff_t ds, const uint16_t* c, const uint8_t* a, ptrdiff_t ss, int n, int rows, const Tint& t) { TintRowsT(d, ds, c, a, ss, n, rows, Channels565{}, t); } \
  void BlendPieces(uint16_t* d, ptrdiff_t ds, const uint16_t* c, const uint8_t* a, ptrdiff_t ss, const SpanPiece* p, int count) { BlendPiecesT(d, ds, c, a, ss, p, count, Channels565{}); } \
  void BlendPieces(uint32_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, const SpanPiece* p, int count) { BlendPiecesT(d, ds, sv, ss, p, count, ChannelsXrgb{}); } \
  void TintPieces(uint16_t* d, ptrdiff_t ds, const uint16_t* c, const uint8_t* a, ptrdiff_t ss, const SpanPiece* p, int count, const Tint& t) { TintPiecesT(d, ds, c, a, ss, p, count, Channels565{}, t); } \
  void TintPieces(uint32_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, const SpanPiece* p, int count, const Tint& t) { TintPiecesT(d, ds, sv, ss, p, count, ChannelsXrgb{}, t); } \
  void AddSpan(uint16_t* d, const uint32_t* sv, int n, const Tint* t) { AddSpanT(d, sv, n, Channels565{}, t); }     \
  void AddSpan(uint32_t* d, const uint32_t* sv, int n, const Tint* t) { AddSpanT(d, sv, n, ChannelsXrgb{}, t); }    \
  void ToDisplaySpan(uint32_t* out, const uint32_t* in, int n, Channels565 ch) { ToDisplaySpanT(out, in, n, ch); }  \
  void ToDisplaySpan(uint32_t* out, const uint32_t* in, int n, ChannelsXrgb ch) { ToDisplaySpanT(out, in, n, ch); } \
  }
VEXA_REFERENCE_KERNELS(avx2)
VEXA_REFERENCE_KERNELS(avx512)

#endif
