#include "framework/graphics/span_kernels.h"

#include "framework/graphics/span_avx2.h"

// The common formats' spans: the AVX2 kernels where the processor has them, else the reference.
namespace Vexa {

namespace {
const bool kVector = avx2::Available();
}

void KeyedCopySpan(uint16_t* d, const uint16_t* s, int n, uint32_t key, uint32_t colorMask) {
  kVector ? avx2::KeyedCopySpan(d, s, n, key, colorMask) : KeyedCopySpanT(d, s, n, key, colorMask);
}
void KeyedCopySpan(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t colorMask) {
  kVector ? avx2::KeyedCopySpan(d, s, n, key, colorMask) : KeyedCopySpanT(d, s, n, key, colorMask);
}
void FillSpan(uint16_t* d, int n, uint32_t value) { kVector ? avx2::FillSpan(d, n, value) : FillSpanT(d, n, value); }
void FillSpan(uint32_t* d, int n, uint32_t value) { kVector ? avx2::FillSpan(d, n, value) : FillSpanT(d, n, value); }
void BlendFillSpan(uint16_t* d, int n, const PlotBlend<Channels565>& plot) {
  kVector ? avx2::BlendFillSpan(d, n, plot) : BlendFillSpanT(d, n, plot);
}
void BlendFillSpan(uint32_t* d, int n, const PlotBlend<ChannelsXrgb>& plot) {
  kVector ? avx2::BlendFillSpan(d, n, plot) : BlendFillSpanT(d, n, plot);
}
void BlendSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch) {
  kVector ? avx2::BlendSpan(d, sv, n) : BlendSpanT(d, sv, n, ch);
}
void BlendSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch) {
  kVector ? avx2::BlendSpan(d, sv, n) : BlendSpanT(d, sv, n, ch);
}
void TintSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch, const Tint& t) {
  kVector ? avx2::TintSpan(d, sv, n, t) : TintSpanT(d, sv, n, ch, t);
}
void TintSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch, const Tint& t) {
  kVector ? avx2::TintSpan(d, sv, n, t) : TintSpanT(d, sv, n, ch, t);
}
void AddSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch, const Tint* t) {
  kVector ? avx2::AddSpan(d, sv, n, t) : AddSpanT(d, sv, n, ch, t);
}
void AddSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch, const Tint* t) {
  kVector ? avx2::AddSpan(d, sv, n, t) : AddSpanT(d, sv, n, ch, t);
}

}  // namespace Vexa
