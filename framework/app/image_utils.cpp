#include "framework/app/image_utils.h"

#include <algorithm>

#include "framework/graphics/memory_image.h"

namespace Vexa {
namespace {

// The pixels of an image for reading, 0 outside it (and everywhere when it has none).
struct PixelReader {
  explicit PixelReader(MemoryImage& image)
      : pixels(image.GetPixelBuffer()), width(image.GetWidth()), height(image.GetHeight()) {}
  uint32_t operator()(int x, int y) const {
    if (!pixels || x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
  const uint32_t* pixels;
  int width, height;
};

// (channel of a x wa + channel of b x wb) >> 8 for each of the four bytes, wa + wb = 256: the even
// and the odd bytes apart, two 16-bit sums at a time (each at most 255 x 256).
uint32_t MixBytes(uint32_t pa, uint32_t pb, uint32_t wa, uint32_t wb) {
  constexpr uint32_t kEven = 0x00FF00FF;
  const uint32_t even = (((pa & kEven) * wa + (pb & kEven) * wb) >> 8) & kEven;
  const uint32_t odd = (((pa >> 8) & kEven) * wa + ((pb >> 8) & kEven) * wb) & ~kEven;
  return even | odd;
}

}  // namespace

MemoryImage* BlendMemoryImages(MemoryImage& a, const Rect& ra, MemoryImage& b, const Rect& rb, double fraction,
                               MemoryImageRegistry* registry) {
  if (ra.width <= 0 || ra.height <= 0) return nullptr;
  auto* out = new MemoryImage(registry);
  out->Create(ra.width, ra.height);
  uint32_t* dest = out->GetPixelBuffer();
  if (!dest) return out;
  const uint32_t wb = static_cast<uint32_t>(std::clamp(fraction, 0.0, 1.0) * 256);
  const uint32_t wa = 256 - wb;
  const PixelReader readA(a), readB(b);
  for (int row = 0; row < ra.height; ++row)
    for (int col = 0; col < ra.width; ++col)
      *dest++ = MixBytes(readA(ra.x + col, ra.y + row), readB(rb.x + col, rb.y + row), wa, wb);
  out->InvalidateCaches();
  return out;
}

MemoryImage* TintMemoryImage(MemoryImage& image, const Color& color, MemoryImageRegistry* registry) {
  auto* out = new MemoryImage(registry);
  out->Create(image.GetWidth(), image.GetHeight());
  uint32_t* dest = out->GetPixelBuffer();
  if (!dest || !image.GetPixelBuffer()) return out;
  const uint32_t* src = image.GetPixelBuffer();
  const int factors[4] = {color.red, color.green, color.blue, color.alpha};
  const bool wide = std::any_of(std::begin(factors), std::end(factors), [](int f) { return f > 255; });
  for (size_t i = 0; i < image.PixelCount(); ++i) {
    uint32_t result = 0;
    for (int k = 0; k < 4; ++k) {
      const int channel = static_cast<int>((src[i] >> (8 * k)) & 0xFF);
      const int f = std::max(factors[k], 0);
      const int value = wide ? std::min(channel * f / 255, 255) : (channel * f) >> 8;
      result |= static_cast<uint32_t>(value) << (8 * k);
    }
    dest[i] = result;
  }
  out->InvalidateCaches();
  return out;
}

uint32_t HSLToRGB(int h, int s, int l) {
  const double v = l < 128 ? static_cast<double>(l * (s + 255) / 255) : static_cast<double>(l + s - l * s / 255);
  const int m = static_cast<int>(2 * l - v);
  const int sextant = h * 6 / 256;
  const int f = (h - sextant * 256 / 6) * 6;
  const int rising = std::min(static_cast<int>(m + f * (v - m) / 255), 255);
  const int falling = std::max(static_cast<int>(v - f * (v - m) / 255), 0);
  const int vi = static_cast<int>(v);
  int r = 0, g = 0, b = 0;
  switch (sextant) {
    case 0: r = vi, g = rising, b = m; break;
    case 1: r = falling, g = vi, b = m; break;
    case 2: r = m, g = vi, b = rising; break;
    case 3: r = m, g = falling, b = vi; break;
    case 4: r = rising, g = m, b = vi; break;
    default: r = vi, g = m, b = falling; break;
  }
  return Color(r, g, b, 255).ToPacked();
}

}  // namespace Vexa
