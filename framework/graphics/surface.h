#pragma once
// A software surface in the display's pixel format (16-bit or 32-bit pixels, rows of `Pitch` bytes),
// with an optional source colour key. It stands where the games had video surfaces: images hold one
// for fast keyed blits, and the frame is drawn into one before it is presented.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "framework/graphics/geometry.h"
#include "framework/graphics/pixel_format.h"

namespace Vexa {

// Storage whose start lies on a cache line, so that rows of a width of whole vectors start on a vector
// boundary and the span kernels store them without unaligned heads and tails.
template <typename T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::align_val_t kAlignment{64};
  CacheLineAllocator() = default;
  template <typename U>
  CacheLineAllocator(const CacheLineAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
  void deallocate(T* p, size_t) { ::operator delete(p, kAlignment); }
  template <typename U>
  bool operator==(const CacheLineAllocator<U>&) const { return true; }
};

class Surface {
 public:
  // A zeroed surface; none for a size below 1 or beyond the largest image, or a format other than
  // 16 or 32 bits per pixel.
  static std::unique_ptr<Surface> Create(int width, int height, const PixelFormat& format);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return pitch_; }
  const PixelFormat& Format() const { return format_; }

  // The pixels while locked; none when the surface is lost. Every Lock is matched by an Unlock.
  uint8_t* Lock();
  void Unlock();
  bool IsLocked() const { return locks_ > 0; }

  // A lost surface refuses locks and blits until it is restored (its contents are kept).
  void SetLost(bool lost) { lost_ = lost; }
  bool IsLost() const { return lost_; }

  void SetColorKey(std::optional<uint32_t> key) { colorKey_ = key; }
  std::optional<uint32_t> ColorKey() const { return colorKey_; }

  // Copies `source` rectangle of `from` to x, y of this surface, leaving out pixels equal to the
  // source's colour key when `keyed`. Both surfaces must have the same format. The copy is held inside
  // both surfaces; false when nothing could be copied (lost surface, other format).
  bool Blit(const Surface& from, const Rect& source, int x, int y, bool keyed);

  // Value of the pixel at x, y (for tests and read-back); 0 outside.
  uint32_t PixelAt(int x, int y) const;

 private:
  Surface(int width, int height, const PixelFormat& format);

  int width_;
  int height_;
  int pitch_;
  PixelFormat format_;
  std::vector<uint8_t, CacheLineAllocator<uint8_t>> bytes_;
  std::optional<uint32_t> colorKey_;
  int locks_ = 0;
  bool lost_ = false;
};

}  // namespace Vexa
