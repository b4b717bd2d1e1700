#pragma once
// A text on a form: drawn once on the third draw after its form was shown, or on every draw with
// PaintAlways (then optionally twinkling: Twinkle draws shown, about half as many skipped).
#include <cstdint>
#include <string>

#include "engine/draw/font.h"
#include "engine/widgets/interface_widget.h"

namespace gp {

class TGPLabel : public TGPBaseInterface {
 public:
  TGPLabel(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  void Draw() override;
  void RenderText() override;

  const std::string& Text() const { return text_; }
  // Always stores the text and marks the label for rendering.
  void SetText(const std::string& text);
  bool PaintAlways() const { return paintAlways_; }
  void SetPaintAlways(bool b) { paintAlways_ = b; }
  int Twinkle() const { return twinkle_; }
  void SetTwinkle(int t) { twinkle_ = static_cast<uint16_t>(t); }
  TGPFont& Font() { return font_; }

 private:
  // False when this draw call shows nothing (draw counter, twinkling).
  bool DrawsThisCall();

  std::string text_;
  TGPFont font_;
  bool paintAlways_ = false;
  uint16_t twinkle_ = 0;
  int16_t twinkleCounter_ = 0;
  int16_t twinkleStep_ = 0;
};

}  // namespace gp
