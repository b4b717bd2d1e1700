#include "framework/controls/slider.h"

#include <cmath>

#include "framework/app/vexa_app.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace Vexa {

Slider::Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener)
    : listener_(listener), id_(id), trackImage_(trackImage), thumbImage_(thumbImage) {}

void Slider::Draw(Graphics* g) {
  if (trackImage_) {
    const int c = trackImage_->GetWidth() / 3;
    const int h = trackImage_->GetHeight();
    const int ty = (height_ - h) / 2;
    // A track picture under three pixels wide has no cells to draw.
    if (c > 0) {
      g->DrawImageRect(trackImage_, 0, ty, Rect(0, 0, c, h));
      Graphics middle(*g);
      middle.NarrowClip(c, ty, width_ - 2 * c, h);
      for (int i = 0; i < (width_ - c - 1) / c; ++i) middle.DrawImageRect(trackImage_, c + i * c, ty, Rect(c, 0, c, h));
      g->DrawImageRect(trackImage_, width_ - c, ty, Rect(2 * c, 0, c, h));
    }
  }
  if (thumbImage_) {
    const int x = static_cast<int>((width_ - thumbImage_->GetWidth()) * value_);
    g->DrawImage(thumbImage_, x, (height_ - thumbImage_->GetHeight()) / 2);
  }
}

int Slider::BandStart() const { return static_cast<int>((width_ - kThumbBand) * value_); }

bool Slider::OnBand(int x) const {
  const int t = BandStart();
  return t <= x && x < t + kThumbBand;
}

void Slider::MouseDown(int x, int y, int clicks) {
  (void)y, (void)clicks;
  // A press beside the thumb does not make it jump.
  if (!OnBand(x)) return;
  SetAppCursor(CURSOR_DRAGGING);
  dragging_ = true;
  dragOffset_ = x - BandStart();
}

void Slider::MouseMove(int x, int y) {
  (void)y;
  SetAppCursor(OnBand(x) ? CURSOR_DRAGGING : CURSOR_POINTER);
}

void Slider::MoveWhilePressed(int x, int y) {
  (void)y;
  const int travel = width_ - kThumbBand;
  // A slider no wider than the band has nowhere to move the thumb.
  if (!dragging_ || travel <= 0) return;
  double v = static_cast<double>(x - dragOffset_) / travel;
  if (v < 0.0) v = 0.0;
  if (v > 1.0) v = 1.0;
  if (v == value_) return;
  value_ = v;
  if (listener_) listener_->SliderMoved(id_, v);
  MarkDirtyWithOverlaps();
}

void Slider::MouseUp(int x, int y) {
  Widget::MouseUp(x, y);
  dragging_ = false;
  SetAppCursor(CURSOR_POINTER);
}

void Slider::HoverEnd() {
  over_ = false;
  if (!dragging_) SetAppCursor(CURSOR_POINTER);
}

void Slider::SetValue(double value) {
  value_ = std::isnan(value) ? 0.0 : value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value;
  MarkDirtyWithOverlaps();
}

}  // namespace Vexa
