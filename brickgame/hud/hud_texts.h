#pragma once
// The HUD's text widgets: a fixed text (the player's name) and the value of a game variable
// written through a format ("Level %D").
#include <cstdint>
#include <string>

#include "engine/widgets/label.h"

namespace glendrix {

class TGPText : public gp::TGPLabel {
 public:
  TGPText(gp::TGPStructure* owner, int classId);
  static const gp::reflect::ClassInfo& StaticClass();
  const gp::reflect::ClassInfo& Class() const override { return StaticClass(); }
};

class TGPDataText : public gp::TGPLabel {
 public:
  // Shows the variable in `variable`, or a new integer variable stored there.
  TGPDataText(gp::TGPStructure* owner, gp::TGPField*& variable, int classId);
  static const gp::reflect::ClassInfo& StaticClass();
  const gp::reflect::ClassInfo& Class() const override { return StaticClass(); }

  // The variable's value plus the offset, written through the format (the format itself when
  // it does not fit the number).
  std::string CurrentText();
  void Draw() override;

  std::string txtFormat = "%D";
  int32_t offset = 0;
};

}  // namespace glendrix
