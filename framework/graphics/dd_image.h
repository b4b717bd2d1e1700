#pragma once
// The image kind pictures are loaded into and the screen is: a MemoryImage that can also hold a
// surface in the display's format. Drawing into it goes to the surface while it has neither
// transparent nor translucent pixels (always so for the screen) and to its pixel buffer otherwise.
// After a surface operation the pixel buffer and the software caches are stale and are freed;
// reading the pixels later reads the surface back.
#include <memory>

#include "framework/graphics/memory_image.h"

namespace Vexa {

class DDInterface;
class Surface;

class DDImage : public MemoryImage {
 public:
  // Registers with the interface (and its image registry) for the image's whole life.
  explicit DDImage(DDInterface* ddInterface);
  DDImage(const DDImage&) = delete;
  ~DDImage() override;

  DDImage* AsDDImage() override { return this; }
  void FillRect(const Rect& rect, const Color& color, int mode) override;
  void DrawLine(double x1, double y1, double x2, double y2, const Color& color, int mode) override;
  void CompositeFrom(Image& image, int x, int y, const Rect& source, const Color& color, int mode) override;
  void CompositeScaled(Image& image, const Rect& dest, const DoubleRect& source, const Color& color,
                       int mode) override;
  void InvalidateCaches() override;
  void ScanTransparency() override;
  void Create(int width, int height) override;
  uint32_t* GetPixelBuffer() override;

  // The surface loops; each gives false when it could not draw (no surface, a failed lock, a source
  // that is not a memory image). The rectangles are held inside the surface.
  virtual bool FillRectOnSurface(const Rect& rect, const Color& color);
  virtual bool FillRectAdditive(const Rect& rect, const Color& color);
  virtual bool BlitOnSurface(Image& image, int x, int y, const Rect& source, const Color& color);
  virtual bool BlitAdditive(Image& image, int x, int y, const Rect& source, const Color& color);
  virtual bool DrawLineOnSurface(double x1, double y1, double x2, double y2, const Color& color);
  virtual bool DrawLineAdditive(double x1, double y1, double x2, double y2, const Color& color);
  // Takes the surface over and takes its size; the pixel buffer is not touched.
  virtual void SetSurface(std::unique_ptr<Surface> surface);

  // Builds the surface from the pixels when there is none; false when the image has no surface
  // afterwards (translucent images never get one).
  bool UploadToSurface();
  // The surface, built first when missing; may still be none.
  Surface* GetSurface();
  bool HasSurface() const { return surface_ != nullptr; }
  // Reads the pixels back from the surface, then releases it.
  void PurgeSurface();
  // For code that drew on the surface itself: frees the stale pixel buffer and software caches.
  void SurfacePixelsChanged();
  DDInterface* GetDDInterface() const { return ddInterface_; }

 private:
  bool UseSoftware() const { return hasTransparency_ || hasTranslucency_; }

  DDInterface* ddInterface_;
  std::unique_ptr<Surface> surface_;
};

}  // namespace Vexa
