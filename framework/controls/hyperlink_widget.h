#pragma once
// A text link: the label centred in the widget, in the over colour while the mouse is over it,
// underlined unless told otherwise. Reports like a button.
#include "framework/controls/button_widget.h"

namespace Vexa {

class HyperlinkWidget : public ButtonWidget {
 public:
  HyperlinkWidget(int id, ButtonListener* listener);

  void Draw(Graphics* g) override;
  void HoverStart() override;
  void HoverEnd() override;

  void SetColor(const Color& color) { color_ = color; }
  void SetOverColor(const Color& color) { overColor_ = color; }
  void SetUnderline(bool underline) { underline_ = underline; }
  const Color& GetColor() const { return color_; }
  const Color& GetOverColor() const { return overColor_; }
  bool HasUnderline() const { return underline_; }

 private:
  Color color_{255, 255, 255};
  Color overColor_{255, 255, 255};
  bool underline_ = true;
};

}  // namespace Vexa
