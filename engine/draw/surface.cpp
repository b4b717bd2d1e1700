#include "engine/draw/surface.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/data/bitmap.h"
#include "engine/draw/draw_device.h"
#include "platform/files.h"

namespace gp {
namespace {

template <typename P>
void CopyRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int width, int height, bool keyed,
              uint32_t key) {
  const auto k = static_cast<P>(key);
  for (int row = 0; row < height; ++row) {
    const P* s = reinterpret_cast<const P*>(src + static_cast<ptrdiff_t>(row) * srcPitch);
    P* d = reinterpret_cast<P*>(dst + static_cast<ptrdiff_t>(row) * dstPitch);
    if (!keyed) {
      std::memmove(d, s, sizeof(P) * static_cast<size_t>(width));
      continue;
    }
    // A select rather than a branch, so that the compiler can blend whole vectors.
    for (int i = 0; i < width; ++i) d[i] = s[i] == k ? d[i] : s[i];
  }
}

}  // namespace

TDirectDrawSurface::TDirectDrawSurface(TGPDraw* device) : device_(device) {
  if (device_ != nullptr) {
    format_ = device_->PixelFormat();
    device_->RegisterSurface(this);
  }
}

TDirectDrawSurface::~TDirectDrawSurface() {
  if (device_ != nullptr) device_->UnregisterSurface(this);
}

bool TDirectDrawSurface::SetSize(int width, int height) {
  pixels_.clear();
  pixels_.shrink_to_fit();
  width_ = height_ = pitch_ = 0;
  if (width <= 0 || height <= 0) return false;
  if (device_ != nullptr) format_ = device_->PixelFormat();
  if (width > kMaxPictureSide || height > kMaxPictureSide ||
      static_cast<int64_t>(width) * height > kMaxPicturePixels) {
    throw EDirectDrawSurfaceError(CannotBeMade("Surface"));
  }
  const int pitch = width * format_.BytesPerPixel();
  try {
    pixels_.assign(static_cast<size_t>(pitch) * static_cast<size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    throw EDirectDrawSurfaceError(CannotBeMade("Surface"));
  }
  width_ = width;
  height_ = height;
  pitch_ = pitch;
  lost_ = false;
  return true;
}

void TDirectDrawSurface::LoadFromStream(TStream& stream) {
  SetSize(0, 0);
  TGPBitmap bitmap;
  bitmap.LoadFromStream(stream);
  if (bitmap.Failed() || bitmap.Image().Empty() || !SetSize(bitmap.Width(), bitmap.Height())) {
    throw EDirectDrawSurfaceError("Image 'Image' not found");
  }
  DrawPicture(bitmap.Image());
}

void TDirectDrawSurface::LoadFromFile(const std::string& path) {
  SetSize(0, 0);
  TGPBitmap bitmap;
  bitmap.LoadFromFile(path);
  if (bitmap.Failed() || bitmap.Image().Empty() || !SetSize(bitmap.Width(), bitmap.Height())) {
    throw EDirectDrawSurfaceError("Image 'Image' not found");
  }
  DrawPicture(bitmap.Image());
}

void TDirectDrawSurface::DrawPicture(const Picture& picture) {
  const int w = std::min(width_, picture.width), h = std::min(height_, picture.height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixel(x, y, format_.FromRgb(picture.At(x, y)));
}

Picture TDirectDrawSurface::ToPicture() const {
  Picture p;
  p.width = width_;
  p.height = height_;
  p.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) p.pixels[static_cast<size_t>(y) * width_ + x] = format_.ToRgb(Pixel(x, y));
  return p;
}

bool TDirectDrawSurface::WriteBmpFile(const std::string& path) const {
  if (Empty()) return false;
  return platform::WriteFileAtomically(path, EncodeBmp(ToPicture()));
}

int TDirectDrawSurface::Draw(int x, int y, const TRect& source, TDirectDrawSurface* from, bool transparent) {
  if (from == nullptr || x > width_ || y > height_) return kDrawOk;
  // Only the destination is clipped: a source rectangle must lie inside its surface.
  if (source.left < 0 || source.top < 0 || source.right > from->width_ || source.bottom > from->height_ ||
      source.left > source.right || source.top > source.bottom) {
    return kDrawOk;
  }
  int64_t L = source.left, T = source.top, R = source.right, B = source.bottom;
  if (R + x - L < 0 || B + y - T < 0) return kDrawOk;
  if (R + x - L > width_) R = L + width_ - x;
  if (B + y - T > height_) B = B + height_ - (B + y - T);
  if (x < 0) {
    L -= x;
    x = 0;
  }
  if (y < 0) {
    T -= y;
    y = 0;
  }
  if (!(L < R && T < B)) return kDrawOk;
  if (lost_ || from->lost_) {
    lastResult_ = kDrawSurfaceLost;
    Restore();
    return lastResult_;
  }
  const int w = static_cast<int>(R - L), h = static_cast<int>(B - T);
  const bool keyed = transparent && from->transparent_;
  if (from->format_ == format_) {
    const int bpp = format_.BytesPerPixel();
    const uint8_t* src = from->pixels_.data() + T * from->pitch_ + L * bpp;
    uint8_t* dst = pixels_.data() + static_cast<ptrdiff_t>(y) * pitch_ + static_cast<ptrdiff_t>(x) * bpp;
    if (bpp == 2) {
      CopyRows<uint16_t>(src, from->pitch_, dst, pitch_, w, h, keyed, from->colorKey_);
    } else {
      CopyRows<uint32_t>(src, from->pitch_, dst, pitch_, w, h, keyed, from->colorKey_);
    }
  } else {
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) {
        const uint32_t p = from->Pixel(static_cast<int>(L) + col, static_cast<int>(T) + row);
        if (keyed && p == from->colorKey_) continue;
        SetPixel(x + col, y + row, format_.FromRgb(from->format_.ToRgb(p)));
      }
    }
  }
  lastResult_ = kDrawOk;
  return lastResult_;
}

