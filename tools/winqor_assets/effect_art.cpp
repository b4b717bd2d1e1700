#include "tools/winqor_assets/effect_art.h"

#include <cmath>
#include <vector>

#include "tools/winqor_assets/art_helpers.h"
#include "tools/winqor_assets/noise.h"

namespace winqor_assets {
namespace {
constexpr float kPi = 3.14159265358979f;
}

Canvas MakeSelectionFrames() {
  Canvas c(312, 52);
  for (int f = 0; f < 6; ++f) {
    const float pulse = 0.5f + 0.5f * std::cos(2 * kPi * f / 6);
    const float ox = 52.f * f;
    Canvas frame(52, 52);
    // A glowing rounded square with brighter corner brackets.
    frame.Paint(
        [&](float x, float y) {
          const float d = std::fabs(SdRoundRect(x, y, 2.5f, 2.5f, 47, 47, 9));
          const float line = Coverage(d - 1.1f);
          const float glow = std::exp(-d * d / (4 + 3 * pulse)) * (0.45f + 0.35f * pulse);
          const float cx = std::fabs(x - 26), cy = std::fabs(y - 26);
          const float corner = (cx > 12 && cy > 12) ? 1.f : 0.55f + 0.25f * pulse;
          const float a = Clamp01(line * corner + glow * 0.8f);
          return Mix(Rgb8(255, 210, 90, a), Rgba{1, 1, 1, a}, line * (0.5f + 0.5f * pulse));
        },
        2);
    c.Draw(frame, static_cast<int>(ox), 0);
  }
  return c;
}

Canvas MakeSparkles() {
  Canvas c(560, 40);
  for (int f = 0; f < 14; ++f) {
    const float t = (f + 0.5f) / 14;
    const float size = std::sin(kPi * t);  // grows, then fades
    const float spin = t * kPi / 3;
    const float cx = 40.f * f + 20, cy = 20;
    c.PaintArea(40 * f, 0, 40 * f + 40, 40, [&](float x, float y) {
      const float dx = x - cx, dy = y - cy;
      const float rx = dx * std::cos(spin) + dy * std::sin(spin);
      const float ry = -dx * std::sin(spin) + dy * std::cos(spin);
      const float len = 4 + 14 * size;
      const float rays = std::exp(-std::fabs(rx) * 1.4f) * Clamp01(1 - std::fabs(ry) / len) +
                         std::exp(-std::fabs(ry) * 1.4f) * Clamp01(1 - std::fabs(rx) / len);
      const float diag = std::exp(-std::fabs(rx - ry) * 1.6f) * Clamp01(1 - std::fabs(rx + ry) / (len * 0.9f)) +
                         std::exp(-std::fabs(rx + ry) * 1.6f) * Clamp01(1 - std::fabs(rx - ry) / (len * 0.9f));
      const float core = std::exp(-(dx * dx + dy * dy) / (2 + 10 * size));
      const float v = Clamp01((rays * 0.9f + diag * 0.35f + core) * (0.3f + 0.7f * size));
      return Mix(Rgb8(255, 220, 120, v), Rgba{1, 1, 1, v}, core);
    });
  }
  return c;
}

Canvas MakeWhirlpool() {
  Canvas c(256 * 9, 256);
  for (int f = 0; f < 9; ++f) {
    // Three spiral arms; one frame turns them by a ninth of a third of a turn, so frame 8 leads
    // back into frame 0.
    const float turn = 2 * kPi / 3 * f / 9;
    c.PaintArea(256 * f, 0, 256 * f + 256, 256, [&](float gx, float y) {
      const float dx = gx - 256 * f - 128, dy = y - 128;
      const float r = std::hypot(dx, dy) / 128;
      if (r >= 1) return Rgba{0, 0, 0, 0};
      const float a = std::atan2(dy, dx);
      const float arms = 0.5f + 0.5f * std::cos(3 * (a + turn) + 9 * std::log(r + 0.05f));
      const float fade = SmoothStep(1.0f, 0.55f, r) * SmoothStep(0.02f, 0.25f, r);
      const float mist = FractalNoise(dx / 30 + f, dy / 30, 31, 3);
      const float v = Clamp01((std::pow(arms, 3.f) * 0.9f + mist * 0.25f) * fade);
      const Rgba col = Mix(Rgb8(60, 40, 200), Rgb8(200, 160, 255), Clamp01(arms * (1 - r)));
      return WithAlpha(col, v);
    });
  }
  return c;
}

Canvas MakeWhirlpoolMask() {
  Canvas c(256, 256);
  c.Paint([](float x, float y) {
    const float r = std::hypot(x - 128, y - 128);
    const float core = SmoothStep(74, 30, r);
    const float rim = std::exp(-std::pow((r - 50) / 9, 2.f)) * 0.35f;
    const Rgba dark{0.02f, 0.0f, 0.06f, core};
    if (rim > core) return Rgb8(150, 90, 255, rim * (1 - core));
    return dark;
  }, 2);
  return c;
}

Canvas MakeSparkLine() {
  Canvas c(128, 16);
  c.Paint([](float x, float y) {
    const float n = FractalNoise(x / 8, 0.5f, 41, 3, 16);
    const float spark = FractalNoise(x / 3, y / 3, 43, 2, 43);
    const float offset = (n - 0.5f) * 5;
    const float d = std::fabs(y - 8 - offset * 0.4f);
    const float line = std::exp(-d * d / 1.2f);
    const float glow = std::exp(-d * d / 14) * 0.6f;
    const float sparks = spark > 0.72f ? (spark - 0.72f) * 3 * std::exp(-std::fabs(y - 8) / 5) : 0;
    const float v = Clamp01(line + glow * (0.6f + 0.6f * n) + sparks);
    return Mix(Rgb8(80, 160, 255, v), Rgba{1, 1, 1, v}, line);
  }, 2);
  return c;
}

namespace {

// A chunky arrow shape with an outline, gradient fill and gloss.
void DrawArrowShape(Canvas& c, const std::vector<float>& xy, const Rgba& top, const Rgba& bottom, float height) {
  Canvas shadow(c.Width(), c.Height());
  shadow.FillShape([&](float x, float y) { return SdPolygon(x, y, xy) - 1.5f; }, Rgba{0, 0, 0, 0.55f});
  shadow.Blur(1.5f);
  c.Draw(shadow, 1, 2);
  c.FillShape([&](float x, float y) { return SdPolygon(x, y, xy) - 1.5f; }, Rgb8(60, 20, 0));
  c.FillShape([&](float x, float y) { return SdPolygon(x, y, xy); },
              [&](float, float y) { return Mix(top, bottom, Clamp01(y / height)); });
  c.Paint([&](float x, float y) {
    const float d = SdPolygon(x, y, xy);
    if (d > 0) return Rgba{0, 0, 0, 0};
    return Rgba{1, 1, 1, Coverage(d) * 0.45f * (1 - Clamp01((y - 2) / (height * 0.45f)))};
  });
}

}  // namespace

Canvas MakeHintArrow() {
  Canvas c(59, 44);
  const std::vector<float> arrow = {19, 3, 40, 3, 40, 20, 53, 20, 29.5f, 41, 6, 20, 19, 20};
  DrawArrowShape(c, arrow, Rgb8(255, 250, 180), Rgb8(255, 150, 0), 42);
  return c;
}

Canvas MakeSwapHint() {
  Canvas c(96, 24);
  // A dark pill under the two gems with a double arrow in it.
  c.FillShape([](float x, float y) { return SdRoundRect(x, y, 1, 1, 94, 22, 11); }, Rgba{0.05f, 0.02f, 0.12f, 0.7f});
  c.Paint([](float x, float y) {
    const float d = std::fabs(SdRoundRect(x, y, 1, 1, 94, 22, 11)) - 0.6f;
    return Rgb8(255, 220, 120, Coverage(d) * 0.9f);
  });
  const std::vector<float> arrow = {8, 12, 20, 4, 20, 9, 76, 9, 76, 4, 88, 12, 76, 20, 76, 15, 20, 15, 20, 20};
  DrawArrowShape(c, arrow, Rgb8(255, 250, 200), Rgb8(255, 160, 20), 22);
  return c;
}

}  // namespace winqor_assets
