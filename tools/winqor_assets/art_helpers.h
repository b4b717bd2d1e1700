#pragma once
// Shared pieces of the interface pictures: rounded plates with a bevel, inset slots and rings.
#include "tools/winqor_assets/canvas.h"

namespace winqor_assets {

struct RectF {
  float x, y, w, h;
};

// A raised rounded plate: vertical gradient, a light upper bevel, a dark lower edge and an outline.
void DrawPlate(Canvas& canvas, const RectF& r, float radius, const Rgba& top, const Rgba& bottom,
               const Rgba& outline, bool pressed = false);
// A sunken rounded slot: dark fill with an inner shadow along its upper edge and a light lower lip.
void DrawSlot(Canvas& canvas, const RectF& r, float radius, const Rgba& fill);
// A metallic ring of `width` pixels just outside the rounded rectangle `r`, lit from the upper left.
void DrawMetalRing(Canvas& canvas, const RectF& r, float radius, float width, const Rgba& light,
                   const Rgba& dark);
// A soft shadow inside the rounded rectangle along its edges (for openings in a frame).
void DrawInnerShadow(Canvas& canvas, const RectF& r, float radius, float depth, float strength);
// A glossy highlight over the upper part of a rounded rectangle.
void DrawGloss(Canvas& canvas, const RectF& r, float radius, float strength);

}  // namespace winqor_assets
