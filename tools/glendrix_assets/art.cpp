#include "tools/glendrix_assets/art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace glendrix_assets {

gp::Picture ToPicture(const Canvas& canvas, bool keyed) {
  gp::Picture p;
  p.width = canvas.Width();
  p.height = canvas.Height();
  p.pixels.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
  std::vector<uint8_t> rgba = canvas.ToRgba8();
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    float a = rgba[i * 4 + 3] / 255.f;
    auto channel = [&](int k) { return static_cast<uint32_t>(std::lround(rgba[i * 4 + k] * a)); };
    uint32_t colour = channel(0) << 16 | channel(1) << 8 | channel(2);
    if (keyed && a < 0.5f) colour = kColourKey;
    else if (colour == kColourKey) colour = 0x010101;
    p.pixels[i] = colour;
  }
  return p;
}

Canvas Row(const std::vector<Canvas>& frames) { return Grid(frames, static_cast<int>(frames.size())); }

Canvas Grid(const std::vector<Canvas>& frames, int columns) {
  if (frames.empty() || columns < 1) return Canvas(1, 1);
  int w = frames[0].Width(), h = frames[0].Height();
  int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
  Canvas out(w * columns, h * rows);
  for (size_t i = 0; i < frames.size(); ++i)
    out.Draw(frames[i], static_cast<int>(i) % columns * w, static_cast<int>(i) / columns * h);
  return out;
}

namespace {
winqor_assets::FontFace& Face(const char* style) {
  static std::unique_ptr<winqor_assets::FontFace> faces[2];
  auto& face = faces[std::string(style) == "Bold" ? 0 : 1];
  if (!face) {
    std::string error;
    face = winqor_assets::FontFace::Open("DejaVu Sans", style, &error);
    if (!face) throw std::runtime_error("no DejaVu Sans " + std::string(style) + ": " + error);
  }
  return *face;
}

winqor_assets::TextStyle Style(const Rgba& colour) {
  winqor_assets::TextStyle s;
  s.fillTop = colour;
  s.fillBottom = winqor_assets::Scaled(colour, 0.8f);
  s.outline = 1.2f;
  s.outlineColour = {0.02f, 0.02f, 0.05f, 0.9f};
  return s;
}
}  // namespace

winqor_assets::FontFace& BoldFace() { return Face("Bold"); }
winqor_assets::FontFace& PlainFace() { return Face("Book"); }

void Label(Canvas& canvas, float cx, int baseline, const std::string& text, int size, const Rgba& colour, bool bold) {
  (bold ? BoldFace() : PlainFace()).DrawCentred(canvas, cx, baseline, text, size, Style(colour));
}

void LabelLeft(Canvas& canvas, float x, int baseline, const std::string& text, int size, const Rgba& colour,
               bool bold) {
  auto& face = bold ? BoldFace() : PlainFace();
  float width = face.MeasureText(text, size);
  face.DrawCentred(canvas, x + width / 2, baseline, text, size, Style(colour));
}

void DrawPanel(Canvas& canvas, const RectF& r, const Rgba& tint, const std::string& title) {
  winqor_assets::DrawMetalRing(canvas, r, 14, 4, Rgb8(220, 226, 240), Rgb8(60, 66, 90));
  winqor_assets::DrawPlate(canvas, r, 14, winqor_assets::Mix(Rgb8(24, 30, 58), tint, 0.25f), Rgb8(8, 10, 26),
                           Rgb8(120, 140, 200));
  if (!title.empty()) {
    RectF bar{r.x + 16, r.y + 10, r.w - 32, 34};
    winqor_assets::DrawSlot(canvas, bar, 10, winqor_assets::Mix(Rgb8(10, 14, 30), tint, 0.35f));
    Label(canvas, r.x + r.w / 2, static_cast<int>(r.y + 35), title, 22, Rgb8(255, 224, 120));
  }
}

void DrawSpace(Canvas& canvas, unsigned seed, const Rgba& top, const Rgba& bottom) {
  int h = canvas.Height();
  canvas.Paint([&](float, float y) { return winqor_assets::Mix(top, bottom, y / static_cast<float>(h)); });
  uint32_t state = seed * 2654435761u + 12345u;
  auto next = [&]() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / static_cast<float>(1 << 24);
  };
  int stars = canvas.Width() * h / 900;
  for (int i = 0; i < stars; ++i) {
    float x = next() * canvas.Width(), y = next() * h, size = 0.4f + next() * 1.3f, light = 0.4f + next() * 0.6f;
    Rgba colour{light, light, std::min(1.f, light + 0.15f), 1};
    int x0 = static_cast<int>(x - size - 2), y0 = static_cast<int>(y - size - 2);
    canvas.PaintArea(std::max(0, x0), std::max(0, y0), std::min(canvas.Width(), x0 + 8), std::min(h, y0 + 8),
                     [=](float px, float py) {
                       return winqor_assets::WithAlpha(colour, winqor_assets::Coverage(std::hypot(px - x, py - y) - size));
                     });
  }
}

}  // namespace glendrix_assets
