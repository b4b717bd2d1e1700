// The vector span kernels against their reference templates, pixel for pixel: every width from 0 to
// 70 at every start alignment within a vector, over destinations and sources that mix the values
// where rounding and saturation matter.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/graphics/display_converter.h"
#include "framework/graphics/span_avx2.h"
#include "framework/graphics/span_kernels.h"

namespace Vexa {
namespace {

constexpr int kMaxWidth = 70, kAlignments = 16;
// Widths past the short ones, where the kernels switch to their long-row loops.
const int kLongWidths[] = {127, 128, 129, 255, 256, 257, 640, 1023};
constexpr int kSpace = 1023 + kAlignments + 8;
const uint32_t kAlphas[] = {0, 1, 2, 127, 128, 254, 255};

// Display-format values of the format: premultiplied channels (each at most the alpha) and the alpha
// in the top byte; every few values one of the alphas that matter, fully saturated channels among them.
std::vector<uint32_t> Values(std::mt19937& rng, bool sixteen) {
  std::vector<uint32_t> v(kSpace);
  for (uint32_t& x : v) {
    const uint32_t a = rng() % 3 ? kAlphas[rng() % std::size(kAlphas)] : rng() % 256;
    auto level = [&](uint32_t max) { return a == 0 ? 0 : static_cast<uint32_t>(rng() % (a * max / 255 + 1)); };
    x = a << 24 | (sixteen ? (level(31) << 11 | level(63) << 5 | level(31)) : (level(255) << 16 | level(255) << 8 | level(255)));
  }
  return v;
}

template <typename T>
std::vector<T> Pixels(std::mt19937& rng) {
  std::vector<T> p(kSpace);
  for (T& x : p) x = static_cast<T>(rng() % 4 == 0 ? (rng() % 2 ? 0 : ~0u) : rng());
  if constexpr (sizeof(T) == 4)
    for (T& x : p) x &= 0x00FFFFFF;
  return p;
}

// 5-6-5 display values split into a picture's display planes.
struct Planes {
  std::vector<uint16_t> colour;
  std::vector<uint8_t> alpha;
  explicit Planes(const std::vector<uint32_t>& values) {
    for (uint32_t v : values) colour.push_back(static_cast<uint16_t>(v)), alpha.push_back(static_cast<uint8_t>(v >> 24));
  }
};

// Runs both kernels over copies of the same destination for every width and alignment; `run(d, offset,
// width, vector)` draws one span.
template <typename T>
void ExpectSameSpans(const std::string& what, const std::function<void(T*, int, int, bool)>& run) {
  std::mt19937 rng(7);
  std::vector<int> widths;
  for (int width = 0; width <= kMaxWidth; ++width) widths.push_back(width);
  widths.insert(widths.end(), std::begin(kLongWidths), std::end(kLongWidths));
  for (int width : widths)
    for (int offset = 0; offset < kAlignments; ++offset) {
      std::vector<T> reference = Pixels<T>(rng), vector = reference;
      run(reference.data(), offset, width, false);
      run(vector.data(), offset, width, true);
      ASSERT_EQ(reference, vector) << what << ", width " << width << ", offset " << offset;
    }
}

// Each vector set the processor runs: AVX2, and AVX-512 with masked span ends.
enum class Set { kAvx2, kAvx512 };

class SpanKernels : public ::testing::TestWithParam<Set> {
 protected:
  void SetUp() override {
    if (GetParam() == Set::kAvx2 ? !avx2::Available() : !avx512::Available())
      GTEST_SKIP() << "this processor does not run the set: it is not used here";
  }
  bool Wide() const { return GetParam() == Set::kAvx512; }
};

// The set's kernel `call` for a vector span, the reference `reference` otherwise.
#define VECTOR_OR(call, reference) (v ? (Wide() ? avx512::call : avx2::call) : reference)

// The 5-6-5 blends of display planes, each span one piece, against the reference over the values.
void ExpectSamePlaneSpans(bool wide, const std::vector<uint32_t>& values, const Tint* t) {
  const Planes planes(values);
  ExpectSameSpans<uint16_t>(t ? "tinted planes 5-6-5" : "planes 5-6-5", [&](uint16_t* d, int o, int n, bool v) {
    const SpanPiece piece{0, o, n};
    if (!v)
      t ? TintSpanT(d + o, values.data() + o, n, Channels565{}, *t) : BlendSpanT(d + o, values.data() + o, n, Channels565{});
    else if (t)
      wide ? avx512::TintPieces(d, 0, planes.colour.data(), planes.alpha.data(), 0, &piece, 1, *t)
           : avx2::TintPieces(d, 0, planes.colour.data(), planes.alpha.data(), 0, &piece, 1, *t);
    else
      wide ? avx512::BlendPieces(d, 0, planes.colour.data(), planes.alpha.data(), 0, &piece, 1)
           : avx2::BlendPieces(d, 0, planes.colour.data(), planes.alpha.data(), 0, &piece, 1);
  });
}

TEST_P(SpanKernels, BlendsAndTintsMatchTheReference) {
  std::mt19937 rng(11);
  const std::vector<uint32_t> values16 = Values(rng, true), values32 = Values(rng, false);
  const std::vector<Tint> tints = {Tint(Color(255, 200, 100)), Tint(Color(255, 255, 255, 1)),
                                   Tint(Color(0, 0, 0, 254)), Tint(Color(17, 240, 255, 128))};
  ExpectSameSpans<uint16_t>("blend 5-6-5", [&](uint16_t* d, int o, int n, bool v) {
    VECTOR_OR(BlendSpan(d + o, values16.data() + o, n), BlendSpanT(d + o, values16.data() + o, n, Channels565{}));
  });
  ExpectSamePlaneSpans(Wide(), values16, nullptr);
  for (const Tint& t : tints) ExpectSamePlaneSpans(Wide(), values16, &t);
  ExpectSameSpans<uint32_t>("blend 32-bit", [&](uint32_t* d, int o, int n, bool v) {
    VECTOR_OR(BlendSpan(d + o, values32.data() + o, n), BlendSpanT(d + o, values32.data() + o, n, ChannelsXrgb{}));
  });
  for (const Tint& t : tints) {
    ExpectSameSpans<uint16_t>("tint 5-6-5", [&](uint16_t* d, int o, int n, bool v) {
      VECTOR_OR(TintSpan(d + o, values16.data() + o, n, t), TintSpanT(d + o, values16.data() + o, n, Channels565{}, t));
    });
    ExpectSameSpans<uint32_t>("tint 32-bit", [&](uint32_t* d, int o, int n, bool v) {
      VECTOR_OR(TintSpan(d + o, values32.data() + o, n, t), TintSpanT(d + o, values32.data() + o, n, ChannelsXrgb{}, t));
    });
    ExpectSameSpans<uint16_t>("add 5-6-5", [&](uint16_t* d, int o, int n, bool v) {
      VECTOR_OR(AddSpan(d + o, values16.data() + o, n, &t), AddSpanT(d + o, values16.data() + o, n, Channels565{}, &t));
    });
    ExpectSameSpans<uint32_t>("add 32-bit", [&](uint32_t* d, int o, int n, bool v) {
      VECTOR_OR(AddSpan(d + o, values32.data() + o, n, &t), AddSpanT(d + o, values32.data() + o, n, ChannelsXrgb{}, &t));
    });
  }
}

// Values in runs of one alpha (0, 255 or any) of 1 to 40, so that whole blocks of empty or opaque
// values, which the kernels short-cut, meet part blocks on every alignment.
std::vector<uint32_t> RunsOfValues(std::mt19937& rng, bool sixteen) {
  std::vector<uint32_t> mixed = Values(rng, sixteen), v(kSpace);
  for (int i = 0; i < kSpace;) {
    const int kind = static_cast<int>(rng() % 3), length = 1 + static_cast<int>(rng() % 40);
    for (int k = 0; k < length && i < kSpace; ++k, ++i)
      v[i] = kind == 0 ? 0 : kind == 1 ? (0xFF000000u | (mixed[i] & (sixteen ? 0xFFFF : 0xFFFFFF))) : mixed[i];
  }
  return v;
}

TEST_P(SpanKernels, EmptyAndOpaqueBlocksMatchTheReference) {
  std::mt19937 rng(17);
  const std::vector<uint32_t> values16 = RunsOfValues(rng, true), values32 = RunsOfValues(rng, false);
  ExpectSameSpans<uint16_t>("blend 5-6-5", [&](uint16_t* d, int o, int n, bool v) {
    VECTOR_OR(BlendSpan(d + o, values16.data() + o, n), BlendSpanT(d + o, values16.data() + o, n, Channels565{}));
  });
  ExpectSamePlaneSpans(Wide(), values16, nullptr);
  const Tint glyphTint(Color(255, 220, 80));
  ExpectSamePlaneSpans(Wide(), values16, &glyphTint);
  ExpectSameSpans<uint32_t>("blend 32-bit", [&](uint32_t* d, int o, int n, bool v) {
    VECTOR_OR(BlendSpan(d + o, values32.data() + o, n), BlendSpanT(d + o, values32.data() + o, n, ChannelsXrgb{}));
  });
  for (const Tint& t : {Tint(Color(255, 200, 100)), Tint(Color(17, 240, 255, 128))}) {
    ExpectSameSpans<uint16_t>("tint 5-6-5", [&](uint16_t* d, int o, int n, bool v) {
      VECTOR_OR(TintSpan(d + o, values16.data() + o, n, t), TintSpanT(d + o, values16.data() + o, n, Channels565{}, t));
    });
    ExpectSameSpans<uint32_t>("tint 32-bit", [&](uint32_t* d, int o, int n, bool v) {
      VECTOR_OR(TintSpan(d + o, values32.data() + o, n, t), TintSpanT(d + o, values32.data() + o, n, ChannelsXrgb{}, t));
    });
  }
}

TEST_P(SpanKernels, FillsMatchTheReferenceForEveryAlpha) {
  for (uint32_t alpha : kAlphas) {
    const Color colour(250, 3, 128, static_cast<int>(alpha));
    const PlotBlend<Channels565> plot16(Channels565{}, colour);
    const PlotBlend<ChannelsXrgb> plot32(ChannelsXrgb{}, colour);
    const std::string what = "alpha " + std::to_string(alpha);
    ExpectSameSpans<uint16_t>("translucent fill 5-6-5, " + what, [&](uint16_t* d, int o, int n, bool v) {
      VECTOR_OR(BlendFillSpan(d + o, n, plot16), BlendFillSpanT(d + o, n, plot16));
    });
    ExpectSameSpans<uint32_t>("translucent fill 32-bit, " + what, [&](uint32_t* d, int o, int n, bool v) {
      VECTOR_OR(BlendFillSpan(d + o, n, plot32), BlendFillSpanT(d + o, n, plot32));
    });
  }
  ExpectSameSpans<uint16_t>("opaque fill 5-6-5", [&](uint16_t* d, int o, int n, bool v) {
    VECTOR_OR(FillSpan(d + o, n, 0xF81F), FillSpanT(d + o, n, 0xF81F));
  });
  ExpectSameSpans<uint32_t>("opaque fill 32-bit", [&](uint32_t* d, int o, int n, bool v) {
    VECTOR_OR(FillSpan(d + o, n, 0x00FF8001), FillSpanT(d + o, n, 0x00FF8001));
  });
}

TEST_P(SpanKernels, KeyedCopiesMatchTheReference) {
  std::mt19937 rng(5);
  // Sources where about half the pixels carry the key, some of them with bits outside the colour mask.
  std::vector<uint16_t> source16(kSpace);
  std::vector<uint32_t> source32(kSpace);
  for (int i = 0; i < kSpace; ++i) {
    source16[i] = rng() % 2 ? 0xF81F : static_cast<uint16_t>(rng());
    source32[i] = rng() % 2 ? (0x00FF00FF | (rng() % 2 ? 0xAB000000u : 0)) : static_cast<uint32_t>(rng());
  }
  ExpectSameSpans<uint16_t>("keyed 5-6-5", [&](uint16_t* d, int o, int n, bool v) {
    VECTOR_OR(KeyedCopySpan(d + o, source16.data() + o, n, 0xF81F, 0xFFFF), KeyedCopySpanT(d + o, source16.data() + o, n, 0xF81F, 0xFFFF));
  });
  ExpectSameSpans<uint32_t>("keyed 32-bit", [&](uint32_t* d, int o, int n, bool v) {
    VECTOR_OR(KeyedCopySpan(d + o, source32.data() + o, n, 0x00FF00FF, 0x00FFFFFF), KeyedCopySpanT(d + o, source32.data() + o, n, 0x00FF00FF, 0x00FFFFFF));
  });
}

// The rectangle kernels: rows of every width up to 20 (and a long one) at row strides wider than the
// rows, against the reference span by span; the pixels between the rows stay as they were.
TEST_P(SpanKernels, RowsOfARectangleMatchTheReference) {
  std::mt19937 rng(13);
  const std::vector<uint32_t> values16 = Values(rng, true), values32 = Values(rng, false);
  const Planes planes(values16);
  const uint16_t* colour = planes.colour.data() + 2;
  const uint8_t* alpha = planes.alpha.data() + 2;
  const Tint tint(Color(17, 240, 255, 128));
  for (int width : {0, 1, 7, 8, 9, 15, 16, 17, 20, 100})
    for (int rows = 0; rows <= 4; ++rows) {
      const ptrdiff_t stride = width + 5, valueStride = width + 3;
      const std::string what = "width " + std::to_string(width) + ", rows " + std::to_string(rows);
      std::vector<uint16_t> d16 = Pixels<uint16_t>(rng), r16 = d16;
      std::vector<uint32_t> d32 = Pixels<uint32_t>(rng), r32 = d32;
      for (int r = 0; r < rows; ++r) {
        BlendSpanT(r16.data() + 1 + r * stride, values16.data() + 2 + r * valueStride, width, Channels565{});
        BlendSpanT(r32.data() + 1 + r * stride, values32.data() + 2 + r * valueStride, width, ChannelsXrgb{});
      }
      Wide() ? avx512::BlendRows(d16.data() + 1, stride, values16.data() + 2, valueStride, width, rows)
             : avx2::BlendRows(d16.data() + 1, stride, values16.data() + 2, valueStride, width, rows);
      Wide() ? avx512::BlendRows(d32.data() + 1, stride, values32.data() + 2, valueStride, width, rows)
             : avx2::BlendRows(d32.data() + 1, stride, values32.data() + 2, valueStride, width, rows);
      ASSERT_EQ(d16, r16) << "blend 5-6-5, " << what;
      ASSERT_EQ(d32, r32) << "blend 32-bit, " << what;
      std::vector<uint16_t> p16 = Pixels<uint16_t>(rng), q16 = p16;
      for (int r = 0; r < rows; ++r)
        BlendSpanT(q16.data() + 1 + r * stride, values16.data() + 2 + r * valueStride, width, Channels565{});
      Wide() ? avx512::BlendRows(p16.data() + 1, stride, colour, alpha, valueStride, width, rows)
             : avx2::BlendRows(p16.data() + 1, stride, colour, alpha, valueStride, width, rows);
      ASSERT_EQ(p16, q16) << "blend planes 5-6-5, " << what;
      for (int r = 0; r < rows; ++r)
        TintSpanT(q16.data() + 1 + r * stride, values16.data() + 2 + r * valueStride, width, Channels565{}, tint);
      Wide() ? avx512::TintRows(p16.data() + 1, stride, colour, alpha, valueStride, width, rows, tint)
             : avx2::TintRows(p16.data() + 1, stride, colour, alpha, valueStride, width, rows, tint);
      ASSERT_EQ(p16, q16) << "tint planes 5-6-5, " << what;
      for (int r = 0; r < rows; ++r) {
        TintSpanT(r16.data() + 1 + r * stride, values16.data() + 2 + r * valueStride, width, Channels565{}, tint);
        TintSpanT(r32.data() + 1 + r * stride, values32.data() + 2 + r * valueStride, width, ChannelsXrgb{}, tint);
      }
      Wide() ? avx512::TintRows(d16.data() + 1, stride, values16.data() + 2, valueStride, width, rows, tint)
             : avx2::TintRows(d16.data() + 1, stride, values16.data() + 2, valueStride, width, rows, tint);
      Wide() ? avx512::TintRows(d32.data() + 1, stride, values32.data() + 2, valueStride, width, rows, tint)
             : avx2::TintRows(d32.data() + 1, stride, values32.data() + 2, valueStride, width, rows, tint);
      ASSERT_EQ(d16, r16) << "tint 5-6-5, " << what;
      ASSERT_EQ(d32, r32) << "tint 32-bit, " << what;
    }
}

// Pieces of a rectangle as a picture's layout gives them: several a row at any column, of widths up to
// 70, over values in runs, at row strides wider than the rows; against the reference piece by piece.
TEST_P(SpanKernels, PiecesOfARectangleMatchTheReference) {
  std::mt19937 rng(19);
  constexpr int kRows = 6, kStride = 160;
  std::vector<uint32_t> values16, values32;
  for (int r = 0; r < kRows; ++r) {
    const std::vector<uint32_t> a = RunsOfValues(rng, true), b = RunsOfValues(rng, false);
    values16.insert(values16.end(), a.begin(), a.begin() + kStride);
    values32.insert(values32.end(), b.begin(), b.begin() + kStride);
  }
  const Planes planes(values16);
  const Tint tint(Color(255, 220, 80));
  for (int round = 0; round < 40; ++round) {
    std::vector<SpanPiece> pieces;
    for (int r = 0; r < kRows; ++r)
      for (int from = static_cast<int>(rng() % 8); from < kStride;) {
        const int n = std::min(static_cast<int>(rng() % 71), kStride - from);
        pieces.push_back({r, from, n});
        from += n + static_cast<int>(rng() % 20);
      }
    const int count = static_cast<int>(pieces.size());
    const SpanPiece* p = pieces.data();
    std::vector<uint16_t> d16(kRows * kStride), r16;
    std::vector<uint32_t> d32(kRows * kStride), r32;
    for (uint16_t& x : d16) x = static_cast<uint16_t>(rng());
    for (uint32_t& x : d32) x = rng() & 0x00FFFFFF;
    r16 = d16, r32 = d32;
    BlendPiecesT(r16.data(), kStride, values16.data(), kStride, p, count, Channels565{});
    BlendPiecesT(r32.data(), kStride, values32.data(), kStride, p, count, ChannelsXrgb{});
    Wide() ? avx512::BlendPieces(d16.data(), kStride, planes.colour.data(), planes.alpha.data(), kStride, p, count)
           : avx2::BlendPieces(d16.data(), kStride, planes.colour.data(), planes.alpha.data(), kStride, p, count);
    Wide() ? avx512::BlendPieces(d32.data(), kStride, values32.data(), kStride, p, count)
           : avx2::BlendPieces(d32.data(), kStride, values32.data(), kStride, p, count);
    ASSERT_EQ(d16, r16) << "blend pieces 5-6-5, round " << round;
    ASSERT_EQ(d32, r32) << "blend pieces 32-bit, round " << round;
    TintPiecesT(r16.data(), kStride, values16.data(), kStride, p, count, Channels565{}, tint);
    TintPiecesT(r32.data(), kStride, values32.data(), kStride, p, count, ChannelsXrgb{}, tint);
    Wide() ? avx512::TintPieces(d16.data(), kStride, planes.colour.data(), planes.alpha.data(), kStride, p, count, tint)
           : avx2::TintPieces(d16.data(), kStride, planes.colour.data(), planes.alpha.data(), kStride, p, count, tint);
    Wide() ? avx512::TintPieces(d32.data(), kStride, values32.data(), kStride, p, count, tint)
           : avx2::TintPieces(d32.data(), kStride, values32.data(), kStride, p, count, tint);
    ASSERT_EQ(d16, r16) << "tint pieces 5-6-5, round " << round;
    ASSERT_EQ(d32, r32) << "tint pieces 32-bit, round " << round;
  }
}

TEST_P(SpanKernels, DisplayValuesMatchTheConverter) {
  std::mt19937 rng(3);
  // Memory-image pixels of every alpha that matters, their channels anything (they are not premultiplied).
  std::vector<uint32_t> pixels(kSpace);
  for (uint32_t& p : pixels) p = (rng() % 2 ? kAlphas[rng() % std::size(kAlphas)] : rng() % 256) << 24 | (rng() & 0xFFFFFF);
  pixels[0] = 0xFFFFFFFF;
  for (const PixelFormat& format : {PixelFormat::Rgb565(), PixelFormat::Xrgb8888()}) {
    const DisplayConverter convert(format);
    const bool sixteen = format.bitsPerPixel == 16;
    ExpectSameSpans<uint32_t>(sixteen ? "display values 5-6-5" : "display values 32-bit",
                              [&](uint32_t* d, int o, int n, bool v) {
      if (!v) {
        for (int k = 0; k < n; ++k) d[o + k] = convert(pixels[o + k]);
      } else if (sixteen) {
        VECTOR_OR(ToDisplaySpan(d + o, pixels.data() + o, n, Channels565{}), void());
      } else {
        VECTOR_OR(ToDisplaySpan(d + o, pixels.data() + o, n, ChannelsXrgb{}), void());
      }
    });
  }
  // The template with run-time masks, for any other format, against the converter too.
  const PixelFormat other{16, 0x7C00, 0x03E0, 0x001F};
  const DisplayConverter convert(other);
  std::vector<uint32_t> reference(kSpace), worked(kSpace);
  for (size_t k = 0; k < pixels.size(); ++k) reference[k] = convert(pixels[k]);
  ToDisplaySpanT(worked.data(), pixels.data(), kSpace, SurfaceChannels(other));
  EXPECT_EQ(reference, worked);
}

INSTANTIATE_TEST_SUITE_P(Sets, SpanKernels, ::testing::Values(Set::kAvx2, Set::kAvx512),
                         [](const ::testing::TestParamInfo<Set>& info) {
                           return info.param == Set::kAvx2 ? "Avx2" : "Avx512";
                         });

}  // namespace
}  // namespace Vexa
