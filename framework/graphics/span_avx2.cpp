#include "framework/graphics/span_avx2.h"

#include "framework/graphics/span_kernels.h"

#include <cstddef>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VEXA_HAVE_AVX2_KERNELS 1
#define VEXA_AVX2 __attribute__((target("avx2")))
#endif

namespace Vexa::avx2 {

#ifdef VEXA_HAVE_AVX2_KERNELS

bool Available() {
  static const bool available = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return available;
}

namespace {

VEXA_AVX2 inline __m256i Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
VEXA_AVX2 inline void Store(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }

// Sixteen 16-bit values from two vectors of eight 32-bit values no larger than 0xFFFF, in order.
VEXA_AVX2 inline __m256i Narrow(__m256i lo, __m256i hi) {
  return _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), 0xD8);
}

// The 5-6-5 pixels d with each channel level times inv / 256 plus the source levels, each held to its
// maximum: the body of the 5-6-5 blends. inv is per pixel (0..256), the sources are 5-6-5 values.
VEXA_AVX2 inline __m256i Blend565(__m256i d, __m256i src, __m256i inv) {
  const __m256i m5 = _mm256_set1_epi16(31), m6 = _mm256_set1_epi16(63);
  const __m256i r = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(d, 11), inv), 8);
  const __m256i g = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi16(d, 5), m6), inv), 8);
  const __m256i b = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_and_si256(d, m5), inv), 8);
  const __m256i sr = _mm256_srli_epi16(src, 11);
  const __m256i sg = _mm256_and_si256(_mm256_srli_epi16(src, 5), m6);
  const __m256i sb = _mm256_and_si256(src, m5);
  const __m256i outR = _mm256_min_epu16(_mm256_add_epi16(r, sr), m5);
  const __m256i outG = _mm256_min_epu16(_mm256_add_epi16(g, sg), m6);
  const __m256i outB = _mm256_min_epu16(_mm256_add_epi16(b, sb), m5);
  return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(outR, 11), _mm256_slli_epi16(outG, 5)), outB);
}

// The three colour bytes of eight x8r8g8b8 pixels, each times its pixel's inv / 256 (inv per 32-bit
// lane, 0..256); the top byte comes out 0.
VEXA_AVX2 inline __m256i ScaleChannels(__m256i d, __m256i inv32) {
  const __m256i zero = _mm256_setzero_si256();
  d = _mm256_and_si256(d, _mm256_set1_epi32(0x00FFFFFF));
  const __m256i invPairs = _mm256_or_si256(inv32, _mm256_slli_epi32(inv32, 16));
  const __m256i invLo = _mm256_unpacklo_epi32(invPairs, invPairs);
  const __m256i invHi = _mm256_unpackhi_epi32(invPairs, invPairs);
  const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), invLo), 8);
  const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), invHi), 8);
  return _mm256_packus_epi16(lo, hi);
}

// Runs step(pixels, values) -> pixels over blocks of eight 32-bit pixels; the last part block is read
// and written through masks, so that short spans (glyph rows) take the vector path too.
template <typename Step>
VEXA_AVX2 inline void RunBlocks32(uint32_t* d, const uint32_t* sv, int n, Step&& step) {
  int i = 0;
  for (; i + 8 <= n; i += 8) Store(d + i, step(Load(d + i), Load(sv + i)));
  if (i == n) return;
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  int* dp = reinterpret_cast<int*>(d + i);
  const __m256i result =
      step(_mm256_maskload_epi32(dp, mask), _mm256_maskload_epi32(reinterpret_cast<const int*>(sv + i), mask));
  _mm256_maskstore_epi32(dp, mask, result);
}

// The same over blocks of sixteen 16-bit pixels, step(pixels, values 0-7, values 8-15). The last part
// block is read and written as masked pairs of pixels, an odd last pixel on its own.
template <typename Step>
VEXA_AVX2 inline void RunBlocks16(uint16_t* d, const uint32_t* sv, int n, Step&& step) {
  int i = 0;
  for (; i + 16 <= n; i += 16) Store(d + i, step(Load(d + i), Load(sv + i), Load(sv + i + 8)));
  const int rest = n - i;
  if (rest == 0) return;
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i pairMask = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest / 2), lanes);
  int* pairs = reinterpret_cast<int*>(d + i);
  __m256i dv = _mm256_maskload_epi32(pairs, pairMask);
  const int last = i + rest - 1;
  const __m256i lastLane = _mm256_cmpeq_epi16(_mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                              _mm256_set1_epi16(static_cast<int16_t>(rest - 1)));
  if (rest & 1) dv = _mm256_blendv_epi8(dv, _mm256_set1_epi16(static_cast<int16_t>(d[last])), lastLane);
  const int* values = reinterpret_cast<const int*>(sv + i);
  const __m256i a = _mm256_maskload_epi32(values, _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), lanes));
  const __m256i b = _mm256_maskload_epi32(values + 8, _mm256_cmpgt_epi32(_mm256_set1_epi32(rest - 8), lanes));
  const __m256i result = step(dv, a, b);
  _mm256_maskstore_epi32(pairs, pairMask, result);
  if (rest & 1) {
    alignas(32) uint16_t out[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(out), result);
    d[last] = out[rest - 1];
  }
}

