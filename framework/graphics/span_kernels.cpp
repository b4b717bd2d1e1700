#include "framework/graphics/span_kernels.h"

#include "framework/graphics/display_converter.h"
#include "framework/graphics/span_avx2.h"

// The common formats' spans: the best vector set the processor runs, else the reference.
namespace Vexa {

namespace {

enum class Kernels { kReference, kAvx2, kAvx512 };
const Kernels kKernels =
    avx512::Available() ? Kernels::kAvx512 : avx2::Available() ? Kernels::kAvx2 : Kernels::kReference;

}  // namespace

// `call` in the chosen set's namespace, or the reference.
#define VEXA_PICK(call, reference)          \
  switch (kKernels) {                       \
    case Kernels::kAvx512: avx512::call; return; \
    case Kernels::kAvx2: avx2::call; return;     \
    case Kernels::kReference: reference; return; \
  }

void KeyedCopySpan(uint16_t* d, const uint16_t* s, int n, uint32_t key, uint32_t colorMask) {
  VEXA_PICK(KeyedCopySpan(d, s, n, key, colorMask), KeyedCopySpanT(d, s, n, key, colorMask))
}
void KeyedCopySpan(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t colorMask) {
  VEXA_PICK(KeyedCopySpan(d, s, n, key, colorMask), KeyedCopySpanT(d, s, n, key, colorMask))
}
void FillSpan(uint16_t* d, int n, uint32_t value) { VEXA_PICK(FillSpan(d, n, value), FillSpanT(d, n, value)) }
void FillSpan(uint32_t* d, int n, uint32_t value) { VEXA_PICK(FillSpan(d, n, value), FillSpanT(d, n, value)) }
void BlendFillSpan(uint16_t* d, int n, const PlotBlend<Channels565>& plot) {
  VEXA_PICK(BlendFillSpan(d, n, plot), BlendFillSpanT(d, n, plot))
}
void BlendFillSpan(uint32_t* d, int n, const PlotBlend<ChannelsXrgb>& plot) {
  VEXA_PICK(BlendFillSpan(d, n, plot), BlendFillSpanT(d, n, plot))
}
void BlendSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch) {
  VEXA_PICK(BlendSpan(d, sv, n), BlendSpanT(d, sv, n, ch))
}
void BlendSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch) {
  VEXA_PICK(BlendSpan(d, sv, n), BlendSpanT(d, sv, n, ch))
}
void TintSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch, const Tint& t) {
  VEXA_PICK(TintSpan(d, sv, n, t), TintSpanT(d, sv, n, ch, t))
}
void TintSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch, const Tint& t) {
  VEXA_PICK(TintSpan(d, sv, n, t), TintSpanT(d, sv, n, ch, t))
}
void BlendRows(uint16_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, int n, int rows, Channels565 ch) {
  VEXA_PICK(BlendRows(d, ds, sv, ss, n, rows), BlendRowsT(d, ds, sv, ss, n, rows, ch))
}
void BlendRows(uint32_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, int n, int rows, ChannelsXrgb ch) {
  VEXA_PICK(BlendRows(d, ds, sv, ss, n, rows), BlendRowsT(d, ds, sv, ss, n, rows, ch))
}
void TintRows(uint16_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, int n, int rows, Channels565 ch,
              const Tint& t) {
  VEXA_PICK(TintRows(d, ds, sv, ss, n, rows, t), TintRowsT(d, ds, sv, ss, n, rows, ch, t))
}
void TintRows(uint32_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, int n, int rows, ChannelsXrgb ch,
              const Tint& t) {
  VEXA_PICK(TintRows(d, ds, sv, ss, n, rows, t), TintRowsT(d, ds, sv, ss, n, rows, ch, t))
}
void BlendRows(uint16_t* d, ptrdiff_t ds, const uint16_t* c, const uint8_t* a, ptrdiff_t ss, int n, int rows,
               Channels565 ch) {
  VEXA_PICK(BlendRows(d, ds, c, a, ss, n, rows), BlendRowsT(d, ds, c, a, ss, n, rows, ch))
}
void TintRows(uint16_t* d, ptrdiff_t ds, const uint16_t* c, const uint8_t* a, ptrdiff_t ss, int n, int rows,
              Channels565 ch, const Tint& t) {
  VEXA_PICK(TintRows(d, ds, c, a, ss, n, rows, t), TintRowsT(d, ds, c, a, ss, n, rows, ch, t))
}
void BlendPieces(uint16_t* d, ptrdiff_t ds, const uint16_t* c, const uint8_t* a, ptrdiff_t ss, const SpanPiece* p,
                 int count, Channels565 ch) {
  VEXA_PICK(BlendPieces(d, ds, c, a, ss, p, count), BlendPiecesT(d, ds, c, a, ss, p, count, ch))
}
void BlendPieces(uint32_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, const SpanPiece* p, int count,
                 ChannelsXrgb ch) {
  VEXA_PICK(BlendPieces(d, ds, sv, ss, p, count), BlendPiecesT(d, ds, sv, ss, p, count, ch))
}
void TintPieces(uint16_t* d, ptrdiff_t ds, const uint16_t* c, const uint8_t* a, ptrdiff_t ss, const SpanPiece* p,
                int count, Channels565 ch, const Tint& t) {
  VEXA_PICK(TintPieces(d, ds, c, a, ss, p, count, t), TintPiecesT(d, ds, c, a, ss, p, count, ch, t))
}
void TintPieces(uint32_t* d, ptrdiff_t ds, const uint32_t* sv, ptrdiff_t ss, const SpanPiece* p, int count,
                ChannelsXrgb ch, const Tint& t) {
  VEXA_PICK(TintPieces(d, ds, sv, ss, p, count, t), TintPiecesT(d, ds, sv, ss, p, count, ch, t))
}
void AddSpan(uint16_t* d, const uint32_t* sv, int n, Channels565 ch, const Tint* t) {
  VEXA_PICK(AddSpan(d, sv, n, t), AddSpanT(d, sv, n, ch, t))
}
void AddSpan(uint32_t* d, const uint32_t* sv, int n, ChannelsXrgb ch, const Tint* t) {
  VEXA_PICK(AddSpan(d, sv, n, t), AddSpanT(d, sv, n, ch, t))
}

void ToDisplaySpan(uint32_t* out, const uint32_t* in, int n, const PixelFormat& format) {
  if (format == PixelFormat::Rgb565()) {
    VEXA_PICK(ToDisplaySpan(out, in, n, Channels565{}), ToDisplaySpanT(out, in, n, Channels565{}))
  }
  if (format == PixelFormat::Xrgb8888()) {
    VEXA_PICK(ToDisplaySpan(out, in, n, ChannelsXrgb{}), ToDisplaySpanT(out, in, n, ChannelsXrgb{}))
  }
  const DisplayConverter convert(format);
  for (int k = 0; k < n; ++k) out[k] = convert(in[k]);
}

#undef VEXA_PICK

}  // namespace Vexa
