#pragma once
// The AVX2 kernels of the common formats: 5-6-5 and 32-bit x8r8g8b8. Each gives exactly the pixels of
// its reference template in span_kernels.h; span_kernels.cpp calls them when the processor has AVX2.
#include <cstdint>

#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/surface_ops.h"

namespace Vexa::avx2 {

// True when this build has the kernels and the processor runs them.
bool Available();

void KeyedCopySpan(uint16_t* d, const uint16_t* s, int n, uint32_t key, uint32_t colorMask);
void KeyedCopySpan(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t colorMask);
void FillSpan(uint16_t* d, int n, uint32_t value);
void FillSpan(uint32_t* d, int n, uint32_t value);
void BlendFillSpan(uint16_t* d, int n, const PlotBlend<Channels565>& plot);
void BlendFillSpan(uint32_t* d, int n, const PlotBlend<ChannelsXrgb>& plot);
void BlendSpan(uint16_t* d, const uint32_t* sv, int n);
void BlendSpan(uint32_t* d, const uint32_t* sv, int n);
// The tinted and additive spans: the reference templates compiled for AVX2.
void TintSpan(uint16_t* d, const uint32_t* sv, int n, const Tint& t);
void TintSpan(uint32_t* d, const uint32_t* sv, int n, const Tint& t);
void AddSpan(uint16_t* d, const uint32_t* sv, int n, const Tint* t);
void AddSpan(uint32_t* d, const uint32_t* sv, int n, const Tint* t);

}  // namespace Vexa::avx2
