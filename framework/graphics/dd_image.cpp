#include "framework/graphics/dd_image.h"

#include <cmath>
#include <vector>

#include "framework/graphics/blend_mode.h"
#include "framework/graphics/blit_clip.h"
#include "framework/graphics/dd_interface.h"
#include "framework/graphics/resample.h"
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

template <typename T, typename Plot>
void FillLoop(LockedSurface& s, const Rect& r, const Plot& plot) {
  for (int y = r.y; y < r.y + r.height; ++y) {
    T* row = SurfaceRow<T>(s.Pixels(), s.Get().Pitch(), y) + r.x;
    for (int i = 0; i < r.width; ++i) plot(row[i]);
  }
}

template <typename Plot>
void Fill(LockedSurface& s, const Rect& r, const Plot& plot) {
  if (s.Get().Format().bitsPerPixel == 16)
    FillLoop<uint16_t>(s, r, plot);
  else
    FillLoop<uint32_t>(s, r, plot);
}

template <typename T, typename Plot>
void LineLoop(LockedSurface& s, double x1, double y1, double x2, double y2, const Plot& plot) {
  const int w = s.Get().Width(), h = s.Get().Height(), pitch = s.Get().Pitch();
  auto put = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) plot(SurfaceRow<T>(s.Pixels(), pitch, y)[x]);
  };
  double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(std::trunc(dy)) >= std::fabs(std::trunc(dx))) {
    if (dy < 0) {
      std::swap(x1, x2), std::swap(y1, y2);
      dx = -dx, dy = -dy;
    }
    int step = 1;
    if (dx < 0) dx = -dx, step = -1;
    int x = static_cast<int>(x1);
    put(x, static_cast<int>(y1));
    const int straight = static_cast<int>(2 * dx), diagonal = static_cast<int>(2 * (dx - dy));
    int err = static_cast<int>(std::trunc(2 * dx - dy) + straight * (x1 - std::trunc(x1)));
    for (int y = static_cast<int>(y1 + 1); y <= y2; ++y) {
      if (err < 1) {
        err += straight;
      } else {
        err += diagonal;
        x += step;
      }
      put(x, y);
    }
  } else {
    if (dx < 0) {
      std::swap(x1, x2), std::swap(y1, y2);
      dx = -dx, dy = -dy;
    }
    int step = 1;
    if (dy < 0) dy = -dy, step = -1;
    int y = static_cast<int>(y1);
    put(static_cast<int>(x1), y);
    const int straight = static_cast<int>(2 * dy), diagonal = static_cast<int>(2 * (dy - dx));
    int err = static_cast<int>(std::trunc(2 * dy - dx) + straight * (y1 - std::trunc(y1)));
    for (int x = static_cast<int>(x1 + 1); x <= x2; ++x) {
      if (err < 1) {
        err += straight;
      } else {
        err += diagonal;
        y += step;
      }
      put(x, y);
    }
  }
}

template <typename Plot>
void Line(LockedSurface& s, double x1, double y1, double x2, double y2, const Plot& plot) {
  if (s.Get().Format().bitsPerPixel == 16)
    LineLoop<uint16_t>(s, x1, y1, x2, y2, plot);
  else
    LineLoop<uint32_t>(s, x1, y1, x2, y2, plot);
}

