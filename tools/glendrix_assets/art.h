#pragma once
// Drawing helpers of the brick game's pictures: every picture is drawn on a floating-point canvas
// and stored as a 24-bit BMP whose transparent parts hold the colour key, pure black.
#include <string>
#include <vector>

#include "engine/data/bitmap.h"
#include "tools/winqor_assets/art_helpers.h"
#include "tools/winqor_assets/canvas.h"
#include "tools/winqor_assets/text.h"

namespace glendrix_assets {

using winqor_assets::Canvas;
using winqor_assets::RectF;
using winqor_assets::Rgba;
using winqor_assets::Rgb8;

// The colour key of every sheet: pixels this colour are not drawn.
inline constexpr uint32_t kColourKey = 0x000000;

// The canvas over black, as 0x00RRGGBB pixels. When keyed, pixels less than half covered become
// the colour key; any other pixel that comes out pure black is lifted to 0x010101 so that it
// stays visible under the colour key.
gp::Picture ToPicture(const Canvas& canvas, bool keyed = true);
// A row of equal frames side by side.
Canvas Row(const std::vector<Canvas>& frames);
// Frames in a grid of `columns`, filled row by row.
Canvas Grid(const std::vector<Canvas>& frames, int columns);

// The fonts the pictures use (DejaVu Sans through fontconfig); they throw when it is missing.
winqor_assets::FontFace& BoldFace();
winqor_assets::FontFace& PlainFace();

// Text centred on (cx, baseline) in a plain colour with a dark outline.
void Label(Canvas& canvas, float cx, int baseline, const std::string& text, int size, const Rgba& colour,
           bool bold = true);
// Left-aligned text with its pen at (x, baseline).
void LabelLeft(Canvas& canvas, float x, int baseline, const std::string& text, int size, const Rgba& colour,
               bool bold = false);

// A framed panel: dark glassy body, a metallic rim and an optional title bar.
void DrawPanel(Canvas& canvas, const RectF& r, const Rgba& tint, const std::string& title = {});
// A starry night background over the whole canvas, seeded.
void DrawSpace(Canvas& canvas, unsigned seed, const Rgba& top, const Rgba& bottom);

}  // namespace glendrix_assets