// The low 16 bits (the 5-6-5 value) and the alpha of sixteen display-format values.
struct Values565 {
  __m256i colour, alpha;
};
VEXA_AVX2 inline Values565 Split565(__m256i a, __m256i b) {
  const __m256i low = _mm256_set1_epi32(0xFFFF);
  return {Narrow(_mm256_and_si256(a, low), _mm256_and_si256(b, low)),
          Narrow(_mm256_srli_epi32(a, 24), _mm256_srli_epi32(b, 24))};
}

// True when every lane of v is zero, or every 16-bit lane of `alpha` is 255.
VEXA_AVX2 inline bool AllZero(__m256i v) { return _mm256_testz_si256(v, v) != 0; }
VEXA_AVX2 inline bool AllOpaque16(__m256i alpha) {
  return _mm256_movemask_epi8(_mm256_cmpeq_epi16(alpha, _mm256_set1_epi16(255))) == -1;
}

// (source level x tint + pixel level x inv + 128) / 256 held to `max`, in 16-bit lanes: the tinted
// blend of one 5-6-5 channel (every term fits: 63 x 255 + 63 x 256 + 128 < 2^16).
VEXA_AVX2 inline __m256i TintChannel(__m256i s, __m256i d, __m256i tint, __m256i inv, __m256i max) {
  const __m256i sum = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, tint), _mm256_mullo_epi16(d, inv)),
                                       _mm256_set1_epi16(128));
  return _mm256_min_epu16(_mm256_srli_epi16(sum, 8), max);
}

// The same for one 8-bit channel of x8r8g8b8 pixels, in 32-bit lanes, placed back at `shift`.
template <int Shift>
VEXA_AVX2 inline __m256i TintByte(__m256i v, __m256i dv, __m256i tint, __m256i inv) {
  const __m256i byte = _mm256_set1_epi32(0xFF);
  const __m256i s = _mm256_and_si256(_mm256_srli_epi32(v, Shift), byte);
  const __m256i d = _mm256_and_si256(_mm256_srli_epi32(dv, Shift), byte);
  const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(s, tint), _mm256_mullo_epi32(d, inv)),
                                       _mm256_set1_epi32(128));
  return _mm256_slli_epi32(_mm256_min_epu32(_mm256_srli_epi32(sum, 8), byte), Shift);
}

// alpha x tint alpha / 255 for eight alphas in 32-bit lanes (ta = tint alpha x 257 + 1), and the
// pixel's weight: 0 for a result of 255, else 256 - it.
VEXA_AVX2 inline __m256i TintedInv32(__m256i alpha, __m256i ta) {
  const __m256i a = _mm256_srli_epi32(_mm256_mullo_epi32(alpha, ta), 16);
  const __m256i opaque = _mm256_cmpeq_epi32(a, _mm256_set1_epi32(255));
  return _mm256_andnot_si256(opaque, _mm256_sub_epi32(_mm256_set1_epi32(256), a));
}

template <typename T, typename Ch>
VEXA_AVX2 void AddSpanOf(T* d, const uint32_t* sv, int n, const Tint* t) {
  AddSpanT(d, sv, n, Ch{}, t);
}

}  // namespace

VEXA_AVX2 void KeyedCopySpan(uint16_t* d, const uint16_t* s, int n, uint32_t key, uint32_t colorMask) {
  const __m256i k = _mm256_set1_epi16(static_cast<int16_t>(key)), m = _mm256_set1_epi16(static_cast<int16_t>(colorMask));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i v = Load(s + i);
    const __m256i keyed = _mm256_cmpeq_epi16(_mm256_and_si256(v, m), k);
    Store(d + i, _mm256_blendv_epi8(v, Load(d + i), keyed));
  }
  KeyedCopySpanT(d + i, s + i, n - i, key, colorMask);
}

VEXA_AVX2 void KeyedCopySpan(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t colorMask) {
  const __m256i k = _mm256_set1_epi32(static_cast<int32_t>(key)), m = _mm256_set1_epi32(static_cast<int32_t>(colorMask));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i v = Load(s + i);
    const __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(v, m), k);
    Store(d + i, _mm256_blendv_epi8(v, Load(d + i), keyed));
  }
  KeyedCopySpanT(d + i, s + i, n - i, key, colorMask);
}

