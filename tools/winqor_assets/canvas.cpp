#include "tools/winqor_assets/canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace winqor_assets {

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

float SmoothStep(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

Rgba Mix(const Rgba& x, const Rgba& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Rgba Scaled(const Rgba& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Rgba WithAlpha(const Rgba& c, float a) { return {c.r, c.g, c.b, a}; }

float SdRoundRect(float x, float y, float left, float top, float width, float height, float radius) {
  const float hx = width / 2, hy = height / 2;
  const float px = std::fabs(x - (left + hx)) - (hx - radius);
  const float py = std::fabs(y - (top + hy)) - (hy - radius);
  const float outside = std::hypot(std::max(px, 0.f), std::max(py, 0.f));
  return outside + std::min(std::max(px, py), 0.f) - radius;
}

float SdSegment(float x, float y, float ax, float ay, float bx, float by) {
  const float pax = x - ax, pay = y - ay, bax = bx - ax, bay = by - ay;
  const float len2 = bax * bax + bay * bay;
  const float h = len2 > 0 ? Clamp01((pax * bax + pay * bay) / len2) : 0;
  return std::hypot(pax - bax * h, pay - bay * h);
}

float SdPolygon(float x, float y, const std::vector<float>& xy) {
  const size_t n = xy.size() / 2;
  if (n < 3) return 1e9f;
  float d = 1e30f;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
    d = std::min(d, SdSegment(x, y, xj, yj, xi, yi));
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside ? -d : d;
}

namespace {

// A premultiplied source over a premultiplied destination.
void Over(Rgba& d, float r, float g, float b, float a) {
  d.r = r + d.r * (1 - a);
  d.g = g + d.g * (1 - a);
  d.b = b + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      px_(static_cast<size_t>(width_) * height_, Rgba{0, 0, 0, 0}) {}

void Canvas::Blend(int x, int y, const Rgba& c, float coverage) {
  if (!Inside(x, y)) return;
  const float a = Clamp01(c.a * coverage);
  if (a > 0) Over(At(x, y), c.r * a, c.g * a, c.b * a, a);
}

void Canvas::Paint(const std::function<Rgba(float, float)>& shade, int samples) {
  PaintArea(0, 0, width_, height_, shade, samples);
}

void Canvas::PaintArea(int x0, int y0, int x1, int y1, const std::function<Rgba(float, float)>& shade,
                       int samples) {
  x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(width_, x1), y1 = std::min(height_, y1);
  samples = std::max(1, samples);
  const float step = 1.f / samples;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The mean of the samples, premultiplied, then laid over the pixel.
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Rgba c = shade(x + (sx + 0.5f) * step, y + (sy + 0.5f) * step);
          const float ca = Clamp01(c.a);
          r += c.r * ca, g += c.g * ca, b += c.b * ca, a += ca;
        }
      }
      const float n = static_cast<float>(samples * samples);
      r /= n, g /= n, b /= n, a /= n;
      if (a > 0) Over(At(x, y), r, g, b, a);
    }
  }
}

void Canvas::FillShape(const std::function<float(float, float)>& distance,
                       const std::function<Rgba(float, float)>& colour) {
  Paint([&](float x, float y) {
    const float cov = Coverage(distance(x, y));
    if (cov <= 0) return Rgba{0, 0, 0, 0};
    Rgba c = colour(x, y);
    c.a *= cov;
    return c;
  });
}

void Canvas::FillShape(const std::function<float(float, float)>& distance, const Rgba& colour) {
  FillShape(distance, [&](float, float) { return colour; });
}

void Canvas::Draw(const Canvas& src, int dx, int dy, float opacity) {
  for (int y = 0; y < src.height_; ++y) {
    for (int x = 0; x < src.width_; ++x) {
      if (!Inside(x + dx, y + dy)) continue;
      const Rgba& s = src.At(x, y);
      const float a = s.a * opacity;
      if (a > 0) Over(At(x + dx, y + dy), s.r * opacity, s.g * opacity, s.b * opacity, a);
    }
  }
}

void Canvas::Blur(float sigma) {
  if (sigma <= 0 || px_.empty()) return;
  const int radius = static_cast<int>(std::ceil(sigma * 3));
  std::vector<float> kernel(2 * radius + 1);
  float sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += kernel[i + radius] = std::exp(-(i * i) / (2 * sigma * sigma));
  for (float& k : kernel) k /= sum;
  std::vector<Rgba> tmp(px_.size());
  for (int pass = 0; pass < 2; ++pass) {
    const bool horizontal = pass == 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Rgba acc{0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i) {
          const int sx = horizontal ? x + i : x, sy = horizontal ? y : y + i;
          if (!Inside(sx, sy)) continue;
          const Rgba& s = At(sx, sy);
          const float k = kernel[i + radius];
          acc.r += s.r * k, acc.g += s.g * k, acc.b += s.b * k, acc.a += s.a * k;
        }
        tmp[static_cast<size_t>(y) * width_ + x] = acc;
      }
    }
    px_.swap(tmp);
  }
}

Canvas Canvas::Silhouette(const Rgba& colour) const {
  Canvas out(width_, height_);
  for (size_t i = 0; i < px_.size(); ++i) {
    const float a = px_[i].a * colour.a;
    out.px_[i] = {colour.r * a, colour.g * a, colour.b * a, a};
  }
  return out;
}

Canvas Canvas::Dilated(float radius, const Rgba& colour) const {
  Canvas out(width_, height_);
  const int r = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float best = 0;
      for (int j = -r; j <= r; ++j) {
        for (int i = -r; i <= r; ++i) {
          if (!Inside(x + i, y + j)) continue;
          // Soft edge: partial weight for offsets just beyond the radius.
          const float w = Clamp01(radius + 0.5f - std::hypot(static_cast<float>(i), static_cast<float>(j)));
          best = std::max(best, At(x + i, y + j).a * w);
        }
      }
      const float a = best * colour.a;
      out.At(x, y) = {colour.r * a, colour.g * a, colour.b * a, a};
    }
  }
  return out;
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> out(px_.size() * 4);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
  for (size_t i = 0; i < px_.size(); ++i) {
    const Rgba& p = px_[i];
    const float a = Clamp01(p.a);
    if (a <= 0) continue;  // transparent black
    out[4 * i] = byte(p.r / a);
    out[4 * i + 1] = byte(p.g / a);
    out[4 * i + 2] = byte(p.b / a);
    out[4 * i + 3] = byte(a);
  }
  return out;
}

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// libpng reports errors by a jump back here; only plain data lives in this function.
bool WritePngRows(FILE* file, png_uint_32 width, png_uint_32 height, const uint8_t* rgba) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < height; ++y) png_write_row(png, rgba + static_cast<size_t>(y) * width * 4);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const Canvas& canvas) {
  if (canvas.Width() <= 0 || canvas.Height() <= 0) return false;
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const std::vector<uint8_t> rgba = canvas.ToRgba8();
  const bool ok = WritePngRows(file.get(), static_cast<png_uint_32>(canvas.Width()),
                               static_cast<png_uint_32>(canvas.Height()), rgba.data());
  return ok && std::fflush(file.get()) == 0;
}

}  // namespace winqor_assets
