#include "framework/graphics/dd_image.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "framework/graphics/blend_mode.h"
#include "framework/graphics/blit_clip.h"
#include "framework/graphics/dd_interface.h"
#include "framework/graphics/resample.h"
#include "framework/graphics/span_kernels.h"
#include "framework/graphics/surface.h"
#include "framework/graphics/surface_ops.h"

namespace Vexa {

namespace {

// Holds a surface locked for the length of one operation.
class LockedSurface {
 public:
  explicit LockedSurface(Surface* surface) : surface_(surface), pixels_(surface ? surface->Lock() : nullptr) {}
  ~LockedSurface() {
    if (pixels_) surface_->Unlock();
  }
  LockedSurface(const LockedSurface&) = delete;
  LockedSurface& operator=(const LockedSurface&) = delete;
  explicit operator bool() const { return pixels_ != nullptr; }
  uint8_t* Pixels() const { return pixels_; }
  Surface& Get() const { return *surface_; }

 private:
  Surface* surface_;
  uint8_t* pixels_;
};

// One span a row: the fill's span kernel when it has one, else the plot pixel by pixel.
template <typename T, typename Plot>
void FillRow(T* row, int n, const Plot& plot) {
  if constexpr (std::is_same_v<Plot, PlotOpaque>) {
    FillSpan(row, n, plot.value);
  } else if constexpr (requires { BlendFillSpan(row, n, plot); }) {
    BlendFillSpan(row, n, plot);
  } else {
    for (int i = 0; i < n; ++i) plot(row[i]);
  }
}

template <typename T, typename Plot>
void FillLoop(LockedSurface& s, const Rect& r, const Plot& plot) {
  // Whole rows without padding between them are one span.
  const int pitch = s.Get().Pitch();
  if (r.x == 0 && static_cast<size_t>(r.width) * sizeof(T) == static_cast<size_t>(pitch) &&
      int64_t{r.width} * r.height <= INT32_MAX) {
    FillRow(SurfaceRow<T>(s.Pixels(), pitch, r.y), r.width * r.height, plot);
    return;
  }
  for (int y = r.y; y < r.y + r.height; ++y) FillRow(SurfaceRow<T>(s.Pixels(), s.Get().Pitch(), y) + r.x, r.width, plot);
}

// A fill with the plot that `make(channels)` builds for the surface's format.
template <typename MakePlot>
void Fill(LockedSurface& s, const Rect& r, MakePlot&& make) {
  WithChannels(s.Get().Format(), [&](auto ch, auto pixel) { FillLoop<decltype(pixel)>(s, r, make(ch)); });
}

// Walks a line one pixel per step along its major axis a, stepping the minor axis b by the error
// term, from the endpoint with the smaller a; put(a, b) plots.
template <typename Put>
void WalkLine(double a1, double b1, double a2, double b2, Put&& put) {
  double da = a2 - a1, db = b2 - b1;
  if (da < 0) {
    std::swap(a1, a2), std::swap(b1, b2);
    da = -da, db = -db;
  }
  int step = 1;
  if (db < 0) db = -db, step = -1;
  int b = static_cast<int>(b1);
  put(static_cast<int>(a1), b);
  const int straight = static_cast<int>(2 * db), diagonal = static_cast<int>(2 * (db - da));
  int err = static_cast<int>(std::trunc(2 * db - da) + straight * (b1 - std::trunc(b1)));
  for (int a = static_cast<int>(a1 + 1); a <= a2; ++a) {
    if (err < 1) {
      err += straight;
    } else {
      err += diagonal;
      b += step;
    }
    put(a, b);
  }
}

template <typename T, typename Plot>
void LineLoop(LockedSurface& s, double x1, double y1, double x2, double y2, const Plot& plot) {
  const int w = s.Get().Width(), h = s.Get().Height(), pitch = s.Get().Pitch();
  auto put = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) plot(SurfaceRow<T>(s.Pixels(), pitch, y)[x]);
  };
  if (std::fabs(std::trunc(y2 - y1)) >= std::fabs(std::trunc(x2 - x1)))
    WalkLine(y1, x1, y2, x2, [&](int y, int x) { put(x, y); });
  else
    WalkLine(x1, y1, x2, y2, put);
}

