#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/fine_tables.h"
#include "engine/core/shared_routines.h"

namespace gp {
namespace {

TEST(FineTables, LookupsByDirection) {
  BuildCosTable();
  BuildSinTable();
  EXPECT_NEAR(FineCos(64), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(FineSin(192), -1.0);
  EXPECT_DOUBLE_EQ(FineCos(0), 1.0);
  EXPECT_DOUBLE_EQ(FineSin(64), 1.0);
  // -32 wraps to whole step 224.
  EXPECT_DOUBLE_EQ(FineCos(-32), FineCosTable()[2240]);
  // 10.96: the tenth 9.6 rounds to 10, which wraps to 0 of the same whole step.
  EXPECT_DOUBLE_EQ(FineSin(10.96), FineSinTable()[100]);
  EXPECT_DOUBLE_EQ(FineSin(10.34), FineSinTable()[103]);
  // Whole turns wrap: 256 + 64 is 64.
  EXPECT_DOUBLE_EQ(FineSin(320), 1.0);
  EXPECT_DOUBLE_EQ(FineCosTable()[5], std::cos(2 * M_PI * 0.5 / 256));
}

TEST(FineTables, OrbitOffsetRoundsHalvesToEven) {
  // t = 64: sin 1, cos 0 -> (x0 + [x + rx], y0 + [y - ry]).
  EXPECT_EQ(OrbitOffset(64, 0.5, 0.0, 2.0, 1.0, 10, 20), (TPoint{12, 19}));
  EXPECT_EQ(OrbitOffset(64, 1.5, 0.0, 1.0, 0.0, 0, 0), (TPoint{2, 0}));
}

TEST(SharedRoutines, RectangleEdges) {
  const TRect r{0, 0, 10, 10};
  EXPECT_TRUE(PointInRect({10, 5}, r));  // right edge counts
  EXPECT_TRUE(PointInRect({0, 10}, r));
  EXPECT_FALSE(PointInRect({11, 5}, r));
  EXPECT_FALSE(OverlapRect(r, TRect{10, 0, 20, 10}));  // shared edge
  EXPECT_TRUE(OverlapRect(r, TRect{9, 9, 20, 20}));
  EXPECT_EQ(UnionRect(r, TRect{5, -5, 15, 5}), (TRect{0, -5, 15, 10}));
  EXPECT_EQ(UnionRect(TRect{}, r), r);
}

}  // namespace
}  // namespace gp
