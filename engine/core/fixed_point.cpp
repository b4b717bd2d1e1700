#include "engine/core/fixed_point.h"

#include <cmath>
#include <string>

#include "engine/util/errors.h"
#include "engine/util/geometry.h"

namespace gp {

int16_t CheckSmallint(int64_t value) {
  if (value < -32768 || value > 32767) {
    throw ERangeError("Range check error: " + std::to_string(value) + " is outside 16 bits");
  }
  return static_cast<int16_t>(value);
}

TFixed TFixed::FromInt(int32_t whole) {
  const int16_t w = CheckSmallint(whole);
  return TFixed(static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(w)) << 16));
}

TFixed TFixed::FromReal(double value) {
  const double scaled = value * 65536.0;
  if (!std::isfinite(scaled) || scaled < -2147483648.0 || scaled > 2147483647.0) {
    throw ERangeError("Range check error: fixed-point value outside 32 bits");
  }
  return TFixed(static_cast<int32_t>(RoundEven(scaled)));
}

}  // namespace gp
