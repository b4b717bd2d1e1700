#include "engine/core/shared_routines.h"

#include <algorithm>

namespace gp {

TRect UnionRect(const TRect& a, const TRect& b) {
  const bool aEmpty = a.right <= a.left || a.bottom <= a.top;
  const bool bEmpty = b.right <= b.left || b.bottom <= b.top;
  if (aEmpty) return bEmpty ? TRect{} : b;
  if (bEmpty) return a;
  return TRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

}  // namespace gp
