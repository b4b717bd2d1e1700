#pragma once
// Truncation of the board's double values to int, kept inside int's range (a wild multiplier from
// a damaged file or saved game must not make the conversion undefined).
#include <cmath>
#include <limits>

namespace winqor {

inline int TruncInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

}  // namespace winqor
