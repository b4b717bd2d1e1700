#pragma once
// The one mapping between window (client-area) coordinates and back-buffer coordinates: where the
// back buffer is shown in the window, and how mouse positions, cursor warps and display offsets
// are turned from one into the other.
#include <cstdint>

#include "engine/util/geometry.h"

namespace gp {

enum TPlacement : uint8_t {
  kPlacementStretch = 0,  // the back buffer covers the whole client area
  kPlacementCentre = 1,   // shown unscaled, centred in the client area
};

class TDisplayMapping {
 public:
  // Recomputes the display rectangle for a client area and a back buffer.
  void Update(uint8_t placement, int clientWidth, int clientHeight, int backWidth, int backHeight);

  // The client-area rectangle that receives the back buffer. Centred: each half size is rounded
  // toward zero (a 1024 x 768 client area and an 800 x 600 buffer give (112, 84, 912, 684)).
  TRect DisplayRect() const { return display_; }
  bool Stretched() const { return placement_ == kPlacementStretch; }
  int BackWidth() const { return backWidth_; }
  int BackHeight() const { return backHeight_; }

  // A window position (mouse events) as a back-buffer position, kept inside the back buffer.
  TPoint WindowToBack(TPoint window) const;
  // A back-buffer position as a window position (cursor warps).
  TPoint BackToWindow(TPoint back) const;

 private:
  uint8_t placement_ = kPlacementCentre;
  TRect display_;
  int backWidth_ = 0, backHeight_ = 0;
};

}  // namespace gp
