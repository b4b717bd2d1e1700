#include "brickgame/hud/hud_texts.h"

#include "engine/core/game_data.h"
#include "engine/kernel/kernel.h"
#include "engine/util/format.h"

namespace glendrix {

TGPText::TGPText(gp::TGPStructure* owner, int classId) : gp::TGPLabel(owner, classId) { SetPaintAlways(true); }

const gp::reflect::ClassInfo& TGPText::StaticClass() {
  static const gp::reflect::ClassInfo info =
      gp::reflect::ClassBuilder<TGPText>("TGPText", &gp::TGPLabel::StaticClass()).Build();
  return info;
}

TGPDataText::TGPDataText(gp::TGPStructure* owner, gp::TGPField*& variable, int classId)
    : gp::TGPLabel(owner, classId) {
  SetPaintAlways(true);
  if (variable == nullptr && kernel_ != nullptr) {
    variable = kernel_->Variables().AddField(this, gp::TGPFieldType::ftInteger);
  }
  SetField(variable);
}

const gp::reflect::ClassInfo& TGPDataText::StaticClass() {
  static const gp::reflect::ClassInfo info =
      gp::reflect::ClassBuilder<TGPDataText>("TGPDataText", &gp::TGPLabel::StaticClass())
          .Field("TxtFormat", &TGPDataText::txtFormat)
          .Field("Offset", &TGPDataText::offset)
          .Build();
  return info;
}

std::string TGPDataText::CurrentText() {
  int64_t value = offset;
  if (field_ != nullptr) {
    try {
      value += gp::VariantToInt(field_->GetValue());
    } catch (const std::exception&) {
    }
  }
  return gp::TryFormat(txtFormat, {value}).value_or(txtFormat);
}

void TGPDataText::Draw() {
  const std::string text = CurrentText();
  if (text != Text()) SetText(text);
  gp::TGPLabel::Draw();
}

}  // namespace glendrix
