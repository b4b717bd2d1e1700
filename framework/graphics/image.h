#pragma once
// The abstract picture: a size and the drawing slots that Graphics calls once it has translated and
// clipped a request.
#include <memory>

#include "framework/graphics/color.h"
#include "framework/graphics/geometry.h"

namespace Vexa {

class Graphics;
class MemoryImage;

class Image {
 public:
  Image() = default;
  Image(const Image& other) : width_(other.width_), height_(other.height_) {}
  Image& operator=(const Image&) = delete;
  virtual ~Image() = default;

  // Drawing slots; `mode` is a BlendMode. The base image draws nothing, except that DrawRect is
  // made of four FillRects.
  virtual void FillRect(const Rect& rect, const Color& color, int mode);
  virtual void DrawRect(const Rect& rect, const Color& color, int mode);
  virtual void DrawLine(double x1, double y1, double x2, double y2, const Color& color, int mode);
  // Draws `source` rectangle of `image` with its top-left corner at x, y.
  virtual void CompositeFrom(Image& image, int x, int y, const Rect& source, const Color& color, int mode);
  // Draws the `source` area of `image` scaled into `dest`.
  virtual void CompositeScaled(Image& image, const Rect& dest, const DoubleRect& source, const Color& color,
                               int mode);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  Rect Bounds() const { return Rect(0, 0, width_, height_); }

  // This image as a memory image, or null: the blits' test of their source, cheaper than a
  // dynamic_cast on every draw.
  virtual MemoryImage* AsMemoryImage() { return nullptr; }

  // A drawing context onto this image, clipped to the whole image.
  std::unique_ptr<Graphics> CreateGraphics();

 protected:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace Vexa