template <typename MakePlot>
void Line(LockedSurface& s, double x1, double y1, double x2, double y2, MakePlot&& make) {
  WithChannels(s.Get().Format(),
               [&](auto ch, auto pixel) { LineLoop<decltype(pixel)>(s, x1, y1, x2, y2, make(ch)); });
}

// Sources at most this wide are blended whole, row after row in one kernel call.
constexpr int kNarrowBlit = 16;

// Where a translucent blit reads its source: display-format values, one 32-bit value a pixel...
struct ValueSource {
  const uint32_t* values;
  template <typename T, typename Ch>
  void Blend(T* d, ptrdiff_t dStride, size_t at, ptrdiff_t sStride, int n, int rows, const Ch& ch) const {
    BlendRows(d, dStride, values + at, sStride, n, rows, ch);
  }
  template <typename T, typename Ch>
  void Tinted(T* d, ptrdiff_t dStride, size_t at, ptrdiff_t sStride, int n, int rows, const Ch& ch,
              const Tint& t) const {
    TintRows(d, dStride, values + at, sStride, n, rows, ch, t);
  }
  template <typename T, typename Ch>
  void Blend(T* d, ptrdiff_t dStride, size_t at, ptrdiff_t sStride, const SpanPiece* p, int count,
             const Ch& ch) const {
    BlendPieces(d, dStride, values + at, sStride, p, count, ch);
  }
  template <typename T, typename Ch>
  void Tinted(T* d, ptrdiff_t dStride, size_t at, ptrdiff_t sStride, const SpanPiece* p, int count, const Ch& ch,
              const Tint& t) const {
    TintPieces(d, dStride, values + at, sStride, p, count, ch, t);
  }
};

// ... or, for 16-bit surfaces, the display planes: colours and alphas apart.
struct PlaneSource {
  DisplayPlanes planes;
  template <typename Ch>
  void Blend(uint16_t* d, ptrdiff_t dStride, size_t at, ptrdiff_t sStride, int n, int rows, const Ch& ch) const {
    BlendRows(d, dStride, planes.colour + at, planes.alpha + at, sStride, n, rows, ch);
  }
  template <typename Ch>
  void Tinted(uint16_t* d, ptrdiff_t dStride, size_t at, ptrdiff_t sStride, int n, int rows, const Ch& ch,
              const Tint& t) const {
    TintRows(d, dStride, planes.colour + at, planes.alpha + at, sStride, n, rows, ch, t);
  }
  template <typename Ch>
  void Blend(uint16_t* d, ptrdiff_t dStride, size_t at, ptrdiff_t sStride, const SpanPiece* p, int count,
             const Ch& ch) const {
    BlendPieces(d, dStride, planes.colour + at, planes.alpha + at, sStride, p, count, ch);
  }
  template <typename Ch>
  void Tinted(uint16_t* d, ptrdiff_t dStride, size_t at, ptrdiff_t sStride, const SpanPiece* p, int count,
              const Ch& ch, const Tint& t) const {
    TintPieces(d, dStride, planes.colour + at, planes.alpha + at, sStride, p, count, ch, t);
  }
};