// Sets n values of T, `v` holding the value in every lane: up to a 32-byte boundary one by one, then
// aligned vector stores four at a time, then the rest.
template <typename T>
VEXA_AVX2 void FillAligned(T* d, int n, __m256i v, uint32_t value) {
  while (n > 0 && (reinterpret_cast<uintptr_t>(d) & 31) != 0) *d++ = static_cast<T>(value), --n;
  constexpr int kPerVector = 32 / sizeof(T);
  for (; n >= 4 * kPerVector; n -= 4 * kPerVector, d += 4 * kPerVector) {
    __m256i* p = reinterpret_cast<__m256i*>(d);
    _mm256_store_si256(p, v);
    _mm256_store_si256(p + 1, v);
    _mm256_store_si256(p + 2, v);
    _mm256_store_si256(p + 3, v);
  }
  for (; n >= kPerVector; n -= kPerVector, d += kPerVector) _mm256_store_si256(reinterpret_cast<__m256i*>(d), v);
  FillSpanT(d, n, value);
}

VEXA_AVX2 void FillSpan(uint16_t* d, int n, uint32_t value) {
  FillAligned(d, n, _mm256_set1_epi16(static_cast<int16_t>(value)), value);
}

VEXA_AVX2 void FillSpan(uint32_t* d, int n, uint32_t value) {
  FillAligned(d, n, _mm256_set1_epi32(static_cast<int32_t>(value)), value);
}

VEXA_AVX2 void BlendFillSpan(uint16_t* d, int n, const PlotBlend<Channels565>& plot) {
  const __m256i src = _mm256_set1_epi16(static_cast<int16_t>(plot.sr << 11 | plot.sg << 5 | plot.sb));
  const __m256i inv = _mm256_set1_epi16(static_cast<int16_t>(plot.inv));
  int i = 0;
  // The source levels are at most their channel's maximum, so packing them into one 5-6-5 value and
  // unpacking it again changes nothing.
  if (plot.sr <= 31 && plot.sg <= 63 && plot.sb <= 31)
    for (; i + 16 <= n; i += 16) Store(d + i, Blend565(Load(d + i), src, inv));
  BlendFillSpanT(d + i, n - i, plot);
}

VEXA_AVX2 void BlendFillSpan(uint32_t* d, int n, const PlotBlend<ChannelsXrgb>& plot) {
  const __m256i inv = _mm256_set1_epi32(static_cast<int32_t>(plot.inv));
  const __m256i src = _mm256_set1_epi32(static_cast<int32_t>(plot.sr << 16 | plot.sg << 8 | plot.sb));
  int i = 0;
  if (plot.sr <= 255 && plot.sg <= 255 && plot.sb <= 255)
    for (; i + 8 <= n; i += 8) {
      // Each channel: the source plus the scaled pixel, held to 255.
      const __m256i scaled = ScaleChannels(Load(d + i), inv);
      Store(d + i, _mm256_adds_epu8(scaled, src));
    }
  BlendFillSpanT(d + i, n - i, plot);
}

VEXA_AVX2 void BlendSpan(uint16_t* d, const uint32_t* sv, int n) {
  const __m256i v256 = _mm256_set1_epi16(256);
  RunBlocks16(
      d, sv, n,
      [&](__m256i dv, __m256i a, __m256i b) VEXA_AVX2 {
        const Values565 v = Split565(a, b);
        // Opaque values replace the pixel, and zero values leave it, exactly as the blend would.
        if (AllOpaque16(v.alpha)) return v.colour;
        if (AllZero(_mm256_or_si256(v.colour, v.alpha))) return dv;
        return Blend565(dv, v.colour, _mm256_sub_epi16(v256, v.alpha));
      });
}

VEXA_AVX2 void BlendSpan(uint32_t* d, const uint32_t* sv, int n) {
  const __m256i colour = _mm256_set1_epi32(0x00FFFFFF), v256 = _mm256_set1_epi32(256);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
  RunBlocks32(d, sv, n, [&](__m256i dv, __m256i v) VEXA_AVX2 {
    // Opaque values replace the pixel's colour bytes exactly as the blend would.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(v, opaque), opaque)) == -1)
      return _mm256_and_si256(v, colour);
    const __m256i inv = _mm256_sub_epi32(v256, _mm256_srli_epi32(v, 24));
    // A plain 32-bit sum, as the reference adds.
    return _mm256_add_epi32(_mm256_and_si256(v, colour), ScaleChannels(dv, inv));
  });
}