int TDirectDrawSurface::Fill(uint32_t pixel) { return FillRect(Bounds(), pixel); }

int TDirectDrawSurface::FillRect(const TRect& rect, uint32_t pixel) {
  if (Empty()) return kDrawInvalidPointer;
  if (lost_) {
    Restore();
    return kDrawSurfaceLost;
  }
  const int left = std::max(0, rect.left), top = std::max(0, rect.top);
  const int right = std::min(width_, rect.right), bottom = std::min(height_, rect.bottom);
  for (int y = top; y < bottom; ++y) {
    uint8_t* row = pixels_.data() + static_cast<ptrdiff_t>(y) * pitch_;
    if (format_.BitCount() == 16) {
      std::fill_n(reinterpret_cast<uint16_t*>(row) + left, std::max(0, right - left), static_cast<uint16_t>(pixel));
    } else {
      std::fill_n(reinterpret_cast<uint32_t*>(row) + left, std::max(0, right - left), pixel);
    }
  }
  return kDrawOk;
}

uint32_t TDirectDrawSurface::ColorMatch(TColor colour) const {
  if (Empty()) return 0;
  if (colour == -1) return Pixel(0, 0);
  return format_.FromColor(colour);
}

void TDirectDrawSurface::SetTransparentColor(TColor colour) {
  transparent_ = true;
  colorKey_ = ColorMatch(colour);
}

bool TDirectDrawSurface::Restore() {
  if (lost_) {
    lost_ = false;
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
  }
  if (device_ != nullptr) device_->SetSurfacesLost();
  return true;
}

void TDirectDrawSurface::RestoreIfLost() {
  if (!lost_ || !Restore()) return;
  if (restore_) restore_(*this);
}

uint32_t TDirectDrawSurface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* row = pixels_.data() + static_cast<ptrdiff_t>(y) * pitch_;
  if (format_.BitCount() == 16) return reinterpret_cast<const uint16_t*>(row)[x];
  return reinterpret_cast<const uint32_t*>(row)[x];
}

void TDirectDrawSurface::SetPixel(int x, int y, uint32_t pixel) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* row = pixels_.data() + static_cast<ptrdiff_t>(y) * pitch_;
  if (format_.BitCount() == 16) {
    reinterpret_cast<uint16_t*>(row)[x] = static_cast<uint16_t>(pixel);
  } else {
    reinterpret_cast<uint32_t*>(row)[x] = pixel;
  }
}

}  // namespace gp
