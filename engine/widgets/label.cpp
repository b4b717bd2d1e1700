#include "engine/widgets/label.h"

namespace gp {

TGPLabel::TGPLabel(TGPStructure* owner, int classId) : TGPBaseInterface(owner, classId) {
  TGPStructure* namedIn = AddingOwner();
  SetName(NewWidgetName("TGPLabel", namedIn));
  shown_ = false;
  inherited_ = 1;
  drawCounter_ = 0;
  AddWidget(namedIn, this);
  twinkleStep_ = 0;
}

const reflect::ClassInfo& TGPLabel::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPLabel>("TGPLabel", &TGPBaseInterface::StaticClass())
          .Enum("Alignment", &TGPLabel::alignment_, AlignmentNames())
          .Text("Text", [](const TGPLabel& l) { return l.text_; }, [](TGPLabel& l, const std::string& v) { l.SetText(v); })
          .Field("PaintAlways", &TGPLabel::paintAlways_)
          .Field("Twinkle", &TGPLabel::twinkle_)
          .Build();
  return info;
}

void TGPLabel::SetText(const std::string& text) {
  text_ = text;
  rerender_ = true;
}

bool TGPLabel::DrawsThisCall() {
  if (!paintAlways_ && dynamic_cast<TGPBaseInterface*>(ownerWidget_) != nullptr) {
    return drawCounter_++ == 2;
  }
  if (paintAlways_ && twinkle_ > 0) {
    if (twinkleCounter_ >= twinkle_) {
      twinkleStep_ = -2;
      twinkleCounter_ = static_cast<int16_t>(twinkle_);
    }
    if (twinkleCounter_ <= 0) {
      twinkleStep_ = 1;
      twinkleCounter_ = 0;
    }
    twinkleCounter_ = static_cast<int16_t>(twinkleCounter_ + twinkleStep_);
    if (twinkleStep_ < 0) return false;
  }
  return true;
}

void TGPLabel::Draw() {
  if (!visible_ || !DrawsThisCall()) return;
  int x = left_, y = top_;
  if (ownerWidget_ != nullptr) {
    x += ownerWidget_->Left();
    y += ownerWidget_->Top();
  }
  if (rerender_) RenderText();
  if (textSurface_) textSurface_->DrawTo(x, y, TRect{0, 0, patternWidth_, patternHeight_});
}

void TGPLabel::RenderText() {}

}  // namespace gp
