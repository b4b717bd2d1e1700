#include "engine/util/geometry.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/util/random.h"

namespace gp {
namespace {

TEST(AngleOf, CompassPointsAndDiagonals) {
  struct Case {
    double dy, dx;
    int angle;
  } cases[] = {{0, 5, 256}, {5, 0, 64}, {0, -5, 128}, {-5, 0, 192}, {0, 0, 0},
               {5, 5, 32},  {-5, 5, 224}, {5, -5, 96}, {-5, -5, 160}, {1, 1000, 0}};
  for (const Case& c : cases) EXPECT_EQ(AngleOf(c.dy, c.dx), c.angle) << c.dy << "," << c.dx;
  EXPECT_EQ(AngleIndex(AngleOf(0, 5)), 0);
}

TEST(Geometry, RoundHalfToEvenAndOrbit) {
  EXPECT_EQ(RoundEven(2.5), 2);
  EXPECT_EQ(RoundEven(3.5), 4);
  EXPECT_EQ(RoundEven(-2.5), -2);
  // t = 0: sin 0 - cos 0 = -1, sin 0 + cos 0 = 1.
  EXPECT_EQ(OrbitOffset(0, 10, 20, 4, 6, 100, 200), (TPoint{106, 214}));
  EXPECT_NEAR(StepSin(64), 1.0, 1e-12);
  EXPECT_NEAR(StepCos(128), -1.0, 1e-12);
}

TEST(Geometry, RectInsideAndCentres) {
  TRect outer{0, 0, 100, 100};
  EXPECT_TRUE(RectInside({0, 0, 100, 100}, outer));
  EXPECT_TRUE(RectInside({10, 10, 20, 20}, outer));
  EXPECT_FALSE(RectInside({-1, 10, 20, 20}, outer));
  EXPECT_FALSE(RectInside({10, 10, 101, 20}, outer));
  EXPECT_EQ(CenterOf({0, 0, 5, 7}), (TPoint{2, 3}));
}

TEST(DirectionBetweenRects, SameCentreIsMinusOneInBothModes) {
  TRect p{0, 0, 10, 10}, s{2, 2, 8, 8}, q{100, 100, 110, 110};
  EXPECT_EQ(DirectionBetweenRects(p, q, s, 3, false), -1);
  EXPECT_EQ(DirectionBetweenRects(p, q, s, 3, true), -1);
}

TEST(DirectionBetweenRects, TowardsTargetOrNearestCandidate) {
  TRect p{0, 0, 10, 10};       // centre (5, 5)
  TRect s{100, 0, 110, 10};    // centre (105, 5): straight along +x
  TRect q{0, 40, 10, 50};      // centre (5, 45)
  EXPECT_EQ(DirectionBetweenRects(p, q, s, 0, false), 256);
  EXPECT_EQ(DirectionBetweenRects(p, q, s, 0, true), 256);
  // Q is nearer than S: the direction from Q's centre towards P's is up (192).
  EXPECT_EQ(DirectionBetweenRects(p, q, s, 1, true), 192);
}

TEST(RandomSigned, GivesTheListedValues) {
  std::set<double> seen;
  SeededRandom generator(7);
  ScopedRandom scope(generator);
  for (int i = 0; i < 2000; ++i) seen.insert(RandomSigned(10, 2));
  std::set<double> expected{0, 0.5, 1, 1.5, 2, -2.5, -3, -3.5, -4, -4.5};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace gp
