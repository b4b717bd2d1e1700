// The routines the behaviour kinds share, the class sets and the difficulty factors.
#include <gtest/gtest.h>

#include "engine/behaviour/tests/scenario.h"
#include "engine/util/errors.h"

namespace gp::testing {
namespace {

TEST(TurnTowards, SnapsWithinSevenAndTurnsTheShortWayAcrossTheWrap) {
  Scenario s;
  TGPObject* o = s.Brick(100, 100);
  struct Case {
    int direction;
    double dx, dy;
    int steps;
    int diff;
    int after;
  };
  const Case cases[] = {
      {57, 0, 5, 3, 7, 64},      // |diff| = 7 snaps onto 64
      {56, 0, 5, 3, 8, 58},      // 8 / 4 = 2
      {0, -5, 0, 1, 128, 64},    // exactly 128 turns by diff / (steps + 1)
      {250, 5, 0, 1, 6, 256},    // +x is 256: 6 away, snaps (wraps to 0)
      {250, 10, 1, 1, -246, 255},  // target 4: the short way towards 0, (256 - 246) / 2
      {6, 10, -1, 1, 246, 1},      // target 252: the short way back towards 0
  };
  for (const Case& c : cases) {
    o->SetDGCDirection(c.direction);
    EXPECT_EQ(TurnTowards(*o, c.dx, c.dy, c.steps), c.diff) << c.direction;
    EXPECT_EQ(o->GetDGCDirection(), c.after & 255) << c.direction;
  }
}

TEST(ReflectAbout, DiagonalNormalsStandAndOthersMirror) {
  EXPECT_EQ(ReflectAbout(41, 100), 41);
  EXPECT_EQ(ReflectAbout(42, 100), (84 - 100 - 128 + 512) % 256);
  EXPECT_EQ(ReflectAbout(192, 40), 216);  // a vertical mirror
  EXPECT_EQ(ReflectAbout(64, 40), 216);
  EXPECT_EQ(ReflectAbout(256, 40), 88);   // a horizontal mirror
  EXPECT_EQ(ReflectAbout(128, 40), 88);
  EXPECT_EQ(ReflectAbout(225, 0), 225);
}

TEST(SharedRoutines, CentreDistanceUsesTheStoredHalves) {
  Scenario s;
  TGPObject* a = s.Brick(0, 0);    // centre 16, 8
  TGPObject* b = s.Brick(30, 40);  // centre 46, 48
  EXPECT_DOUBLE_EQ(CentreDistance(*a, *b), 50.0);
}

TEST(SharedRoutines, CollectTouchingKeepsWhatThePredicateAcceptsButNeverTheObject) {
  Scenario s;
  TGPObject* p = s.Paddle(100, 300);
  TGPObject* touching = s.Brick(150, 305);
  s.Brick(300, 305);  // same cells, not touching
  EXPECT_TRUE(CollectTouching(*p, [](const TRect& r, TGPObject&, TGPObject& o) {
    return OverlapRect(r, o.GetBounds());
  }));
  ASSERT_EQ(SharedObjects().Count(), 1);
  EXPECT_EQ(SharedObjects().Get(0), touching);
  EXPECT_FALSE(CollectTouching(*p, [](const TRect&, TGPObject&, TGPObject&) { return false; }));
}

TEST(SharedRoutines, AddUniqueGivesTheNewIndexOrMinusOne) {
  Scenario s;
  TGPObject* a = s.Brick(0, 0);
  TGPObject* b = s.Brick(40, 0);
  TListGPObject list;
  EXPECT_EQ(list.AddUnique(a), 0);
  EXPECT_EQ(list.AddUnique(b), 1);
  EXPECT_EQ(list.AddUnique(a), -1);
  EXPECT_EQ(list.Count(), 2);
}

TEST(SharedRoutines, PostSoundAtPostsANumberedSoundAtTheCentre) {
  Scenario s;
  TGPObject* b = s.Brick(100, 200);
  PostSoundAt(*b, 7);
  ASSERT_EQ(s.kernel->CommandLine().EntryCount(), 1);
  const TCommandEntry& e = s.kernel->CommandLine().Entry(0);
  EXPECT_EQ(e.kind, kCmdSound);
  EXPECT_EQ(e.soundNumber, 7);
  EXPECT_EQ(e.a, 116);
  EXPECT_EQ(e.b, 208);
  EXPECT_EQ(e.second.Get(), b);
}

TEST(ClassSets, MembersFollowTheGameData) {
  EXPECT_TRUE(InClassSet(PassiveClasses(), 1));
  EXPECT_TRUE(InClassSet(PassiveClasses(), 68));
  EXPECT_FALSE(InClassSet(PassiveClasses(), 12));
  EXPECT_FALSE(InClassSet(PassiveClasses(), 69));
  EXPECT_TRUE(InClassSet(BallIgnores(), 166));
  EXPECT_FALSE(InClassSet(BallIgnores(), 3));
  EXPECT_TRUE(InClassSet(TargetClasses(), 117));
  EXPECT_FALSE(InClassSet(TargetClasses(), 62));
  EXPECT_TRUE(InClassSet(PrizeClasses(), 130));
  EXPECT_FALSE(InClassSet(PrizeClasses(), 131));
  EXPECT_FALSE(InClassSet(PrizeClasses(), -1));
  EXPECT_FALSE(InClassSet(PrizeClasses(), 300));
}

TEST(DifficultyFactors, SpinDivisorByDifficultyAndARangeErrorOutside) {
  EXPECT_DOUBLE_EQ(SpinDivisor(1), 1.3);
  EXPECT_DOUBLE_EQ(SpinDivisor(2), 1.6);
  EXPECT_DOUBLE_EQ(SpinDivisor(3), 2.0);
  EXPECT_THROW(SpinDivisor(0), ERangeError);
  EXPECT_THROW(SpinDivisor(4), ERangeError);
}

TEST(Installation, EveryKindWithARoutineHasOne) {
  Scenario s;  // the world's set-up installs them
  for (int kind = 3; kind <= 21; ++kind) EXPECT_NE(BehaviourRoutine(kind), nullptr) << kind;
  for (int kind : {0, 1, 2}) EXPECT_EQ(BehaviourRoutine(kind), nullptr);
}

}  // namespace
}  // namespace gp::testing