// The software blit of display-format values (translucent sources and tinted draws) through the blend
// kernels, in one call: the whole rectangle for pictures without a layout (remade every frame) or so
// narrow (glyphs) that leaving out their ends saves nothing, else the layout's pieces, clipped to the
// drawn rectangle when the picture is not drawn whole.
template <typename T, typename Ch, typename Source>
void BlitRuns(LockedSurface& s, const Ch& ch, const Source& source, const AlphaLayout* layout, int sourceWidth,
              const ClippedBlit& c, const Color& color) {
  const bool untinted = color == Color::White;
  const Tint t(color);
  const int pitch = s.Get().Pitch();
  T* const d = SurfaceRow<T>(s.Pixels(), pitch, c.y) + c.x;
  const size_t at = static_cast<size_t>(c.source.y) * sourceWidth + c.source.x;
  const ptrdiff_t stride = pitch / static_cast<int>(sizeof(T));
  auto draw = [&](auto&&... shape) {
    if (untinted)
      source.Blend(d, stride, at, sourceWidth, shape..., ch);
    else
      source.Tinted(d, stride, at, sourceWidth, shape..., ch, t);
  };
  if (!layout || c.source.width <= kNarrowBlit) {
    draw(c.source.width, c.source.height);
    return;
  }
  const int sourceHeight = static_cast<int>(layout->rowStart.size()) - 1;
  if (c.source == Rect(0, 0, sourceWidth, sourceHeight)) {
    draw(layout->pieces.data(), static_cast<int>(layout->pieces.size()));
    return;
  }
  // At most the pieces of the rows drawn; written field by field into a buffer kept for the thread.
  const size_t first = layout->rowStart[static_cast<size_t>(c.source.y)];
  const size_t last = layout->rowStart[static_cast<size_t>(c.source.y + c.source.height)];
  thread_local std::vector<SpanPiece> clipped;
  if (clipped.size() < last - first) clipped.resize(last - first);
  SpanPiece* out = clipped.data();
  const SpanPiece* in = layout->pieces.data() + first;
  const int left = c.source.x, right = c.source.x + c.source.width;
  int count = 0;
  for (int row = 0; row < c.source.height; ++row) {
    const size_t y = static_cast<size_t>(c.source.y + row);
    for (size_t k = layout->rowStart[y + 1] - layout->rowStart[y]; k > 0; --k, ++in) {
      const int from = std::max(in->from, left), to = std::min(in->from + in->n, right);
      if (to <= from) continue;
      out[count].row = row;
      out[count].from = from - left;
      out[count].n = to - from;
      ++count;
    }
  }
  draw(out, count);
}

// The plain copy of display-format values; transparent pixels are left out when asked.
template <typename T>
void BlitValues(LockedSurface& s, const uint32_t* values, int sourceWidth, const ClippedBlit& c, bool skipTransparent) {
  const uint32_t colorMask = s.Get().Format().ColorMask();
  for (int row = 0; row < c.source.height; ++row) {
    const uint32_t* sv = values + static_cast<size_t>(c.source.y + row) * sourceWidth + c.source.x;
    T* d = SurfaceRow<T>(s.Pixels(), s.Get().Pitch(), c.y + row) + c.x;
    for (int i = 0; i < c.source.width; ++i)
      if (!skipTransparent || (sv[i] >> 24)) d[i] = static_cast<T>(sv[i] & colorMask);
  }
}

// Black runs at least this long are stepped over by the additive blit; shorter ones are added with
// the pixels around them, which leaves the destination as it was and keeps the loops free of branches.
constexpr int kSkipRun = 8;
// Rows up to this width are added whole: walking their runs costs more than it saves.
constexpr int kWholeRow = 64;

// Saturating addition of display-format values; long black runs are skipped.
template <typename T, typename Ch>
void BlitAdd(LockedSurface& s, const Ch& ch, const uint32_t* values, const uint8_t* runs, int sourceWidth,
             const ClippedBlit& c, const Color& color) {
  const Tint t(color);
  const Tint* tint = color == Color::White ? nullptr : &t;
  for (int row = 0; row < c.source.height; ++row) {
    const size_t start = static_cast<size_t>(c.source.y + row) * sourceWidth + c.source.x;
    const uint32_t* sv = values + start;
    const uint8_t* run = runs + start;
    T* d = SurfaceRow<T>(s.Pixels(), s.Get().Pitch(), c.y + row) + c.x;
    const int n = c.source.width;
    int spanStart = 0;
    for (int i = 0; i < n && n > kWholeRow;) {
      const int m = std::min<int>(run[i], n - i);
      if (m >= kSkipRun && (sv[i] & 0xFFFFFF) == 0) {
        if (i > spanStart) AddSpan(d + spanStart, sv + spanStart, i - spanStart, ch, tint);
        spanStart = i + m;
      }
      i += m;
    }
    if (n > spanStart) AddSpan(d + spanStart, sv + spanStart, n - spanStart, ch, tint);
  }
}

