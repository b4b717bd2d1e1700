#pragma once
// The shape of a skinned window cut out of its picture: one rectangle per run of pixels in a row
// whose colour differs from the key colour (mode 0) or equals it (mode 1). Only red, green and
// blue are compared.
#include <cstdint>
#include <vector>

#include "engine/data/bitmap.h"
#include "engine/util/geometry.h"

namespace glendrix {

enum class TRegionMode : uint8_t { kDifferent = 0, kEqual = 1 };

// Rows top to bottom, runs left to right; each rectangle is (run start, y, run end, y + 1).
std::vector<gp::TRect> BuildRegion(const gp::Picture& picture, uint32_t colour, TRegionMode mode);

// The smallest rectangle around the region (empty for no rectangles).
gp::TRect RegionBounds(const std::vector<gp::TRect>& region);
bool RegionContains(const std::vector<gp::TRect>& region, int x, int y);

}  // namespace glendrix
