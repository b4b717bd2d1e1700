#include "engine/widgets/label.h"

#include "engine/util/constants.h"
#include "engine/widgets/font_properties.h"

namespace gp {
namespace {
TGPFont& LabelFont(reflect::Reflected& w) { return static_cast<TGPLabel&>(w).Font(); }
}  // namespace

TGPLabel::TGPLabel(TGPStructure* owner, int classId) : TGPBaseInterface(owner, classId) {
  TGPStructure* namedIn = AddingOwner();
  SetName(NewWidgetName("TGPLabel", namedIn));
  shown_ = false;
  inherited_ = 1;
  drawCounter_ = 0;
  AddWidget(namedIn, this);
  twinkleStep_ = 0;
  font_.SetCharSet(static_cast<uint8_t>(GameCharset()));
}

const reflect::ClassInfo& TGPLabel::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPLabel>("TGPLabel", &TGPBaseInterface::StaticClass())
          .Enum("Alignment", &TGPLabel::alignment_, AlignmentNames())
          .Text("Text", [](const TGPLabel& l) { return l.text_; }, [](TGPLabel& l, const std::string& v) { l.SetText(v); })
          .Object("Font", [](TGPLabel& l) -> reflect::Reflected* { return &l.font_; })
          .Field("PaintAlways", &TGPLabel::paintAlways_)
          .Field("Twinkle", &TGPLabel::twinkle_)
          .Property(FontNameProperty(LabelFont))
          .Property(FontSizeProperty(LabelFont))
          .Property(FontCopiesProperty(LabelFont))
          .Property(FontCopiesDirectionProperty(LabelFont))
          .Property(FontRealProperty("FontDX", LabelFont, &TGPFont::DX))
          .Property(FontRealProperty("FontDY", LabelFont, &TGPFont::DY))
          .Property(FontRealProperty("FontRotated", LabelFont, &TGPFont::Rotated))
          .Property(FontColorProperty("FontColorFront", LabelFont, &TGPFont::ColorFront))
          .Property(FontColorProperty("FontColorBackground", LabelFont, &TGPFont::ColorBackground))
          .Property(FontRealProperty("FontDirection", LabelFont, &TGPFont::Direction))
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

void TGPLabel::RenderText() {
  if (!font_.Name().empty() && !text_.empty()) RenderFontText(font_, text_, alignment_);
}

}  // namespace gp
