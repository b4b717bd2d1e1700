#include "framework/controls/button_widget.h"

#include "framework/fonts/sys_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace Vexa {
namespace {

const Color kFace(212, 212, 212);
const Color kShade(132, 132, 132);

}  // namespace

ButtonWidget::ButtonWidget(int id, ButtonListener* listener) : id_(id), listener_(listener) {
  colors_.emplace_back(0, 0, 0);
}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::SetDisabled(bool disabled) {
  Widget::SetDisabled(disabled);
  if (disabledImage_) MarkDirty();
}

void ButtonWidget::EnsureFont(int pointSize, bool bold) {
  if (!font_) font_ = std::make_unique<SysFont>(OwningApp(), "SansSerif", pointSize, bold);
}

Point ButtonWidget::LabelPosition() const {
  if (!font_) return Point();
  const int ascent = font_->GetAscent();
  return Point((width_ - font_->MeasureWidth(label_)) / 2, (height_ + ascent - ascent / 6 - 1) / 2);
}

void ButtonWidget::Draw(Graphics* g) {
  if (drawNothing_) return;
  if (!font_ && !label_.empty()) EnsureFont(10, false);
  const bool pressed = LooksPressed() != inverted_;
  const Point label = LabelPosition();
  g->SetFont(font_.get());

  if (!normalImage_ && !downImage_) {
    DrawBevel(g, pressed, label);
    return;
  }
  if (pressed) {
    if (downImage_) g->DrawImage(downImage_, 0, 0);
    else g->DrawImage(normalImage_, 1, 1);
  } else if (disabled_ && disabledImage_) {
    g->DrawImage(disabledImage_, 0, 0);
  } else if ((over_ || down_) && overImage_) {
    g->DrawImage(overImage_, 0, 0);
  } else if (normalImage_) {
    g->DrawImage(normalImage_, 0, 0);
  }
  if (font_) {
    g->SetColor(colors_[0]);
    g->DrawString(label.x + (pressed ? 1 : 0), label.y + (pressed ? 1 : 0), label_);
  }
}

void ButtonWidget::DrawBevel(Graphics* g, bool pressed, const Point& label) {
  const int w = width_;
  const int h = height_;
  g->SetColor(kFace);
  g->FillRect(0, 0, w, h);
  // The light edge is top-left on a raised button and bottom-right on a pressed one.
  const Color& topLeft = pressed ? Color::Black : Color::White;
  const Color& bottomRight = pressed ? Color::White : Color::Black;
  g->SetColor(topLeft);
  g->FillRect(0, 0, w - 1, 1);
  g->FillRect(0, 0, 1, h - 1);
  g->SetColor(bottomRight);
  g->FillRect(0, h - 1, w, 1);
  g->FillRect(w - 1, 0, 1, h);
  g->SetColor(kShade);
  if (pressed) {
    g->FillRect(1, 1, w - 3, 1);
    g->FillRect(1, 1, 1, h - 3);
  } else {
    g->FillRect(1, h - 2, w - 2, 1);
    g->FillRect(w - 2, 1, 1, h - 2);
  }
  if (font_) {
    g->SetColor(Color::Black);
    g->DrawString(label.x + (pressed ? 1 : 0), label.y + (pressed ? 1 : 0), label_);
  }
}

void ButtonWidget::Update() {
  // A held button reports every step instead of counting it.
  if (down_ && over_ && !disabled_ && listener_) listener_->ButtonHeld(id_);
}

void ButtonWidget::HoverStart() {
  Widget::HoverStart();
  if (down_ || overImage_) MarkDirtyWithOverlaps();
}

void ButtonWidget::HoverEnd() {
  Widget::HoverEnd();
  if (down_ || overImage_) MarkDirtyWithOverlaps();
}

void ButtonWidget::MouseDown(int x, int y, int clicks) {
  Widget::MouseDown(x, y, clicks);
  if (!disabled_ && listener_) listener_->ButtonPushed(id_);
  MarkDirtyWithOverlaps();
}

void ButtonWidget::MouseUp(int x, int y) {
  Widget::MouseUp(x, y);
  if (over_ && !disabled_ && listener_) listener_->ButtonClicked(id_);
  MarkDirtyWithOverlaps();
}

void ButtonWidget::SetFont(const Font* font) {
  font_ = font ? font->Duplicate() : nullptr;
}

bool ButtonWidget::LooksPressed() const { return down_ && over_ && !disabled_; }

}  // namespace Vexa