// A value not taken by any visible pixel, for a colour key; the first candidate when it is free.
uint32_t FreeKey(const uint32_t* bits, size_t count, const PixelFormat& f, uint32_t candidate) {
  bool collides = false;
  for (size_t i = 0; i < count && !collides; ++i)
    if ((bits[i] >> 24) == 255 && PackedToFormat(bits[i], f) == candidate) collides = true;
  if (!collides) return candidate;
  const size_t space = f.bitsPerPixel == 16 ? size_t{1} << 16 : size_t{1} << 24;
  std::vector<bool> used(space);
  for (size_t i = 0; i < count; ++i)
    if (bits[i] >> 24) used[PackedToFormat(bits[i], f) & (space - 1)] = true;
  for (size_t v = 0; v < space; ++v)
    if (!used[v] && (v & ~size_t{f.ColorMask()}) == 0) return static_cast<uint32_t>(v);
  return candidate;  // every value is taken: not possible for a picture of at most 2^26 pixels
}

}  // namespace

DDImage::DDImage(DDInterface* ddInterface)
    : MemoryImage(ddInterface ? ddInterface->GetRegistry() : nullptr), ddInterface_(ddInterface) {
  if (ddInterface_) ddInterface_->AddImage(this);
}

DDImage::~DDImage() {
  // Out of the interface's set first, so that a re-initialisation never reaches a dying image.
  if (ddInterface_) ddInterface_->RemoveImage(this);
}

void DDImage::SetSurface(std::unique_ptr<Surface> surface) {
  surface_ = std::move(surface);
  width_ = surface_ ? surface_->Width() : 0;
  height_ = surface_ ? surface_->Height() : 0;
}

Surface* DDImage::GetSurface() {
  if (!surface_) UploadToSurface();
  return surface_.get();
}

void DDImage::PurgeSurface() {
  if (!surface_) return;
  GetPixelBuffer();
  surface_.reset();
}

void DDImage::SurfacePixelsChanged() {
  FreePixelBuffer();
  DropSoftwareCaches();
}

void DDImage::ScanTransparency() {
  if (!surface_) MemoryImage::ScanTransparency();
}

void DDImage::InvalidateCaches() {
  MemoryImage::InvalidateCaches();
  surface_.reset();
}

void DDImage::Create(int width, int height) {
  Resize(width, height);
  InvalidateCaches();
}

uint32_t* DDImage::GetPixelBuffer() {
  if (bits_ || !surface_) return MemoryImage::GetPixelBuffer();
  LockedSurface s(surface_.get());
  if (!s) return nullptr;
  const PixelFormat& f = surface_->Format();
  auto buffer = std::make_unique<uint32_t[]>(PixelCount());
  const int w = std::min(width_, surface_->Width()), h = std::min(height_, surface_->Height());
  for (int y = 0; y < h; ++y) {
    uint32_t* out = buffer.get() + static_cast<size_t>(y) * width_;
    if (f.bitsPerPixel == 16) {
      const uint16_t* in = SurfaceRow<uint16_t>(s.Pixels(), surface_->Pitch(), y);
      for (int x = 0; x < w; ++x) out[x] = FormatToPacked(in[x], f);
    } else {
      const uint32_t* in = SurfaceRow<uint32_t>(s.Pixels(), surface_->Pitch(), y);
      for (int x = 0; x < w; ++x) out[x] = FormatToPacked(in[x], f);
    }
  }
  bits_ = std::move(buffer);
  return bits_.get();
}

bool DDImage::UploadToSurface() {
  if (surface_) return true;
  ScanTransparency();
  if (hasTranslucency_ || !ddInterface_) return false;
  std::unique_ptr<Surface> made = ddInterface_->CreateSurface(width_, height_);
  if (!made) return false;
  if (bits_) {
    LockedSurface s(made.get());
    if (!s) return false;
    const PixelFormat& f = made->Format();
    const uint32_t* bits = bits_.get();
    const size_t count = PixelCount();
    uint32_t key = 0;
    for (size_t i = 0; i < count; ++i)
      if ((bits[i] >> 24) < 255) {
        key = PackedToFormat(bits[i], f);
        break;
      }
    if (hasTransparency_) key = FreeKey(bits, count, f, key);
    for (int y = 0; y < height_; ++y) {
      const uint32_t* in = bits + static_cast<size_t>(y) * width_;
      auto convert = [&](uint32_t p) { return (p >> 24) == 255 ? PackedToFormat(p, f) : key; };
      if (f.bitsPerPixel == 16) {
        uint16_t* out = SurfaceRow<uint16_t>(s.Pixels(), made->Pitch(), y);
        for (int x = 0; x < width_; ++x) out[x] = static_cast<uint16_t>(convert(in[x]));
      } else {
        uint32_t* out = SurfaceRow<uint32_t>(s.Pixels(), made->Pitch(), y);
        for (int x = 0; x < width_; ++x) out[x] = convert(in[x]);
      }
    }
    if (hasTransparency_) made->SetColorKey(key);
  }
  surface_ = std::move(made);
  return true;
}

