#include "framework/controls/dialog_button.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

namespace Vexa {

DialogButton::DialogButton(Image* componentImage, int id, ButtonListener* listener)
    : ButtonWidget(id, listener), componentImage_(componentImage) {
  colors_[0] = Color(255, 255, 255);
  wantsFinger_ = true;
}

void DialogButton::Draw(Graphics* g) {
  EnsureFont(12, true);
  // A pressed button moves its whole face by one pixel.
  Graphics face(*g);
  if (LooksPressed()) face.Translate(1, 1);
  face.DrawNineGrid(Rect(0, 0, width_, height_), componentImage_);
  face.SetImageTinting(true);
  face.SetColor(colors_[0]);
  face.SetFont(font_.get());
  const Point label = LabelPosition();
  face.DrawString(label.x, label.y, label_);
  face.SetImageTinting(false);
}

}  // namespace Vexa
