#include "brickgame/app/region.h"

#include <algorithm>

namespace glendrix {

std::vector<gp::TRect> BuildRegion(const gp::Picture& picture, uint32_t colour, TRegionMode mode) {
  std::vector<gp::TRect> rects;
  const uint32_t key = colour & 0xFFFFFF;
  const bool wantEqual = mode == TRegionMode::kEqual;
  for (int y = 0; y < picture.height; ++y) {
    int x = 0;
    while (x < picture.width) {
      const int start = x;
      while (x < picture.width && ((picture.At(x, y) & 0xFFFFFF) == key) == wantEqual) ++x;
      if (x > start) rects.push_back(gp::TRect{start, y, x, y + 1});
      ++x;  // past the pixel that broke the run
    }
  }
  return rects;
}

gp::TRect RegionBounds(const std::vector<gp::TRect>& region) {
  if (region.empty()) return {};
  gp::TRect b = region.front();
  for (const gp::TRect& r : region) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool RegionContains(const std::vector<gp::TRect>& region, int x, int y) {
  for (const gp::TRect& r : region) {
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

}  // namespace glendrix