void DDImage::FillRect(const Rect& rect, const Color& color, int mode) {
  ScanTransparency();
  if (UseSoftware() || !GetSurface()) {
    MemoryImage::FillRect(rect, color, mode);
    return;
  }
  const bool drawn = mode == BLENDMODE_NORMAL     ? FillRectOnSurface(rect, color)
                     : mode == BLENDMODE_ADDITIVE ? FillRectAdditive(rect, color)
                                                  : false;
  if (drawn) SurfacePixelsChanged();
}

void DDImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, int mode) {
  if (UseSoftware()) return;
  if (y1 == y2) {
    const int left = static_cast<int>(std::min(x1, x2)), right = static_cast<int>(std::max(x1, x2));
    FillRect(Rect(left, static_cast<int>(y1), right - left + 1, 1), color, mode);
    return;
  }
  if (x1 == x2) {
    const int top = static_cast<int>(std::min(y1, y2)), bottom = static_cast<int>(std::max(y1, y2));
    FillRect(Rect(static_cast<int>(x1), top, 1, bottom - top + 1), color, mode);
    return;
  }
  const bool drawn = mode == BLENDMODE_NORMAL     ? DrawLineOnSurface(x1, y1, x2, y2, color)
                     : mode == BLENDMODE_ADDITIVE ? DrawLineAdditive(x1, y1, x2, y2, color)
                                                  : false;
  if (drawn) SurfacePixelsChanged();
}

void DDImage::CompositeFrom(Image& image, int x, int y, const Rect& source, const Color& color, int mode) {
  ScanTransparency();
  if (UseSoftware() || !GetSurface()) {
    MemoryImage::CompositeFrom(image, x, y, source, color, mode);
    return;
  }
  const bool drawn = mode == BLENDMODE_NORMAL     ? BlitOnSurface(image, x, y, source, color)
                     : mode == BLENDMODE_ADDITIVE ? BlitAdditive(image, x, y, source, color)
                                                  : false;
  if (drawn) SurfacePixelsChanged();
}

void DDImage::CompositeScaled(Image& image, const Rect& dest, const DoubleRect& source, const Color& color,
                              int mode) {
  ScanTransparency();
  if (UseSoftware()) {
    MemoryImage::CompositeScaled(image, dest, source, color, mode);
    return;
  }
  auto* src = image.AsMemoryImage();
  if (!src || dest.IsEmpty()) return;
  const std::vector<uint32_t> block =
      ResampleArea(src->GetPixelBuffer(), src->GetWidth(), src->GetHeight(), source, dest.width, dest.height);
  if (block.empty()) return;
  // The scaled area, then drawn like any image in the given colour and mode.
  MemoryImage scaled;
  scaled.CopyPixelsIn(block.data(), dest.width, dest.height);
  CompositeFrom(scaled, dest.x, dest.y, Rect(0, 0, dest.width, dest.height), color, mode);
}

bool DDImage::FillRectOnSurface(const Rect& rect, const Color& color) {
  LockedSurface s(GetSurface());
  if (!s) return false;
  const Rect r = rect.Intersection(Bounds()).Intersection(Rect(0, 0, s.Get().Width(), s.Get().Height()));
  if (r.IsEmpty()) return true;
  const PixelFormat& f = s.Get().Format();
  if (color.alpha >= 255)
    Fill(s, r, [&](auto) { return PlotOpaque{PackedToFormat(Color::Opaque(color).ToPacked(), f)}; });
  else
    Fill(s, r, [&](auto ch) { return PlotBlend<decltype(ch)>(ch, color); });
  return true;
}

