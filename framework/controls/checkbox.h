#pragma once
// A check box drawn from two pictures, one per state; every press toggles it.
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Vexa {

class Checkbox : public Widget {
 public:
  Checkbox(Image* clearImage, Image* tickedImage, int id, CheckboxListener* listener);

  void Draw(Graphics* g) override;
  void MouseDown(int x, int y, int clicks) override;
  // Stores the state and tells the listener, also when the state does not change.
  virtual void SetChecked(bool checked);
  virtual bool IsChecked() const { return checked_; }

  int GetId() const { return id_; }

 private:
  int id_;
  CheckboxListener* listener_;
  bool checked_ = false;
  Image* clearImage_;
  Image* tickedImage_;
};

}  // namespace Vexa
