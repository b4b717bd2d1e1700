#pragma once
// Pictures of the dialogs and controls, and the four mouse cursors.
#include "tools/winqor_assets/canvas.h"

namespace winqor_assets {

Canvas MakeDialogBox();     // 3 x 3 cells of 32 x 32
Canvas MakeDialogButton();  // 3 x 3 cells of 16 x 12
Canvas MakeWaitStrip();     // 32 x 16, repeats across
Canvas MakeSliderTrack();   // left end, middle, right end: 3 cells of 16 x 14
Canvas MakeSliderThumb();   // 24 x 30
Canvas MakeCheckbox();      // ticked (0, 0, 31, 32), not ticked (31, 0, 31, 32)
Canvas MakeEditBox();       // left end, middle, right end: 3 pieces of 32 x 32

// Cursor pictures; each one's hot spot is its centre.
Canvas MakeArrowCursor();
Canvas MakeFingerCursor();
Canvas MakeDragCursor();
Canvas MakeTextCursor();

}  // namespace winqor_assets
