#include "framework/graphics/color.h"
#include "framework/graphics/geometry.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

struct IntersectionCase {
  Rect a, b;
  bool intersects;
  Rect overlap;
};

TEST(RectTest, IntersectionsThatOverlapTouchOrMiss) {
  const IntersectionCase cases[] = {
      {{0, 0, 10, 10}, {10, 0, 5, 5}, false, {10, 0, 0, 5}},  // touching on the right edge
      {{0, 0, 10, 10}, {0, 10, 5, 5}, false, {0, 10, 5, 0}},  // touching on the bottom edge
      {{0, 0, 10, 10}, {20, 20, 5, 5}, false, {0, 0, 0, 0}},  // apart
      {{0, 0, 10, 10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}},
      {{0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}},     // inside
      {{-5, -5, 10, 10}, {0, 0, 640, 480}, true, {0, 0, 5, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.Intersects(c.b), c.intersects);
    EXPECT_EQ(c.b.Intersects(c.a), c.intersects);
    EXPECT_EQ(c.a.Intersection(c.b), c.overlap);
    EXPECT_EQ(c.b.Intersection(c.a), c.overlap);
  }
}

TEST(RectTest, OffsetInflateAndContains) {
  Rect r(10, 10, 4, 4);
  EXPECT_EQ(r.Inflate(2, 3), Rect(8, 7, 8, 10));
  EXPECT_EQ(r.Offset(-8, 1), Rect(0, 8, 8, 10));
  EXPECT_TRUE(r.Contains(0, 8));
  EXPECT_FALSE(r.Contains(8, 8));   // the right edge lies outside
  EXPECT_FALSE(r.Contains(0, 18));  // so does the bottom edge
  EXPECT_FALSE(Rect().Contains(0, 0));
}

TEST(ColorTest, PackedFormAndFields) {
  const Color c(0x80FF0000u);
  EXPECT_EQ(c, Color(0, 0, 255, 128));
  EXPECT_EQ(c.ToPacked(), 0x80FF0000u);
  EXPECT_EQ(Color(0x11223344u), Color(0x44, 0x33, 0x22, 0x11));
  const unsigned char bytes[3] = {1, 2, 3};
  EXPECT_EQ(Color(bytes), Color(1, 2, 3, 255));
  EXPECT_EQ(Color(), Color::Black);
}

TEST(ColorTest, CopiesKeepAlphaAndOpaqueIsNamed) {
  const Color half(10, 20, 30, 128);
  const Color copy = half;  // a colour passed by value keeps its alpha
  EXPECT_EQ(copy.GetAlpha(), 128);
  EXPECT_EQ(Color::Opaque(half), Color(10, 20, 30, 255));
}

TEST(ColorTest, WhiteIsTheNeutralColour) {
  EXPECT_EQ(Color::White, Color(255, 255, 255));
  EXPECT_NE(Color::White, Color(255, 255, 255, 254));
}

}  // namespace
}  // namespace Vexa
