#include <gtest/gtest.h>

#include "engine/core/fixed_point.h"
#include "engine/util/errors.h"

namespace gp {
namespace {

TEST(FixedPoint, RoundingOfPositions) {
  struct Case {
    int16_t whole;
    uint16_t fraction;
    int32_t rounded;
  };
  const Case cases[] = {
      {10, 0x8000, 11}, {10, 0x7FFF, 10}, {100, 0x8000, 101}, {0, 0, 0}, {-1, 0x8000, 0}, {-5, 0xFFFF, -4},
  };
  for (const Case& c : cases) {
    const int32_t raw = static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(c.whole)) << 16) | c.fraction);
    EXPECT_EQ(TFixed::FromRaw(raw).Rounded(), c.rounded) << c.whole << " " << c.fraction;
  }
}

TEST(FixedPoint, StepsAndConversions) {
  TFixed x = TFixed::FromInt(100);
  x.AddRaw(0x8000);
  EXPECT_EQ(x.Rounded(), 101);
  x.AddRaw(0x8000);
  EXPECT_EQ(x.IntegerPart(), 101);
  EXPECT_EQ(x.Fraction(), 0);
  EXPECT_EQ(TFixed::FromReal(2.0).Raw(), 2 * 65536);
  EXPECT_EQ(TFixed::FromReal(0.5 / 65536).Raw(), 0);       // half to even
  EXPECT_EQ(TFixed::FromReal(1.5 / 65536).Raw(), 2);
  EXPECT_THROW(TFixed::FromInt(40000), ERangeError);
  EXPECT_THROW(TFixed::FromReal(40000.0), ERangeError);
  EXPECT_EQ(DivTrunc(-1, 64), 0);
  EXPECT_EQ(DivTrunc(-64, 64), -1);
}

}  // namespace
}  // namespace gp
