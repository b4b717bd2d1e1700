#pragma once
// The seven faceted gems: each colour has its own cut, shaded per facet with a fixed light from the
// upper left, with a soft shadow, turning frames and hover-glow frames.
#include "tools/winqor_assets/canvas.h"

namespace winqor_assets {

constexpr int kGemColours = 7;
constexpr int kGemFrames = 15;

// One gem on a transparent square picture of `size` pixels (49 on the board). `turn` is the
// turning frame 0..14; `glowFrame` is -1 for the plain gem, else the glow frame 0..14.
Canvas RenderGem(int colour, int turn, int glowFrame, int size = 49);

// The gem sheet: for colour c a 104-pixel band at y = 104 c, turning frames in the upper row and
// glow frames in the lower one, 52 pixels apart from x = 2.
Canvas MakeGemSheet();

}  // namespace winqor_assets
