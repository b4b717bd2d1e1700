#pragma once
// A DDInterface on a fake display in either pixel format, for the surface tests.
#include <memory>
#include <vector>

#include "framework/graphics/dd_image.h"
#include "framework/graphics/dd_interface.h"
#include "framework/graphics/image_registry.h"
#include "framework/graphics/surface.h"
#include "platform/display.h"

namespace Vexa {

inline platform::DisplayFormat DisplayFormatOf(const PixelFormat& f) {
  return platform::DisplayFormat{f.bitsPerPixel, f.redMask, f.greenMask, f.blueMask};
}

struct FakeScreen {
  explicit FakeScreen(const PixelFormat& format, int width = 64, int height = 48) : dd(&registry, width, height) {
    display.SetFormat(DisplayFormatOf(format));
    result = dd.Init(&display, true);
  }
  DDImage* Screen() { return dd.GetScreenImage(); }
  // The colour bits of a screen pixel (the top byte of a 32-bit pixel carries nothing).
  uint32_t ScreenPixel(int x, int y) {
    Surface* s = Screen()->GetSurface();
    return s->PixelAt(x, y) & s->Format().ColorMask();
  }
  std::unique_ptr<DDImage> Picture(int w, int h, const std::vector<uint32_t>& pixels) {
    auto image = std::make_unique<DDImage>(&dd);
    image->CopyPixelsIn(pixels.data(), w, h);
    return image;
  }

  MemoryImageRegistry registry;
  platform::FakeDisplay display;
  DDInterface dd;
  DDResult result;
};

inline const PixelFormat kBothFormats[] = {PixelFormat::Rgb565(), PixelFormat::Xrgb8888()};

}  // namespace Vexa
