#include "tools/winqor_assets/widget_art.h"

#include <cmath>
#include <vector>

#include "tools/winqor_assets/art_helpers.h"

namespace winqor_assets {
namespace {

const Rgba kGoldLight = Rgb8(255, 236, 160);
const Rgba kGoldDark = Rgb8(120, 74, 12);

// A shape in white with a dark outline and a soft shadow, for the cursors.
void DrawCursorShape(Canvas& c, const std::function<float(float, float)>& sd, const Rgba& fill) {
  Canvas shadow(c.Width(), c.Height());
  shadow.FillShape([&](float x, float y) { return sd(x, y) - 1.2f; }, Rgba{0, 0, 0, 0.5f});
  shadow.Blur(1.2f);
  c.Draw(shadow, 1, 2);
  c.FillShape([&](float x, float y) { return sd(x, y) - 1.2f; }, Rgba{0, 0, 0, 1});
  c.FillShape(sd, [&](float x, float y) { return Mix(fill, Scaled(fill, 0.78f), Clamp01((x + y) / (c.Width() + c.Height()))); });
}

}  // namespace

// The body is opaque: dialogs open over other dialogs, whose text must not show through.
Canvas MakeDialogBox() {
  Canvas c(96, 96);
  const RectF inner{6, 6, 84, 84};
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, inner.x, inner.y, inner.w, inner.h, 12); },
              Rgba{0.06f, 0.04f, 0.2f, 1});
  // A lighter band just inside the border, even along every edge so that the cells tile.
  c.Paint([&](float x, float y) {
    const float d = SdRoundRect(x, y, inner.x, inner.y, inner.w, inner.h, 12);
    if (d > 0) return Rgba{0, 0, 0, 0};
    return Rgb8(120, 100, 230, Clamp01(1 + d / 6) * 0.35f * Coverage(d));
  });
  DrawMetalRing(c, inner, 12, 4, kGoldLight, kGoldDark);
  return c;
}

Canvas MakeDialogButton() {
  Canvas c(48, 36);
  const RectF r{1, 1, 46, 34};
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, r.x, r.y, r.w, r.h, 9); }, Rgb8(10, 6, 30));
  const RectF in{2, 2, 44, 32};
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, in.x, in.y, in.w, in.h, 8); },
              [&](float, float y) { return Mix(Rgb8(110, 96, 240), Rgb8(40, 26, 130), Clamp01((y - 2) / 32)); });
  c.Paint([&](float x, float y) {
    const float d = std::fabs(SdRoundRect(x, y, in.x, in.y, in.w, in.h, 8) + 0.6f) - 0.5f;
    return WithAlpha(Mix(kGoldLight, kGoldDark, Clamp01(y / 36)), Coverage(d) * 0.9f);
  });
  DrawGloss(c, in, 8, 0.3f);
  return c;
}

Canvas MakeWaitStrip() {
  Canvas c(32, 16);
  c.Paint([](float x, float y) {
    const float s = std::fmod(x + y + 32, 16.f) / 16;
    const float band = SmoothStep(0.45f, 0.55f, s) - SmoothStep(0.95f, 1.0f, s);
    const Rgba a = Mix(Rgb8(60, 120, 255), Rgb8(20, 40, 140), y / 16);
    const Rgba b = Mix(Rgb8(210, 230, 255), Rgb8(140, 170, 240), y / 16);
    return Mix(a, b, band);
  }, 3);
  return c;
}

Canvas MakeSliderTrack() {
  Canvas c(48, 14);
  // One groove across the three cells; the middle cell is the same at every x.
  const RectF r{1, 2, 46, 10};
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, r.x, r.y + 1, r.w, r.h, 5); }, Rgba{1, 1, 1, 0.25f});
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, r.x, r.y, r.w, r.h, 5); }, Rgb8(6, 4, 20));
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 4); },
              [&](float, float y) { return Mix(Rgb8(10, 10, 40), Rgb8(60, 60, 140), Clamp01((y - 3) / 8)); });
  return c;
}

Canvas MakeSliderThumb() {
  Canvas c(24, 30);
  const RectF r{2, 1, 20, 27};
  DrawPlate(c, r, 7, Rgb8(255, 240, 170), Rgb8(206, 130, 20), Rgb8(60, 30, 0));
  DrawGloss(c, r, 7, 0.45f);
  for (int i = 0; i < 3; ++i) {
    const float ly = 10.5f + 4 * i;
    c.Paint([&](float x, float y) {
      const float d = std::fabs(y - ly) - 0.5f;
      return (x > 7 && x < 17) ? Rgba{0.35f, 0.18f, 0, Coverage(d) * 0.7f} : Rgba{0, 0, 0, 0};
    });
  }
  return c;
}

