#include "framework/controls/checkbox.h"

#include "framework/graphics/graphics.h"

namespace Vexa {

Checkbox::Checkbox(Image* clearImage, Image* tickedImage, int id, CheckboxListener* listener)
    : id_(id), listener_(listener), clearImage_(clearImage), tickedImage_(tickedImage) {
  wantsFinger_ = true;
}

void Checkbox::Draw(Graphics* g) {
  if (Image* image = checked_ ? tickedImage_ : clearImage_) g->DrawImage(image, 0, 0);
}

void Checkbox::MouseDown(int x, int y, int clicks) {
  Widget::MouseDown(x, y, clicks);
  checked_ = !checked_;
  if (listener_) listener_->CheckboxToggled(id_, checked_);
  MarkDirty();
}

void Checkbox::SetChecked(bool checked) {
  checked_ = checked;
  if (listener_) listener_->CheckboxToggled(id_, checked_);
  MarkDirty();
}

}  // namespace Vexa
