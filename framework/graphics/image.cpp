#include "framework/graphics/image.h"

#include "framework/graphics/graphics.h"

namespace Vexa {

void Image::FillRect(const Rect&, const Color&, int) {}

void Image::DrawRect(const Rect& r, const Color& color, int mode) {
  FillRect(Rect(r.x, r.y + 1, 1, r.height - 2), color, mode);
  FillRect(Rect(r.x, r.y, r.width, 1), color, mode);
  FillRect(Rect(r.x + r.width - 1, r.y + 1, 1, r.height - 2), color, mode);
  FillRect(Rect(r.x, r.y + r.height - 1, r.width, 1), color, mode);
}

void Image::DrawLine(double, double, double, double, const Color&, int) {}

void Image::CompositeFrom(Image&, int, int, const Rect&, const Color&, int) {}

void Image::CompositeScaled(Image&, const Rect&, const DoubleRect&, const Color&, int) {}

std::unique_ptr<Graphics> Image::CreateGraphics() { return std::make_unique<Graphics>(this); }

}  // namespace Vexa
