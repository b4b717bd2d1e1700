#pragma once
// The clickable widgets: buttons (a picture with normal, hovered and pressed frames), check boxes
// (toggled at most once per click interval), track bars (caps, segments and a thumb; a click
// steps the value) and TGPControls, the base of the widgets that take the keyboard focus.
#include <cstdint>
#include <string>

#include "engine/draw/font.h"
#include "engine/widgets/form.h"

namespace gp {

class TGPButton : public TGPForm {
 public:
  TGPButton(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  void Draw() override;
  void Click(TGPStructure* opener, uint8_t state) override;
  void Show(TGPStructure* opener, uint8_t state) override;
  using TGPForm::Show;
  using TGPStructure::Click;
  // The caption rendered from the glyph sheet "<FontName>_<character set>" (with "_FALSE" while
  // disabled) into the caption surface; the first "&" underlines the letter after it.
  void RenderText() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool b);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& name) { fontName_ = name; }
  IWidgetSurface* CaptionSurface() const { return textSurface_.get(); }

 protected:
  TGPButton(TGPStructure* owner, int classId, const std::string& className);
  // The position drawn at: the screen position, centred on the display for gaCenter.
  TPoint DrawPosition() const { return Centred(GetScreenPos()); }

  std::string fontName_;
  std::string caption_;
  bool enabled_ = true;
};

class TGPCheckBox : public TGPButton {
 public:
  TGPCheckBox(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  void Draw() override;

  bool Checked() const { return checked_; }
  void SetChecked(bool b) { checked_ = b; }

 private:
  bool checked_ = false;
  uint32_t lastToggle_ = 0;
};

class TGPTrackBar : public TGPButton {
 public:
  TGPTrackBar(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  void Draw() override;

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  void SetRange(int min, int max) { min_ = min; max_ = max; }
  void SetValue(int v) { value_ = v; }
  void SetBarSize(int width, int height) { width_ = width; height_ = height; }

 private:
  int32_t min_ = 0, max_ = 0, value_ = 0, width_ = 0, height_ = 0;
  uint32_t lastStep_ = 0;
};

// Widgets that take the keyboard focus (edit fields, grids).
class TGPControls : public TGPButton, public IControlWidget {
 public:
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
  TGPFont& Font() { return font_; }

 protected:
  // The font gets the game's character set.
  TGPControls(TGPStructure* owner, int classId, const std::string& className);

  TGPFont font_;
};

}  // namespace gp
