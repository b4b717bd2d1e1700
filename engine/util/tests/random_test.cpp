#include "engine/util/random.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(Random, RangeOfZeroOrLessIsZeroAndDrawsNothing) {
  ScriptedRandom scripted;
  scripted.Push(5);
  ScopedRandom scope(scripted);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
  EXPECT_EQ(scripted.Pending(), 1u);
  EXPECT_EQ(Random(10), 5);
}

TEST(Random, ScriptedValuesAreTakenModuloTheRange) {
  ScriptedRandom scripted;
  for (int v : {7, 12, -1}) scripted.Push(v);
  ScopedRandom scope(scripted);
  EXPECT_EQ(Random(10), 7);
  EXPECT_EQ(Random(10), 2);
  EXPECT_EQ(Random(10), 9);
  EXPECT_EQ(Random(10), 0);  // empty queue
}

TEST(Random, SeededGeneratorIsDeterministicAndInRange) {
  SeededRandom a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int x = a.Below(7);
    EXPECT_EQ(x, b.Below(7));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 7);
    double u = a.Unit();
    b.Unit();
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
  }
}

TEST(Random, BuiltInGeneratorIsRestoredAfterScope) {
  Randomize(3);
  int first = Random(1000);
  {
    ScriptedRandom scripted;
    ScopedRandom scope(scripted);
    EXPECT_EQ(Random(1000), 0);
  }
  Randomize(3);
  EXPECT_EQ(Random(1000), first);
}

}  // namespace
}  // namespace gp
