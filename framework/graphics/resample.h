#pragma once
// Resampling of a fractional source area into a destination size: a separable box filter when
// shrinking and linear interpolation when enlarging, with the weights of the framework's stretched
// draw. Reads are held inside the source.
#include <cstdint>
#include <vector>

#include "framework/graphics/geometry.h"

namespace Vexa {

// destWidth x destHeight packed pixels (red in bits 0-7, alpha in 24-31); empty when the sizes are not
// positive or the area does not lie inside the source.
std::vector<uint32_t> ResampleArea(const uint32_t* source, int sourceWidth, int sourceHeight,
                                   const DoubleRect& area, int destWidth, int destHeight);

}  // namespace Vexa
