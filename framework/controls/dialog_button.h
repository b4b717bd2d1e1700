#pragma once
// A button drawn from a dialog's component picture (a nine-grid), its label tinted in colour 0.
#include "framework/controls/button_widget.h"

namespace Vexa {

class DialogButton : public ButtonWidget {
 public:
  DialogButton(Image* componentImage, int id, ButtonListener* listener);

  void Draw(Graphics* g) override;

  Image* GetComponentImage() const { return componentImage_; }

 private:
  Image* componentImage_;
};

}  // namespace Vexa
