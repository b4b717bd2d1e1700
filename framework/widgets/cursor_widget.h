#pragma once
// Draws the custom mouse cursor picture for the WidgetManager; never takes mouse input.
#include "framework/graphics/geometry.h"
#include "framework/widgets/widget.h"

namespace Vexa {

class CursorWidget : public Widget {
 public:
  CursorWidget() { mouseVisible_ = false; }
  void Draw(Graphics* g) override;
  // Stores the picture; with one, takes its size at the current position.
  virtual void SetPicture(Image* picture);
  Image* GetPicture() const { return picture_; }
  // Half the picture's size; 0, 0 without a picture.
  virtual Point GetHotspot() const;

 private:
  Image* picture_ = nullptr;
};

}  // namespace Vexa
