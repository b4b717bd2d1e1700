#include "framework/graphics/surface.h"

#include <cstring>

#include "framework/graphics/blit_clip.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/span_kernels.h"

namespace Vexa {

namespace {

// The key is compared on the colour bits only: the top byte of a 32-bit pixel carries nothing.
template <typename T>
void CopyRows(const Surface& from, const uint8_t* src, uint8_t* dst, int dstPitch, const ClippedBlit& c,
              std::optional<T> key, T colorMask) {
  // Whole rows without padding between them, in both surfaces, are one copy.
  const size_t rowBytes = sizeof(T) * static_cast<size_t>(c.source.width);
  if (!key && c.x == 0 && c.source.x == 0 && rowBytes == static_cast<size_t>(dstPitch) &&
      rowBytes == static_cast<size_t>(from.Pitch())) {
    std::memcpy(dst + static_cast<size_t>(c.y) * dstPitch, src + static_cast<size_t>(c.source.y) * from.Pitch(),
                rowBytes * static_cast<size_t>(c.source.height));
    return;
  }
  for (int row = 0; row < c.source.height; ++row) {
    const T* s = reinterpret_cast<const T*>(src + static_cast<size_t>(c.source.y + row) * from.Pitch()) + c.source.x;
    T* d = reinterpret_cast<T*>(dst + static_cast<size_t>(c.y + row) * dstPitch) + c.x;
    if (!key) {
      std::memcpy(d, s, sizeof(T) * c.source.width);
      continue;
    }
    KeyedCopySpan(d, s, c.source.width, *key, colorMask);
  }
}

}  // namespace

std::unique_ptr<Surface> Surface::Create(int width, int height, const PixelFormat& format) {
  if (width < 1 || height < 1 || int64_t{width} * height > kMaxImagePixels) return nullptr;
  if (format.bitsPerPixel != 16 && format.bitsPerPixel != 32) return nullptr;
  return std::unique_ptr<Surface>(new Surface(width, height, format));
}

Surface::Surface(int width, int height, const PixelFormat& format)
    : width_(width),
      height_(height),
      // Rows are padded to 4 bytes, as video surfaces pad theirs; code must honour the pitch.
      pitch_((width * format.BytesPerPixel() + 3) & ~3),
      format_(format),
      bytes_(static_cast<size_t>(pitch_) * height) {}

uint8_t* Surface::Lock() {
  if (lost_) return nullptr;
  ++locks_;
  return bytes_.data();
}

void Surface::Unlock() {
  if (locks_ > 0) --locks_;
}

bool Surface::Blit(const Surface& from, const Rect& source, int x, int y, bool keyed) {
  if (lost_ || from.lost_ || !(from.format_ == format_)) return false;
  const auto clip = ClipBlit(width_, height_, from.width_, from.height_, x, y, source);
  if (!clip) return false;
  const std::optional<uint32_t> key = keyed ? from.colorKey_ : std::nullopt;
  // Blitting a surface onto itself works on a copy of the source.
  std::vector<uint8_t, CacheLineAllocator<uint8_t>> copy;
  const uint8_t* src = from.bytes_.data();
  if (&from == this) {
    copy = bytes_;
    src = copy.data();
  }
  if (format_.bitsPerPixel == 16)
    CopyRows<uint16_t>(from, src, bytes_.data(), pitch_, *clip,
                       key ? std::optional<uint16_t>(static_cast<uint16_t>(*key)) : std::nullopt, 0xFFFF);
  else
    CopyRows<uint32_t>(from, src, bytes_.data(), pitch_, *clip, key, format_.ColorMask());
  return true;
}

uint32_t Surface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = bytes_.data() + static_cast<size_t>(y) * pitch_;
  if (format_.bitsPerPixel == 16) {
    uint16_t v;
    std::memcpy(&v, p + x * 2, 2);
    return v;
  }
  uint32_t v;
  std::memcpy(&v, p + x * 4, 4);
  return v;
}

}  // namespace Vexa
