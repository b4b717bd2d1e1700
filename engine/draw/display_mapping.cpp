#include "engine/draw/display_mapping.h"

#include <algorithm>

namespace gp {

void TDisplayMapping::Update(uint8_t placement, int clientWidth, int clientHeight, int backWidth, int backHeight) {
  placement_ = placement;
  backWidth_ = backWidth;
  backHeight_ = backHeight;
  if (placement == kPlacementStretch) {
    display_ = TRect{0, 0, clientWidth, clientHeight};
    return;
  }
  const int left = clientWidth / 2 - backWidth / 2;
  const int top = clientHeight / 2 - backHeight / 2;
  display_ = TRect{left, top, left + backWidth, top + backHeight};
}

TPoint TDisplayMapping::WindowToBack(TPoint window) const {
  int64_t x = window.x - display_.left, y = window.y - display_.top;
  if (placement_ == kPlacementStretch && display_.Width() > 0 && display_.Height() > 0) {
    x = x * backWidth_ / display_.Width();
    y = y * backHeight_ / display_.Height();
  }
  x = std::clamp<int64_t>(x, 0, std::max(0, backWidth_ - 1));
  y = std::clamp<int64_t>(y, 0, std::max(0, backHeight_ - 1));
  return TPoint{static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

TPoint TDisplayMapping::BackToWindow(TPoint back) const {
  int64_t x = back.x, y = back.y;
  if (placement_ == kPlacementStretch && backWidth_ > 0 && backHeight_ > 0) {
    x = x * display_.Width() / backWidth_;
    y = y * display_.Height() / backHeight_;
  }
  return TPoint{static_cast<int32_t>(x + display_.left), static_cast<int32_t>(y + display_.top)};
}

}  // namespace gp
