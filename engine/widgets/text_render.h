#pragma once
// The multi-copy text effect of the engine's text widgets: Copies copies of the text, coloured
// in steps from the font's front colour towards its background colour and, for aligned widgets,
// each moved further by (DX, DY).
#include <string>

#include "engine/draw/font.h"
#include "engine/widgets/interface_widget.h"

namespace gp {

// Draws the copies into `surface` (cleared first) of width x height. A font with DSize scales
// the size of copy a to round(((a - 1) x DSize + 1) x its size), always from the size it had
// before, which it gets back afterwards.
void RenderTextCopies(IWidgetSurface& surface, TGPFont& font, const std::string& text, int width, int height,
                      TGPAlignment alignment);

}  // namespace gp
