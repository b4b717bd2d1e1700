#include "framework/widgets/cursor_widget.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace Vexa {

void CursorWidget::Draw(Graphics* g) {
  if (picture_) g->DrawImage(picture_, 0, 0);
}

void CursorWidget::SetPicture(Image* picture) {
  picture_ = picture;
  if (picture_) Resize(x_, y_, picture_->GetWidth(), picture_->GetHeight());
}

Point CursorWidget::GetHotspot() const {
  return picture_ ? Point(picture_->GetWidth() / 2, picture_->GetHeight() / 2) : Point();
}

}  // namespace Vexa
