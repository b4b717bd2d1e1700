#include "framework/controls/hyperlink_widget.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

namespace Vexa {

HyperlinkWidget::HyperlinkWidget(int id, ButtonListener* listener) : ButtonWidget(id, listener) {
  wantsFinger_ = true;
}

void HyperlinkWidget::Draw(Graphics* g) {
  EnsureFont(10, false);
  const int textWidth = font_->MeasureWidth(label_);
  const int x = (width_ - textWidth) / 2;
  const int y = (font_->GetAscent() + height_) / 2 - 1;
  g->SetFont(font_.get());
  g->SetColor(over_ ? overColor_ : color_);
  g->DrawString(x, y, label_);
  if (underline_) g->FillRect(x, y + 3, textWidth, 1);
}

void HyperlinkWidget::HoverStart() {
  ButtonWidget::HoverStart();
  MarkDirtyWithOverlaps();
}

void HyperlinkWidget::HoverEnd() {
  ButtonWidget::HoverEnd();
  MarkDirtyWithOverlaps();
}

}  // namespace Vexa
