#include "tools/winqor_assets/art_helpers.h"

#include <algorithm>
#include <cmath>

namespace winqor_assets {

namespace {
float Sd(const RectF& r, float radius, float x, float y) { return SdRoundRect(x, y, r.x, r.y, r.w, r.h, radius); }
}  // namespace

void DrawPlate(Canvas& canvas, const RectF& r, float radius, const Rgba& top, const Rgba& bottom,
               const Rgba& outline, bool pressed) {
  canvas.FillShape([&](float x, float y) { return Sd(r, radius, x, y); }, outline);
  const RectF in{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
  const Rgba t = pressed ? Scaled(bottom, 0.8f) : top;
  const Rgba b = pressed ? Scaled(top, 0.75f) : bottom;
  canvas.FillShape([&](float x, float y) { return Sd(in, radius - 1, x, y); },
                   [&](float, float y) { return Mix(t, b, Clamp01((y - in.y) / in.h)); });
  // Bevel: light along the upper inside edge, shade along the lower one (swapped when pressed).
  canvas.Paint([&](float x, float y) {
    const float d = Sd(in, radius - 1, x, y);
    if (d > 0 || d < -2.5f) return Rgba{0, 0, 0, 0};
    const float band = Coverage(d) * (1 - Clamp01(-d / 2.5f));
    const float upper = 1 - Clamp01((y - in.y) / (in.h * 0.6f));
    const float lower = Clamp01((y - in.y - in.h * 0.4f) / (in.h * 0.6f));
    const float light = pressed ? lower : upper;
    const float dark = pressed ? upper : lower;
    if (light >= dark) return Rgba{1, 1, 1, band * light * 0.55f};
    return Rgba{0, 0, 0, band * dark * 0.45f};
  });
}

void DrawSlot(Canvas& canvas, const RectF& r, float radius, const Rgba& fill) {
  // The light lip below, then the dark body, then the shadow inside.
  canvas.FillShape([&](float x, float y) { return Sd({r.x, r.y + 1, r.w, r.h}, radius, x, y); },
                   Rgba{1, 1, 1, 0.22f});
  canvas.FillShape([&](float x, float y) { return Sd(r, radius, x, y); }, Rgba{0, 0, 0, 0.9f});
  const RectF in{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
  canvas.FillShape([&](float x, float y) { return Sd(in, radius - 1, x, y); },
                   [&](float, float y) { return Mix(Scaled(fill, 0.6f), fill, Clamp01((y - in.y) / in.h)); });
  DrawInnerShadow(canvas, in, radius - 1, 5, 0.6f);
}

void DrawMetalRing(Canvas& canvas, const RectF& r, float radius, float width, const Rgba& light, const Rgba& dark) {
  const RectF outer{r.x - width, r.y - width, r.w + 2 * width, r.h + 2 * width};
  canvas.Paint(
      [&](float x, float y) {
        const float dOuter = Sd(outer, radius + width, x, y);
        const float dInner = Sd(r, radius, x, y);
        const float cover = Coverage(dOuter) * (1 - Coverage(dInner));
        if (cover <= 0) return Rgba{0, 0, 0, 0};
        // Lit from the upper left on the outer slope, the other way round on the inner slope.
        const float across = Clamp01(-dOuter / width);  // 0 outside edge .. 1 inner edge
        const float diagonal = Clamp01(((x - outer.x) / outer.w + (y - outer.y) / outer.h) / 2);
        float lit = across < 0.5f ? 1 - diagonal : diagonal;
        lit = 0.25f + 0.75f * lit;
        const float ridge = 1 - std::fabs(across - 0.5f) * 2;
        Rgba c = Mix(dark, light, Clamp01(lit * (0.6f + 0.5f * ridge)));
        c.a = cover;
        return c;
      },
      2);
  // Dark outlines at both edges keep the ring crisp.
  canvas.Paint([&](float x, float y) {
    const float a = std::max(Coverage(std::fabs(Sd(outer, radius + width, x, y)) - 0.5f),
                             Coverage(std::fabs(Sd(r, radius, x, y)) - 0.5f));
    return Rgba{0, 0, 0, a * 0.7f};
  });
}

void DrawInnerShadow(Canvas& canvas, const RectF& r, float radius, float depth, float strength) {
  canvas.Paint([&](float x, float y) {
    const float d = Sd(r, radius, x, y);
    if (d > 0) return Rgba{0, 0, 0, 0};
    const float k = 1 - Clamp01(-d / depth);
    // Deeper along the top, where the light from above cannot reach.
    const float top = 1 - Clamp01((y - r.y) / std::max(1.f, r.h));
    return Rgba{0, 0, 0, Coverage(d) * k * k * strength * (0.6f + 0.4f * top)};
  });
}

void DrawGloss(Canvas& canvas, const RectF& r, float radius, float strength) {
  const RectF g{r.x + 2, r.y + 1.5f, r.w - 4, r.h * 0.48f};
  canvas.FillShape([&](float x, float y) { return Sd(g, std::min(radius, g.h / 2), x, y); },
                   [&](float, float y) { return Rgba{1, 1, 1, strength * (1 - Clamp01((y - g.y) / g.h)) * 0.9f + 0.05f}; });
}

}  // namespace winqor_assets
