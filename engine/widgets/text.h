#pragma once
// HUD texts: TGPText (a text rendered once into its surface with the font's copies) and
// TGPDataText (the text of a game variable, through its format).
#include <cstdint>
#include <string>

#include "engine/draw/font.h"
#include "engine/widgets/interface_widget.h"

namespace gp {

class TGPText : public TGPGameInterface {
 public:
  TGPText(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  void Draw() override;
  void RenderText() override;

  const std::string& Text() const { return text_; }
  // Stores a changed text and marks it for rendering.
  void SetText(const std::string& text);
  TGPFont& Font() { return font_; }
  TGPAlignment Alignment() const { return alignment_; }
  void SetAlignment(TGPAlignment a) { alignment_ = a; }

 protected:
  std::string text_;
  TGPFont font_;
  TGPAlignment alignment_ = TGPAlignment::gaNo;
};

class TGPDataText : public TGPText {
 public:
  // A new variable of `kind` shown by the widget, handed back through `variable`.
  TGPDataText(TGPStructure* owner, TGPField*& variable, TGPFieldType kind, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  // The variable's value as text, or formatted by TxtFormat with value + Offset (a format that
  // does not fit is dropped).
  void Draw() override;

  const std::string& TxtFormat() const { return txtFormat_; }
  void SetTxtFormat(const std::string& format) { txtFormat_ = format; }
  int Offset() const { return offset_; }
  void SetOffset(int offset) { offset_ = offset; }

 private:
  std::string txtFormat_;
  int32_t offset_ = 0;
};

}  // namespace gp
