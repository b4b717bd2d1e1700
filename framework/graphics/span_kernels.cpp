#include "framework/graphics/span_kernels.h"

// Each kernel is built for the baseline processor and for AVX2; the loader picks one at start-up.
// Not under ThreadSanitizer: the loader runs the picking code before the sanitizer is set up.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define VEXA_SPAN_KERNEL __attribute__((target_clones("default", "avx2")))
#else
#define VEXA_SPAN_KERNEL
#endif

namespace Vexa {

VEXA_SPAN_KERNEL void BlendSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch) { BlendSpanT(d, sv, n, ch); }
VEXA_SPAN_KERNEL void BlendSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch) { BlendSpanT(d, sv, n, ch); }
VEXA_SPAN_KERNEL void TintSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch, const Tint& t) {
  TintSpanT(d, sv, n, ch, t);
}
VEXA_SPAN_KERNEL void TintSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch, const Tint& t) {
  TintSpanT(d, sv, n, ch, t);
}
VEXA_SPAN_KERNEL void AddSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch, const Tint* t) {
  AddSpanT(d, sv, n, ch, t);
}
VEXA_SPAN_KERNEL void AddSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch, const Tint* t) {
  AddSpanT(d, sv, n, ch, t);
}

}  // namespace Vexa
