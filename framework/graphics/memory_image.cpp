#include "framework/graphics/memory_image.h"

#include <algorithm>
#include <cstring>

#include "framework/graphics/blit_clip.h"
#include "framework/graphics/span_kernels.h"
#include "framework/graphics/image_registry.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/resample.h"
#include "framework/graphics/run_lengths.h"

namespace Vexa {

namespace {

template <typename T>
std::unique_ptr<T[]> CopyBuffer(const std::unique_ptr<T[]>& from, size_t count) {
  if (!from) return nullptr;
  auto to = std::make_unique<T[]>(count);
  if (count) std::memcpy(to.get(), from.get(), count * sizeof(T));
  return to;
}

}  // namespace

MemoryImage::MemoryImage(MemoryImageRegistry* registry) : registry_(registry) {
  if (registry_) registry_->RegisterImage(this);
}

MemoryImage::MemoryImage(const MemoryImage& other)
    : Image(other),
      bits_(CopyBuffer(other.bits_, other.PixelCount())),
      hasTransparency_(other.hasTransparency_),
      hasTranslucency_(other.hasTranslucency_),
      displayPixels_(other.HasDisplayFormatCache() ? CopyBuffer(other.displayPixels_, other.PixelCount()) : nullptr),
      displayFormat_(other.displayFormat_),
      planeColour_(other.HasDisplayPlanes() ? CopyBuffer(other.planeColour_, other.PixelCount()) : nullptr),
      planeAlpha_(other.HasDisplayPlanes() ? CopyBuffer(other.planeAlpha_, other.PixelCount()) : nullptr),
      planeFormat_(other.planeFormat_),
      alphaRuns_(CopyBuffer(other.alphaRuns_, other.PixelCount())),
      alphaLayout_(other.alphaLayout_ ? std::make_unique<AlphaLayout>(*other.alphaLayout_) : nullptr),
      nativeRuns_(CopyBuffer(other.nativeRuns_, other.PixelCount())),
      nativeFormat_(other.nativeFormat_),
      scanNeeded_(other.scanNeeded_),
      registry_(other.registry_) {
  if (registry_) registry_->RegisterImage(this);
}

MemoryImage::~MemoryImage() {
  if (registry_) registry_->UnregisterImage(this);
}

void MemoryImage::Resize(int width, int height) {
  bits_.reset();
  if (width < 0 || height < 0 || int64_t{width} * height > kMaxImagePixels) width = height = 0;
  width_ = width;
  height_ = height;
}

void MemoryImage::DropDisplayValues() {
  displayPixels_.reset();
  planeColour_.reset();
  planeAlpha_.reset();
}

void MemoryImage::DropSoftwareCaches() {
  DropDisplayValues();
  alphaRuns_.reset();
  alphaLayout_.reset();
  nativeRuns_.reset();
  // Read first: this runs after every draw onto the screen, and a plain load costs far less than a store.
  if (displayDropRequested_.load(std::memory_order_relaxed)) displayDropRequested_.store(false);
}

void MemoryImage::HonourDisplayDrop() {
  if (displayDropRequested_.load(std::memory_order_relaxed) && displayDropRequested_.exchange(false))
    DropDisplayValues();
}

void MemoryImage::InvalidateCaches() {
  scanNeeded_ = true;
  remadeEveryFrame_ = false;
  DropSoftwareCaches();
}

void MemoryImage::DropDisplayFormatCache() { displayDropRequested_.store(true); }

void MemoryImage::ScanTransparency() {
  if (!scanNeeded_ || transparencyForced_) return;
  if (bits_) {
    bool transparent = false, translucent = false;
    const uint32_t* p = bits_.get();
    for (size_t i = 0, n = PixelCount(); i < n && !(transparent && translucent); ++i) {
      const uint32_t a = p[i] >> 24;
      if (a == 0)
        transparent = true;
      else if (a != 255)
        translucent = true;
    }
    hasTransparency_ = transparent;
    hasTranslucency_ = translucent;
  } else {
    hasTransparency_ = true;
    hasTranslucency_ = false;
  }
  scanNeeded_ = false;
}

void MemoryImage::ForceTransparencyFlags(bool hasTransparency, bool hasTranslucency) {
  transparencyForced_ = true;
  hasTransparency_ = hasTransparency;
  hasTranslucency_ = hasTranslucency;
}

void MemoryImage::Clear() {
  if (!bits_) return;
  std::fill_n(bits_.get(), PixelCount(), 0u);
  InvalidateCaches();
}

void MemoryImage::CopyPixelsIn(const uint32_t* pixels, int width, int height) {
  Resize(width, height);
  bits_ = std::make_unique<uint32_t[]>(PixelCount());
  if (pixels && PixelCount()) std::memcpy(bits_.get(), pixels, PixelCount() * sizeof(uint32_t));
  InvalidateCaches();
  ScanTransparency();
}

void MemoryImage::Create(int width, int height) {
  Resize(width, height);
  bits_ = std::make_unique<uint32_t[]>(PixelCount());
  InvalidateCaches();
  ScanTransparency();
}

uint32_t* MemoryImage::GetPixelBuffer() {
  if (!bits_) bits_ = std::make_unique<uint32_t[]>(PixelCount());
  return bits_.get();
}

const uint32_t* MemoryImage::GetDisplayFormatPixels(const PixelFormat& format) {
  HonourDisplayDrop();
  if (displayPixels_ && displayFormat_ == format) return displayPixels_.get();
  ScanTransparency();
  const uint32_t* p = GetPixelBuffer();
  if (!p) return nullptr;
  const size_t n = PixelCount();
  auto out = std::make_unique<uint32_t[]>(n);
  // By rows, so that every count fits the span's int.
  for (int y = 0; y < height_; ++y)
    ToDisplaySpan(out.get() + static_cast<size_t>(y) * width_, p + static_cast<size_t>(y) * width_, width_, format);
  displayPixels_ = std::move(out);
  displayFormat_ = format;
  return displayPixels_.get();
}

DisplayPlanes MemoryImage::GetDisplayPlanes(const PixelFormat& format) {
  if (format.bitsPerPixel != 16) return {};
  HonourDisplayDrop();
  if (planeColour_ && planeFormat_ == format) return {planeColour_.get(), planeAlpha_.get()};
  const uint32_t* values = GetDisplayFormatPixels(format);
  if (!values) return {};
  const size_t n = PixelCount();
  auto colour = std::make_unique<uint16_t[]>(n);
  auto alpha = std::make_unique<uint8_t[]>(n);
  for (size_t i = 0; i < n; ++i) {
    colour[i] = static_cast<uint16_t>(values[i]);
    alpha[i] = static_cast<uint8_t>(values[i] >> 24);
  }
  planeColour_ = std::move(colour);
  planeAlpha_ = std::move(alpha);
  planeFormat_ = format;
  return {planeColour_.get(), planeAlpha_.get()};
}

uint32_t* MemoryImage::BeginDisplayFormatWrite(const PixelFormat& format) {
  // The last frame's buffer is written over: it has the image's size, and remaking it would cost a
  // large allocation and its zeroing every frame.
  std::unique_ptr<uint32_t[]> kept = remadeEveryFrame_ && !displayDropRequested_.load() ? std::move(displayPixels_)
                                                                                       : nullptr;
  DropSoftwareCaches();
  GetPixelBuffer();
  if (PixelCount() == 0) return nullptr;
  displayPixels_ = kept ? std::move(kept) : std::make_unique<uint32_t[]>(PixelCount());
  displayFormat_ = format;
  remadeEveryFrame_ = true;
  return displayPixels_.get();
}

const uint8_t* MemoryImage::GetAlphaRuns() {
  if (alphaRuns_) return alphaRuns_.get();
  const uint32_t* p = GetPixelBuffer();
  if (!p) return nullptr;
  alphaRuns_ = BuildRunLengths(width_, height_, [p](size_t i) {
    const uint32_t a = p[i] >> 24;
    return a == 0 ? 0 : a == 255 ? 1 : 2;
  });
  auto layout = std::make_unique<AlphaLayout>();
  layout->rowStart.reserve(static_cast<size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    layout->rowStart.push_back(layout->pieces.size());
    const uint32_t* row = p + static_cast<size_t>(y) * width_;
    const uint8_t* run = alphaRuns_.get() + static_cast<size_t>(y) * width_;
    int begin = 0, end = width_;
    while (begin < end && (row[begin] >> 24) == 0) ++begin;
    while (end > begin && (row[end - 1] >> 24) == 0) --end;
    // The piece being gathered starts at `open`.
    int open = begin;
    auto piece = [&](int from, int to) {
      if (to > from) layout->pieces.push_back({y, from, to - from});
    };
    for (int i = begin; i < end;) {
      // Runs of one class are at most 255 long in the run bytes: neighbouring transparent runs join.
      int gapEnd = i;
      while (gapEnd < end && (row[gapEnd] >> 24) == 0) gapEnd += run[gapEnd];
      if (gapEnd - i >= AlphaLayout::kMinGap) {
        piece(open, i);
        open = gapEnd;
      }
      i = gapEnd == i ? i + run[i] : gapEnd;
    }
    piece(open, end);
  }
  layout->rowStart.push_back(layout->pieces.size());
  alphaLayout_ = std::move(layout);
  return alphaRuns_.get();
}

const AlphaLayout* MemoryImage::GetAlphaLayout() {
  return GetAlphaRuns() ? alphaLayout_.get() : nullptr;
}

const uint8_t* MemoryImage::GetNativeRuns(const PixelFormat& format) {
  if (nativeRuns_ && nativeFormat_ == format) return nativeRuns_.get();
  const uint32_t* d = GetDisplayFormatPixels(format);
  if (!d) return nullptr;
  nativeRuns_ = BuildRunLengths(width_, height_, [d](size_t i) { return (d[i] & 0xFFFFFF) == 0 ? 0 : 1; });
  nativeFormat_ = format;
  return nativeRuns_.get();
}

void MemoryImage::FillRect(const Rect& rect, const Color& color, int) {
  const Rect r = rect.Intersection(Bounds());
  if (r.IsEmpty()) return;
  const uint32_t value = Color::Opaque(color).ToPacked();
  uint32_t* bits = GetPixelBuffer();
  if (!bits) return;
  for (int row = r.y; row < r.y + r.height; ++row)
    std::fill_n(bits + static_cast<size_t>(row) * width_ + r.x, r.width, value);
  InvalidateCaches();
}

void MemoryImage::CompositeFrom(Image& image, int x, int y, const Rect& source, const Color& color, int) {
  auto* src = image.AsMemoryImage();
  const auto clip = src ? ClipBlit(width_, height_, src->width_, src->height_, x, y, source) : std::nullopt;
  const uint32_t* sp = clip ? src->GetPixelBuffer() : nullptr;
  uint32_t* dp = sp ? GetPixelBuffer() : nullptr;
  if (sp && dp) {
    const Rect& s = clip->source;
    const bool untinted = color == Color::White;
    const Tint tint(color);
    for (int row = 0; row < s.height; ++row) {
      const uint32_t* sr = sp + static_cast<size_t>(s.y + row) * src->width_ + s.x;
      uint32_t* dr = dp + static_cast<size_t>(clip->y + row) * width_ + clip->x;
      if (untinted) {
        for (int i = 0; i < s.width; ++i)
          if (sr[i] >> 24) dr[i] = BlendOver(sr[i], dr[i]);
      } else {
        for (int i = 0; i < s.width; ++i) dr[i] = BlendTinted(sr[i], dr[i], tint);
      }
    }
  }
  InvalidateCaches();
}

void MemoryImage::CompositeScaled(Image& image, const Rect& dest, const DoubleRect& source, const Color&, int) {
  auto* src = image.AsMemoryImage();
  if (src && !dest.IsEmpty()) {
    const std::vector<uint32_t> block =
        ResampleArea(src->GetPixelBuffer(), src->width_, src->height_, source, dest.width, dest.height);
    const Rect r = dest.Intersection(Bounds());
    uint32_t* dp = block.empty() || r.IsEmpty() ? nullptr : GetPixelBuffer();
    if (dp) {
      for (int row = r.y; row < r.y + r.height; ++row) {
        const uint32_t* sr = block.data() + static_cast<size_t>(row - dest.y) * dest.width + (r.x - dest.x);
        uint32_t* dr = dp + static_cast<size_t>(row) * width_ + r.x;
        for (int i = 0; i < r.width; ++i)
          if (sr[i] >> 24) dr[i] = BlendOver(sr[i], dr[i]);
      }
    }
  }
  InvalidateCaches();
}

}  // namespace Vexa