bool DDImage::FillRectAdditive(const Rect& rect, const Color& color) {
  LockedSurface s(GetSurface());
  if (!s) return false;
  const Rect r = rect.Intersection(Bounds()).Intersection(Rect(0, 0, s.Get().Width(), s.Get().Height()));
  if (r.IsEmpty()) return true;
  Fill(s, r, [&](auto ch) { return PlotAdd<decltype(ch)>(ch, color); });
  return true;
}

bool DDImage::DrawLineOnSurface(double x1, double y1, double x2, double y2, const Color& color) {
  LockedSurface s(GetSurface());
  if (!s) return false;
  const PixelFormat& f = s.Get().Format();
  if (color.alpha >= 255)
    Line(s, x1, y1, x2, y2, [&](auto) { return PlotOpaque{PackedToFormat(Color::Opaque(color).ToPacked(), f)}; });
  else
    Line(s, x1, y1, x2, y2, [&](auto ch) { return PlotBlend<decltype(ch)>(ch, color); });
  return true;
}

bool DDImage::DrawLineAdditive(double x1, double y1, double x2, double y2, const Color& color) {
  LockedSurface s(GetSurface());
  if (!s) return false;
  Line(s, x1, y1, x2, y2, [&](auto ch) { return PlotAdd<decltype(ch)>(ch, color); });
  return true;
}

bool DDImage::BlitOnSurface(Image& image, int x, int y, const Rect& source, const Color& color) {
  auto* src = image.AsMemoryImage();
  if (!src) return false;
  src->ScanTransparency();
  Surface* target = GetSurface();
  if (!target) return false;
  const auto clip = ClipBlit(target->Width(), target->Height(), src->GetWidth(), src->GetHeight(), x, y, source);
  if (!clip) return true;
  const PixelFormat f = target->Format();

  if (src->HasTranslucency() || color.alpha < 255) {
    // A picture remade every frame is blended row by row from the values written for it: the kernels
    // step over its empty blocks. Any other is read from its planes on a 16-bit surface.
    const bool remade = src->IsRemadeEveryFrame();
    const DisplayPlanes planes = remade ? DisplayPlanes{} : src->GetDisplayPlanes(f);
    const uint32_t* values = planes ? nullptr : src->GetDisplayFormatPixels(f);
    const AlphaLayout* layout = remade ? nullptr : src->GetAlphaLayout();
    LockedSurface s(target);
    if (!s || (!planes && !values) || (!layout && !remade)) return false;
    WithChannels(f, [&](auto ch, auto pixel) {
      using T = decltype(pixel);
      if constexpr (std::is_same_v<T, uint16_t>) {
        if (planes) {
          BlitRuns<T>(s, ch, PlaneSource{planes}, layout, src->GetWidth(), *clip, color);
          return;
        }
      }
      BlitRuns<T>(s, ch, ValueSource{values}, layout, src->GetWidth(), *clip, color);
    });
    return true;
  }
  if (auto* dd = src->AsDDImage(); dd && dd != this) {
    if (Surface* from = dd->GetSurface())
      return target->Blit(*from, clip->source, clip->x, clip->y, dd->HasTransparency());
  }
  const uint32_t* values = src->GetDisplayFormatPixels(f);
  LockedSurface s(target);
  if (!s || !values) return false;
  if (f.bitsPerPixel == 16)
    BlitValues<uint16_t>(s, values, src->GetWidth(), *clip, src->HasTransparency());
  else
    BlitValues<uint32_t>(s, values, src->GetWidth(), *clip, src->HasTransparency());
  return true;
}

bool DDImage::BlitAdditive(Image& image, int x, int y, const Rect& source, const Color& color) {
  auto* src = image.AsMemoryImage();
  if (!src) return false;
  Surface* target = GetSurface();
  if (!target) return false;
  const auto clip = ClipBlit(target->Width(), target->Height(), src->GetWidth(), src->GetHeight(), x, y, source);
  if (!clip) return true;
  const PixelFormat f = target->Format();
  const uint32_t* values = src->GetDisplayFormatPixels(f);
  const uint8_t* runs = src->GetNativeRuns(f);
  LockedSurface s(target);
  if (!s || !values || !runs) return false;
  WithChannels(f, [&](auto ch, auto pixel) {
    BlitAdd<decltype(pixel)>(s, ch, values, runs, src->GetWidth(), *clip, color);
  });
  return true;
}

}  // namespace Vexa
