#include "engine/widgets/edit.h"

#include "engine/kernel/kernel.h"
#include "platform/clock.h"

namespace gp {

TGPEdit::TGPEdit(TGPStructure* owner, int classId) : TGPControls(owner, classId, "TGPEdit") {}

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
}

}  // namespace gp
