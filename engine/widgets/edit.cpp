#include "engine/widgets/edit.h"

#include "engine/kernel/kernel.h"
#include "platform/clock.h"

namespace gp {

TGPEdit::TGPEdit(TGPStructure* owner, int classId) : TGPControls(owner, classId, "TGPEdit") {
  text_ = "Text";
}

const reflect::ClassInfo& TGPEdit::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPEdit>("TGPEdit", &TGPControls::StaticClass()).Build();
  return info;
}

void TGPEdit::Update() {
  const TPoint p = GetScreenPos();
  HoverTest(p.x, p.y, patternWidth_, patternHeight_);
  if (ClickPending()) {
    ConsumeClick();
    if (platform::TicksBetween(lastClick_, Now()) > kWidgetClickInterval) {
      lastClick_ = Now();
      if (editable_) {
        if (editing_) {
          kernel_->SetFocusedControl(nullptr);
          editing_ = false;
          if (OnGPExit) OnGPExit(this);
        } else if (enabled_) {
          kernel_->SetFocusedControl(this);
          editing_ = true;
          if (OnGPClick) OnGPClick(this);
        }
      }
    }
  }
  shown_ = text_;
  if (editing_ && editable_) {
    if (platform::TicksBetween(lastBlink_, Now()) > kCaretBlinkInterval) {
      lastBlink_ = Now();
      caretPhase_ = !caretPhase_;
    }
    if (!caretPhase_) shown_ += "|";
  }
}

void TGPEdit::Draw() {
  if (!visible_) return;
  Update();
  IWidgetGraphics* graphics = WidgetGraphics();
  if (graphics == nullptr) return;
  // The edit's own Left and Top, not its owner's position.
  TRect r{left_, top_, left_ + patternWidth_, top_ + patternHeight_};
  const TColor colour = editing_ ? font_.ColorFront : font_.ColorBackground;
  if (editing_) {
    graphics->DrawText(font_, shown_, r, colour, TTextAlign::kLeft, false);
    return;
  }
  // Centred both ways: one line's height decides the vertical place.
  const int lineHeight = font_.TextExtent(shown_).y;
  if (lineHeight > 0 && lineHeight < patternHeight_) {
    r.top += (patternHeight_ - lineHeight) / 2;
  }
  graphics->DrawText(font_, shown_, r, colour, TTextAlign::kCenter, true);
}

}  // namespace gp