Canvas MakeCheckbox() {
  Canvas c(62, 32);
  for (int i = 0; i < 2; ++i) {
    const float ox = 31.f * i;
    const RectF box{ox + 3, 3, 25, 25};
    DrawSlot(c, box, 6, Rgb8(30, 30, 80));
    c.Paint([&](float x, float y) {
      const float d = std::fabs(SdRoundRect(x, y, box.x - 1, box.y - 1, box.w + 2, box.h + 2, 7)) - 0.8f;
      return WithAlpha(kGoldLight, Coverage(d) * 0.85f);
    });
    if (i == 0) {
      // The tick, green with a dark edge.
      const std::vector<float> tick = {ox + 7, 15, ox + 12, 12, ox + 15, 17, ox + 25, 4, ox + 30, 8, ox + 15, 27};
      Canvas shadow(62, 32);
      shadow.FillShape([&](float x, float y) { return SdPolygon(x, y, tick) - 1; }, Rgba{0, 0, 0, 0.6f});
      shadow.Blur(1);
      c.Draw(shadow, 1, 1);
      c.FillShape([&](float x, float y) { return SdPolygon(x, y, tick) - 1; }, Rgb8(0, 50, 10));
      c.FillShape([&](float x, float y) { return SdPolygon(x, y, tick); },
                  [](float, float y) { return Mix(Rgb8(170, 255, 140), Rgb8(20, 170, 40), Clamp01(y / 28)); });
    }
  }
  return c;
}

Canvas MakeEditBox() {
  Canvas c(96, 32);
  const RectF r{1, 1, 94, 30};
  c.FillShape([&](float x, float y) { return SdRoundRect(x, y, r.x, r.y, r.w, r.h, 8); }, Rgba{0, 0, 0, 0.55f});
  c.Paint([&](float x, float y) {
    const float d = std::fabs(SdRoundRect(x, y, r.x + 0.5f, r.y + 0.5f, r.w - 1, r.h - 1, 8)) - 0.7f;
    return WithAlpha(Mix(kGoldLight, kGoldDark, Clamp01(y / 32)), Coverage(d));
  }, 2);
  DrawInnerShadow(c, {2, 2, 92, 28}, 7, 4, 0.7f);
  return c;
}

Canvas MakeArrowCursor() {
  Canvas c(48, 48);
  // The tip at the centre (24, 24).
  const std::vector<float> arrow = {24, 24, 24, 42, 28.5f, 37.5f, 32, 45, 35, 43.5f, 31.5f, 36.5f, 37.5f, 36};
  DrawCursorShape(c, [&](float x, float y) { return SdPolygon(x, y, arrow); }, Rgba{1, 1, 1, 1});
  return c;
}

Canvas MakeFingerCursor() {
  Canvas c(48, 48);
  // The fingertip at the centre.
  auto hand = [](float x, float y) {
    float d = SdRoundRect(x, y, 21.5f, 23, 5, 14, 2.5f);                // index finger
    d = std::min(d, SdRoundRect(x, y, 26, 29, 4.5f, 9, 2.2f));          // middle finger
    d = std::min(d, SdRoundRect(x, y, 30, 30.5f, 4.5f, 8, 2.2f));       // ring finger
    d = std::min(d, SdRoundRect(x, y, 34, 32, 4, 7, 2));                // little finger
    d = std::min(d, SdRoundRect(x, y, 21.5f, 33, 16.5f, 12, 4));        // palm
    d = std::min(d, SdRoundRect(x, y, 16, 31, 7, 5, 2.5f));             // thumb
    return d;
  };
  DrawCursorShape(c, hand, Rgba{1, 1, 1, 1});
  return c;
}

Canvas MakeDragCursor() {
  Canvas c(40, 40);
  // A closed hand holding on, centred.
  auto fist = [](float x, float y) {
    float d = SdRoundRect(x, y, 11, 15, 19, 15, 5);
    for (int i = 0; i < 4; ++i) d = std::min(d, SdRoundRect(x, y, 11.5f + 4.6f * i, 11, 4.4f, 8, 2.2f));
    d = std::min(d, SdRoundRect(x, y, 7, 17, 7, 6, 3));
    return d;
  };
  DrawCursorShape(c, fist, Rgba{1, 1, 1, 1});
  return c;
}

Canvas MakeTextCursor() {
  Canvas c(16, 28);
  auto beam = [](float x, float y) {
    float d = SdRoundRect(x, y, 7, 4, 2, 20, 0.5f);
    d = std::min(d, SdRoundRect(x, y, 4, 3, 8, 2, 0.5f));
    d = std::min(d, SdRoundRect(x, y, 4, 23, 8, 2, 0.5f));
    return d;
  };
  DrawCursorShape(c, beam, Rgba{1, 1, 1, 1});
  return c;
}

}  // namespace winqor_assets
