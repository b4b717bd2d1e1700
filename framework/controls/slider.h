#pragma once
// A horizontal track with a draggable thumb; the value runs from 0 at the left to 1 at the right.
// The track picture holds three cells side by side: the left end, the middle and the right end.
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Vexa {

class Slider : public Widget {
 public:
  // The thumb takes the mouse over this many pixels, whatever the width of its picture.
  static constexpr int kThumbBand = 32;

  Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener);

  bool IsSeeThrough() const override { return true; }
  void Draw(Graphics* g) override;
  void MouseDown(int x, int y, int clicks) override;
  void MouseMove(int x, int y) override;
  void MoveWhilePressed(int x, int y) override;
  void MouseUp(int x, int y) override;
  void HoverEnd() override;
  // Stores the value (limited to 0..1) without telling the listener.
  virtual void SetValue(double value);

  double GetValue() const { return value_; }
  bool IsDragging() const { return dragging_; }
  int GetId() const { return id_; }

 private:
  // The left edge of the thumb's input band.
  int BandStart() const;
  bool OnBand(int x) const;

  SliderListener* listener_;
  double value_ = 0.0;
  int id_;
  Image* trackImage_;
  Image* thumbImage_;
  bool dragging_ = false;
  int dragOffset_ = 0;
};

}  // namespace Vexa
