#pragma once
// Keeps an image copy inside both images: the source rectangle must lie inside the source (else
// nothing is drawn), and the part that would land outside the destination is cut off.
#include <optional>

#include "framework/graphics/geometry.h"

namespace Vexa {

struct ClippedBlit {
  int x = 0;
  int y = 0;
  Rect source;
};

inline std::optional<ClippedBlit> ClipBlit(int destWidth, int destHeight, int sourceWidth, int sourceHeight,
                                           int x, int y, const Rect& source) {
  if (source.IsEmpty() || source.x < 0 || source.y < 0 || source.x + source.width > sourceWidth ||
      source.y + source.height > sourceHeight)
    return std::nullopt;
  const Rect landed = Rect(x, y, source.width, source.height).Intersection(Rect(0, 0, destWidth, destHeight));
  if (landed.IsEmpty()) return std::nullopt;
  return ClippedBlit{landed.x, landed.y,
                     Rect(source.x + landed.x - x, source.y + landed.y - y, landed.width, landed.height)};
}

}  // namespace Vexa
