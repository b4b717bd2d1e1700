#pragma once
// A floating-point RGBA picture (premultiplied alpha) with the few drawing operations the asset
// generators need: anti-aliased shapes from signed distances, gradients, blurs, compositing and
// PNG output. Everything is deterministic.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace winqor_assets {

// A straight (not premultiplied) colour, channels 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba Rgb8(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
Rgba Mix(const Rgba& x, const Rgba& y, float t);
Rgba Scaled(const Rgba& c, float k);  // colour channels times k, alpha kept
Rgba WithAlpha(const Rgba& c, float a);

float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float x);
// Coverage of a pixel by a shape whose signed distance (negative inside) is `d` pixels.
inline float Coverage(float d) { return Clamp01(0.5f - d); }

// Signed distances (negative inside).
float SdRoundRect(float x, float y, float left, float top, float width, float height, float radius);
float SdSegment(float x, float y, float ax, float ay, float bx, float by);
// A polygon given by its corners in order (either winding); exact for convex and concave ones.
float SdPolygon(float x, float y, const std::vector<float>& xy);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Premultiplied access.
  Rgba& At(int x, int y) { return px_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return px_[static_cast<size_t>(y) * width_ + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Straight colour `c` over the pixel with the given coverage.
  void Blend(int x, int y, const Rgba& c, float coverage = 1);

  // For every pixel of the area, `shade(px, py)` gives a straight colour whose alpha already holds
  // the coverage; it is laid over the pixel. With samples > 1 each pixel is the mean of
  // samples x samples evaluations (for shading that changes inside a pixel).
  void Paint(const std::function<Rgba(float, float)>& shade, int samples = 1);
  void PaintArea(int x0, int y0, int x1, int y1, const std::function<Rgba(float, float)>& shade,
                 int samples = 1);
  // Fills the shape of the signed distance with the colour function.
  void FillShape(const std::function<float(float, float)>& distance,
                 const std::function<Rgba(float, float)>& colour);
  void FillShape(const std::function<float(float, float)>& distance, const Rgba& colour);

  // `src` over this picture with its top-left corner at (dx, dy).
  void Draw(const Canvas& src, int dx, int dy, float opacity = 1);
  // Gaussian blur of the whole picture (premultiplied, so edges stay clean).
  void Blur(float sigma);
  // The shape of this picture as a single colour (alpha kept).
  Canvas Silhouette(const Rgba& colour) const;
  // Grows the shape by `radius` pixels (the largest alpha within the radius), as one colour.
  Canvas Dilated(float radius, const Rgba& colour) const;

  // 8-bit straight RGBA rows.
  std::vector<uint8_t> ToRgba8() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> px_;
};

// Writes an 8-bit RGBA PNG file; false on failure.
bool WritePng(const std::string& path, const Canvas& canvas);

}  // namespace winqor_assets