VEXA_AVX2 void TintSpan(uint16_t* d, const uint32_t* sv, int n, const Tint& t) {
  const __m256i m5 = _mm256_set1_epi16(31), m6 = _mm256_set1_epi16(63);
  const __m256i tr = _mm256_set1_epi16(static_cast<int16_t>(t.r)), tg = _mm256_set1_epi16(static_cast<int16_t>(t.g)),
                tb = _mm256_set1_epi16(static_cast<int16_t>(t.b));
  const __m256i ta = _mm256_set1_epi32(static_cast<int32_t>(t.a * 257 + 1)), low = _mm256_set1_epi32(0xFFFF);
  RunBlocks16(
      d, sv, n,
      [&](__m256i dv, __m256i a, __m256i b) VEXA_AVX2 {
        const __m256i src = Narrow(_mm256_and_si256(a, low), _mm256_and_si256(b, low));
        const __m256i inv =
            Narrow(TintedInv32(_mm256_srli_epi32(a, 24), ta), TintedInv32(_mm256_srli_epi32(b, 24), ta));
        const __m256i r = TintChannel(_mm256_srli_epi16(src, 11), _mm256_srli_epi16(dv, 11), tr, inv, m5);
        const __m256i g = TintChannel(_mm256_and_si256(_mm256_srli_epi16(src, 5), m6),
                                      _mm256_and_si256(_mm256_srli_epi16(dv, 5), m6), tg, inv, m6);
        const __m256i bl = TintChannel(_mm256_and_si256(src, m5), _mm256_and_si256(dv, m5), tb, inv, m5);
        return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 11), _mm256_slli_epi16(g, 5)), bl);
      });
}

VEXA_AVX2 void TintSpan(uint32_t* d, const uint32_t* sv, int n, const Tint& t) {
  const __m256i tr = _mm256_set1_epi32(static_cast<int32_t>(t.r)), tg = _mm256_set1_epi32(static_cast<int32_t>(t.g)),
                tb = _mm256_set1_epi32(static_cast<int32_t>(t.b));
  const __m256i ta = _mm256_set1_epi32(static_cast<int32_t>(t.a * 257 + 1));
  RunBlocks32(d, sv, n, [&](__m256i dv, __m256i v) VEXA_AVX2 {
    const __m256i inv = TintedInv32(_mm256_srli_epi32(v, 24), ta);
    return _mm256_or_si256(_mm256_or_si256(TintByte<16>(v, dv, tr, inv), TintByte<8>(v, dv, tg, inv)),
                           TintByte<0>(v, dv, tb, inv));
  });
}

void AddSpan(uint16_t* d, const uint32_t* sv, int n, const Tint* t) { AddSpanOf<uint16_t, Channels565>(d, sv, n, t); }
void AddSpan(uint32_t* d, const uint32_t* sv, int n, const Tint* t) { AddSpanOf<uint32_t, ChannelsXrgb>(d, sv, n, t); }

#else

// Without the kernels every call goes to the reference templates.
bool Available() { return false; }
void KeyedCopySpan(uint16_t* d, const uint16_t* s, int n, uint32_t key, uint32_t m) { KeyedCopySpanT(d, s, n, key, m); }
void KeyedCopySpan(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t m) { KeyedCopySpanT(d, s, n, key, m); }
void FillSpan(uint16_t* d, int n, uint32_t value) { FillSpanT(d, n, value); }
void FillSpan(uint32_t* d, int n, uint32_t value) { FillSpanT(d, n, value); }
void BlendFillSpan(uint16_t* d, int n, const PlotBlend<Channels565>& plot) { BlendFillSpanT(d, n, plot); }
void BlendFillSpan(uint32_t* d, int n, const PlotBlend<ChannelsXrgb>& plot) { BlendFillSpanT(d, n, plot); }
void BlendSpan(uint16_t* d, const uint32_t* sv, int n) { BlendSpanT(d, sv, n, Channels565{}); }
void BlendSpan(uint32_t* d, const uint32_t* sv, int n) { BlendSpanT(d, sv, n, ChannelsXrgb{}); }
void TintSpan(uint16_t* d, const uint32_t* sv, int n, const Tint& t) { TintSpanT(d, sv, n, Channels565{}, t); }
void TintSpan(uint32_t* d, const uint32_t* sv, int n, const Tint& t) { TintSpanT(d, sv, n, ChannelsXrgb{}, t); }
void AddSpan(uint16_t* d, const uint32_t* sv, int n, const Tint* t) { AddSpanT(d, sv, n, Channels565{}, t); }
void AddSpan(uint32_t* d, const uint32_t* sv, int n, const Tint* t) { AddSpanT(d, sv, n, ChannelsXrgb{}, t); }

#endif

}  // namespace Vexa::avx2
