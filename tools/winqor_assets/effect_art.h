#pragma once
// The board's effects: the selection frame, hint sparkles, the whirlpool and its mask, the spark
// line of the level change and the beginner hint's pictures.
#include "tools/winqor_assets/canvas.h"

namespace winqor_assets {

Canvas MakeSelectionFrames();  // 6 frames of 52 x 52
Canvas MakeSparkles();         // 14 frames of 40 x 40, drawn additively
Canvas MakeWhirlpool();        // 9 frames of 256 x 256, drawn additively
Canvas MakeWhirlpoolMask();    // 256 x 256, dark core drawn over the gems
Canvas MakeSparkLine();        // 128 x 16, repeats across, drawn additively
Canvas MakeSwapHint();         // the double arrow under the beginner move's two gems
Canvas MakeHintArrow();        // the bobbing arrow above the gem to click

}  // namespace winqor_assets
