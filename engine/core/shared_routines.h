#pragma once
// Small routines shared across the engine: rectangle tests and the DirectX wrappers' error base.
#include <memory>
#include <string>

#include "engine/util/errors.h"
#include "engine/util/geometry.h"

namespace gp {

// Base of the DirectDraw and DirectSound wrapper exceptions.
class EDirectXError : public Exception {
 public:
  using Exception::Exception;
};

// True when left <= x <= right and top <= y <= bottom (every edge counts as inside).
inline bool PointInRect(const TPoint& p, const TRect& r) {
  return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

// True when the interiors meet: rectangles that only share an edge do not overlap.
inline bool OverlapRect(const TRect& a, const TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The smallest rectangle holding both (an empty rectangle counts as holding nothing).
TRect UnionRect(const TRect& a, const TRect& b);

// Frees what the reference owns and clears it.
template <typename T>
void FreeObjectAndNil(std::unique_ptr<T>& reference) {
  reference.reset();
}

}  // namespace gp
