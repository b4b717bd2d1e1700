#pragma once
// Pixel helpers of the application: blending two pictures, tinting one, and colours from hue,
// saturation and lightness.
#include <cstdint>

#include "framework/graphics/color.h"
#include "framework/graphics/geometry.h"

namespace Vexa {

class MemoryImage;
class MemoryImageRegistry;

// Each channel: (a x (256 - w) + b x w) >> 8 with w = trunc(fraction x 256). Pixels outside either
// source read as transparent black. Null when the size is empty.
MemoryImage* BlendMemoryImages(MemoryImage& a, const Rect& ra, MemoryImage& b, const Rect& rb, double fraction,
                               MemoryImageRegistry* registry);

// Each channel times the colour's matching component: >> 8, or / 255 limited to 255 when any
// component exceeds 255.
MemoryImage* TintMemoryImage(MemoryImage& image, const Color& color, MemoryImageRegistry* registry);

// An opaque packed colour from h, s, l in 0..255.
uint32_t HSLToRGB(int h, int s, int l);

}  // namespace Vexa
