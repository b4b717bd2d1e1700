#include "framework/graphics/transpose.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vexa {

void Transpose(const uint32_t* from, int lines, int length, uint32_t* to) {
  const size_t in = static_cast<size_t>(length), out = static_cast<size_t>(lines);
  int j = 0;
#if defined(__SSE2__)
  // Blocks of 4 x 4 values through the registers, four lines of `from` at a time.
  for (; j + 4 <= lines; j += 4) {
    const uint32_t* f = from + j * in;
    int i = 0;
    for (; i + 4 <= length; i += 4) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + in + i));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + 2 * in + i));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + 3 * in + i));
      const __m128i ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
      const __m128i cd0 = _mm_unpacklo_epi32(c, d), cd1 = _mm_unpackhi_epi32(c, d);
      uint32_t* t = to + i * out + j;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_unpacklo_epi64(ab0, cd0));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + out), _mm_unpackhi_epi64(ab0, cd0));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 2 * out), _mm_unpacklo_epi64(ab1, cd1));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 3 * out), _mm_unpackhi_epi64(ab1, cd1));
    }
    for (; i < length; ++i)
      for (int k = 0; k < 4; ++k) to[i * out + j + k] = f[k * in + i];
  }
#endif
  for (; j < lines; ++j)
    for (int i = 0; i < length; ++i) to[i * out + j] = from[j * in + i];
}

}  // namespace Vexa
