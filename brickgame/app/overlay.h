#pragma once
// Drawing the message box over the game's back buffer: its picture inside its shape, the button
// and message pictures, and plain frames where a picture is missing.
namespace gp {
class TGPDraw;
}

namespace glendrix {

class TDlg_GPMessage;

void DrawMessageBox(gp::TGPDraw& draw, const TDlg_GPMessage& box);

}  // namespace glendrix