// The software blit of display-format values through their alpha runs (translucent sources and
// tinted draws).
template <typename T>
void BlitRuns(LockedSurface& s, const uint32_t* values, const uint8_t* runs, int sourceWidth, const ClippedBlit& c,
              const Color& color) {
  const SurfaceChannels ch(s.Get().Format());
  const uint32_t colorMask = s.Get().Format().ColorMask();
  const bool untinted = color == Color::White;
  const Tint t(color);
  for (int row = 0; row < c.source.height; ++row) {
    const size_t start = static_cast<size_t>(c.source.y + row) * sourceWidth + c.source.x;
    const uint32_t* sv = values + start;
    const uint8_t* run = runs + start;
    T* d = SurfaceRow<T>(s.Pixels(), s.Get().Pitch(), c.y + row) + c.x;
    const int n = c.source.width;
    for (int i = 0; i < n;) {
      const int m = std::min<int>(run[i], n - i);
      const uint32_t sA = sv[i] >> 24;
      if (sA == 0) {
        i += m;
        continue;
      }
      if (untinted) {
        if (sA == 255) {
          for (int k = i; k < i + m; ++k) d[k] = static_cast<T>(sv[k] & colorMask);
        } else {
          for (int k = i; k < i + m; ++k) {
            const uint32_t v = sv[k], dv = d[k], inv = 256 - (v >> 24);
            d[k] = static_cast<T>(ch.r.Put(ch.r.Level(v) + ((ch.r.Level(dv) * inv + 128) >> 8)) |
                                  ch.g.Put(ch.g.Level(v) + ((ch.g.Level(dv) * inv + 128) >> 8)) |
                                  ch.b.Put(ch.b.Level(v) + ((ch.b.Level(dv) * inv + 128) >> 8)));
          }
        }
      } else if (sA == 255 && t.a == 255) {
        for (int k = i; k < i + m; ++k) {
          const uint32_t v = sv[k];
          d[k] = static_cast<T>(ch.r.Put((ch.r.Level(v) * t.r + 128) >> 8) |
                                ch.g.Put((ch.g.Level(v) * t.g + 128) >> 8) |
                                ch.b.Put((ch.b.Level(v) * t.b + 128) >> 8));
        }
      } else {
        for (int k = i; k < i + m; ++k) {
          const uint32_t v = sv[k], dv = d[k], inv = 256 - (v >> 24) * t.a / 255;
          d[k] = static_cast<T>(ch.r.Put((ch.r.Level(v) * t.r + ch.r.Level(dv) * inv + 128) >> 8) |
                                ch.g.Put((ch.g.Level(v) * t.g + ch.g.Level(dv) * inv + 128) >> 8) |
                                ch.b.Put((ch.b.Level(v) * t.b + ch.b.Level(dv) * inv + 128) >> 8));
        }
      }
      i += m;
    }
  }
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

// Saturating addition of the non-black runs of display-format values.
template <typename T>
void BlitAdd(LockedSurface& s, const uint32_t* values, const uint8_t* runs, int sourceWidth, const ClippedBlit& c,
             const Color& color) {
  const SurfaceChannels ch(s.Get().Format());
  const bool untinted = color == Color::White;
  const Tint t(color);
  for (int row = 0; row < c.source.height; ++row) {
    const size_t start = static_cast<size_t>(c.source.y + row) * sourceWidth + c.source.x;
    const uint32_t* sv = values + start;
    const uint8_t* run = runs + start;
    T* d = SurfaceRow<T>(s.Pixels(), s.Get().Pitch(), c.y + row) + c.x;
    const int n = c.source.width;
    for (int i = 0; i < n;) {
      const int m = std::min<int>(run[i], n - i);
      if ((sv[i] & 0xFFFFFF) == 0) {
        i += m;
        continue;
      }
      for (int k = i; k < i + m; ++k) {
        const uint32_t v = sv[k], dv = d[k];
        if (untinted)
          d[k] = static_cast<T>(ch.r.Put(ch.r.Level(v) + ch.r.Level(dv)) | ch.g.Put(ch.g.Level(v) + ch.g.Level(dv)) |
                                ch.b.Put(ch.b.Level(v) + ch.b.Level(dv)));
        else
          d[k] = static_cast<T>(ch.r.Put(ch.r.Level(v) * t.r / 256 + ch.r.Level(dv)) |
                                ch.g.Put(ch.g.Level(v) * t.g / 256 + ch.g.Level(dv)) |
                                ch.b.Put(ch.b.Level(v) * t.b / 256 + ch.b.Level(dv)));
      }
      i += m;
    }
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
  surface_.reset();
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
  auto* src = dynamic_cast<MemoryImage*>(&image);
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
    Fill(s, r, PlotOpaque{PackedToFormat(Color::Opaque(color).ToPacked(), f)});
  else
    Fill(s, r, PlotBlend(SurfaceChannels(f), color));
  return true;
}

bool DDImage::FillRectAdditive(const Rect& rect, const Color& color) {
  LockedSurface s(GetSurface());
  if (!s) return false;
  const Rect r = rect.Intersection(Bounds()).Intersection(Rect(0, 0, s.Get().Width(), s.Get().Height()));
  if (r.IsEmpty()) return true;
  Fill(s, r, PlotAdd(SurfaceChannels(s.Get().Format()), color));
  return true;
}

bool DDImage::DrawLineOnSurface(double x1, double y1, double x2, double y2, const Color& color) {
  LockedSurface s(GetSurface());
  if (!s) return false;
  const PixelFormat& f = s.Get().Format();
  if (color.alpha >= 255)
    Line(s, x1, y1, x2, y2, PlotOpaque{PackedToFormat(Color::Opaque(color).ToPacked(), f)});
  else
    Line(s, x1, y1, x2, y2, PlotBlend(SurfaceChannels(f), color));
  return true;
}

bool DDImage::DrawLineAdditive(double x1, double y1, double x2, double y2, const Color& color) {
  LockedSurface s(GetSurface());
  if (!s) return false;
  Line(s, x1, y1, x2, y2, PlotAdd(SurfaceChannels(s.Get().Format()), color));
  return true;
}

bool DDImage::BlitOnSurface(Image& image, int x, int y, const Rect& source, const Color& color) {
  auto* src = dynamic_cast<MemoryImage*>(&image);
  if (!src) return false;
  src->ScanTransparency();
  Surface* target = GetSurface();
  if (!target) return false;
  const auto clip = ClipBlit(target->Width(), target->Height(), src->GetWidth(), src->GetHeight(), x, y, source);
  if (!clip) return true;
  const PixelFormat f = target->Format();

  if (src->HasTranslucency() || color.alpha < 255) {
    const uint32_t* values = src->GetDisplayFormatPixels(f);
    const uint8_t* runs = src->GetAlphaRuns();
    LockedSurface s(target);
    if (!s || !values || !runs) return false;
    if (f.bitsPerPixel == 16)
      BlitRuns<uint16_t>(s, values, runs, src->GetWidth(), *clip, color);
    else
      BlitRuns<uint32_t>(s, values, runs, src->GetWidth(), *clip, color);
    return true;
  }
  if (auto* dd = dynamic_cast<DDImage*>(src); dd && dd != this) {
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
  auto* src = dynamic_cast<MemoryImage*>(&image);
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
  if (f.bitsPerPixel == 16)
    BlitAdd<uint16_t>(s, values, runs, src->GetWidth(), *clip, color);
  else
    BlitAdd<uint32_t>(s, values, runs, src->GetWidth(), *clip, color);
  return true;
}

}  // namespace Vexa
