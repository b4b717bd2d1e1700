#include "engine/widgets/text.h"

#include "engine/kernel/kernel.h"
#include "engine/util/constants.h"
#include "engine/util/format.h"

namespace gp {

TGPText::TGPText(TGPStructure* owner, int classId) : TGPGameInterface(owner, classId) {
  font_.SetCharSet(static_cast<uint8_t>(GameCharset()));
  font_.SetSize(12);
  SetPatternWidth(100);
  SetPatternHeight(40);
}

const reflect::ClassInfo& TGPText::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPText>("TGPText", &TGPGameInterface::StaticClass())
          .Object("Font", [](TGPText& t) -> reflect::Reflected* { return &t.font_; })
          .Enum("Alignment", &TGPText::alignment_, AlignmentNames())
          .Build();
  return info;
}

void TGPText::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  rerender_ = true;
}

void TGPText::RenderText() { RenderFontText(font_, text_, alignment_); }

void TGPText::Draw() {
  if (!shown_ || font_.Name().empty() || text_.empty()) return;
  if (rerender_) RenderText();
  if (!textSurface_) return;
  const TPoint p = GetScreenPos();
  textSurface_->DrawTo(p.x, p.y, TRect{0, 0, patternWidth_, patternHeight_});
}

TGPDataText::TGPDataText(TGPStructure* owner, TGPField*& variable, TGPFieldType kind, int classId)
    : TGPText(owner, classId) {
  if (kernel_ != nullptr) {
    kernel_->Variables().AddField(this, kind, variable);
    field_ = variable;
  }
}

const reflect::ClassInfo& TGPDataText::StaticClass() {
  static const reflect::ClassInfo info = reflect::ClassBuilder<TGPDataText>("TGPDataText", &TGPText::StaticClass())
                                             .Field("TxtFormat", &TGPDataText::txtFormat_)
                                             .Field("Offset", &TGPDataText::offset_)
                                             .Build();
  return info;
}

void TGPDataText::Draw() {
  if (field_ != nullptr) {
    if (txtFormat_.empty()) {
      SetText(field_->AsText());
    } else if (field_->Kind() == TGPFieldType::ftInteger) {
      const int64_t value = static_cast<int64_t>(VariantToInt(field_->GetValue())) + offset_;
      if (std::optional<std::string> text = TryFormat(txtFormat_, {value})) {
        SetText(*text);
      } else {
        txtFormat_.clear();
      }
    }
  }
  TGPText::Draw();
}

}  // namespace gp
