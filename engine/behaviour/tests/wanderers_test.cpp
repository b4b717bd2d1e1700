// Wanderers, chasers, drifters, homing objects, shots, guards, builders, layers, drills and the
// objects that emerge, rise and fall: the first steps of each kind.
#include <gtest/gtest.h>

#include "engine/behaviour/tests/scenario.h"
#include "engine/objects/simple_routines.h"
#include "engine/util/errors.h"

namespace gp::testing {
namespace {

constexpr int kMonster = 33;
constexpr int kBuilder = 160;

class WandererTest : public ::testing::Test {
 protected:
  Scenario s;
  void SetUp() override {
    for (int c : {kMonster, 3, 68, kPiercingShotClass, 7, kBuilder, 161}) {
      s.Describe(c, 16, 16);
      s.General(c, [](TGPGeneralObject& g) {
        g.MinSpeed = 3;  // 2 pixels a tick
        g.MaxSpeed = 30;
        g.AddParamInt4 = 65535;
      });
    }
  }
  TGPObject* Ordered(int key, int classId, int x, int y, int kind, int direction) {
    TGPObject* o = s.Make(key, classId, x, y, "o" + std::to_string(kind));
    o->SetDGCDirection(direction);
    o->SetOrder(kind, -1, -1, -1, -1);
    return o;
  }
};

TEST_F(WandererTest, AWandererTurnsOnceItsCounterReachesSixtyAndCountsAgain) {
  TGPObject* w = Ordered(kNationWanderers, kMonster, 200, 200, 7, 0);
  w->ticksPerRotate = 60;
  s.random.Push(3);  // RandomSigned(13, 1): 3
  Scenario::Run(*w);
  EXPECT_EQ(w->GetDGCDirection(), 3);
  EXPECT_EQ(w->ticksPerRotate, 0);
  EXPECT_GT(w->GetX(), 200);
  Scenario::Run(*w);
  EXPECT_EQ(w->ticksPerRotate, 1);
  EXPECT_EQ(w->GetDGCDirection(), 3);
}

TEST_F(WandererTest, AWandererBouncesAboveTheWandererFloor) {
  TGPObject* w = Ordered(kNationWanderers, kMonster, 200, 363, 7, 64);  // 16 high: floor at 380
  Scenario::Run(*w);
  EXPECT_EQ(w->GetY(), 364);
  EXPECT_EQ(w->GetDGCDirection(), 192);
}

TEST_F(WandererTest, AChaserCountsToOneHundredFiftyThenAimsAtTheFirstBall) {
  TGPObject* c = Ordered(kNationWanderers, kMonster, 100, 100, 9, 0);
  s.Ball(200, 200, 0, 4);
  c->ticksPerRotate = 149;
  Scenario::Run(*c);
  EXPECT_EQ(c->ticksPerRotate, 150);
  EXPECT_EQ(c->GetDGCDirection(), 0);
  c->SetX(100);
  c->SetY(100);
  Scenario::Run(*c);
  EXPECT_EQ(c->GetDGCDirection(), 32 + 40);  // AngleOf(100, 100) + 40
}

TEST_F(WandererTest, ATurningDrifterDrawsItsTurnFromItsClassParameter) {
  TGPObject* d = Ordered(kNationWanderers, kMonster, 200, 200, 10, 100);
  SetClassParam(*d, 0x05080000);  // range 8, interval 5
  s.random.Push(3);                // RandomSigned(8, 1): 3
  Scenario::Run(*d);
  EXPECT_EQ(d->turn, 3);
  EXPECT_EQ(d->GetDGCDirection(), 103);
  Scenario::Run(*d);
  EXPECT_EQ(d->GetDGCDirection(), 106);
}

TEST_F(WandererTest, AHomingObjectPicksTheNearestTargetTurnsAndStrikesIt) {
  TGPObject* h = Ordered(kNationSpecial, 7, 100, 100, 15, 0);
  TGPObject* brick = s.Brick(110, 130);
  Scenario::Run(*h);
  EXPECT_EQ(h->target.Get(), brick);
  const int before = h->GetDGCDirection();
  Scenario::Run(*h);
  EXPECT_GT(h->GetDGCDirection(), before);  // turning down towards the brick
  for (int i = 0; i < 40 && !h->Killed(); ++i) Scenario::Run(*h);
  EXPECT_TRUE(h->Killed());
  EXPECT_EQ(h->orderPhase, 5);
  EXPECT_EQ(brick->Vibration().active, 1);
  EXPECT_EQ(s.Score(), 10);
}

TEST_F(WandererTest, AShotAtTheTopIsDestroyedBeforeItCanHit) {
  TGPObject* shot = Ordered(kNationSpecial, 7, 100, 2, 6, 192);
  s.Brick(95, 0);
  Scenario::Run(*shot);
  EXPECT_TRUE(shot->Killed());
  EXPECT_EQ(s.Score(), 0);
}

TEST_F(WandererTest, ShotsNeedTheirWeaponAndThePiercingShotDiesOnFixedBricks) {
  for (int c : {7, kPiercingShotClass}) {
    s.General(c, [](TGPGeneralObject& g) {
      g.MinSpeed = 3;
      g.MaxSpeed = 30;
      g.ConnectWeapon = true;
      g.IDWeapon = "5";
      g.AddParamInt4 = 65535;
    });
  }
  TGPObject* unlinked = Ordered(kNationSpecial, 161, 100, 200, 6, 192);
  TGPObject* target = s.Brick(95, 190);
  Scenario::Run(*unlinked);
  EXPECT_FALSE(unlinked->Killed());
  EXPECT_EQ(target->Vibration().active, 0);

  TGPObject* shot = Ordered(kNationSpecial, 7, 100, 200, 6, 192);
  ASSERT_NE(shot->Weapon(), nullptr);
  Scenario::Run(*shot);
  EXPECT_TRUE(shot->Killed());
  EXPECT_EQ(target->Vibration().active, 1);

  TGPObject* soft = s.Brick(300, 190);
  TGPObject* fixed = s.Brick(300, 100, 114);
  TGPObject* piercing = Ordered(kNationSpecial, kPiercingShotClass, 305, 200, 6, 192);
  Scenario::Run(*piercing);
  EXPECT_TRUE(soft->Killed());
  EXPECT_FALSE(piercing->Killed());
  piercing->SetY(110);
  Scenario::Run(*piercing);
  EXPECT_TRUE(piercing->Killed());
  EXPECT_FALSE(fixed->Killed());
}

TEST_F(WandererTest, AnExpiredBottomGuardIsDestroyedAndTheNextStartsWithAFreshClock) {
  s.General(kMonster, [](TGPGeneralObject& g) {
    g.AddParamInt1 = 2;  // two ticks on difficulty 1: 2 / 1.1
    g.MaxSpeed = 600;
    g.AddParamInt4 = 65535;
  });
  TGPObject* guard = Ordered(kNationWanderers, kMonster, 100, 400, 8, 0);
  TGPObject* ball = s.Ball(300, 300, 0, 4);
  Scenario::Run(*guard);
  EXPECT_EQ(guard->GetY(), 490 - 16 / 4 - 10);  // on the guard line
  EXPECT_EQ(guard->GetX(), 297);                 // centred under the ball
  Scenario::Run(*guard);
  EXPECT_FALSE(guard->Killed());
  Scenario::Run(*guard);
  EXPECT_TRUE(guard->Killed());
  EXPECT_EQ(guard->General()->AddParamInt1, 2);
  TGPObject* next = Ordered(kNationWanderers, kMonster, 100, 400, 8, 0);
  Scenario::Run(*next);
  EXPECT_FALSE(next->Killed());
  (void)ball;
}

TEST_F(WandererTest, ATimedGuardBecomesAnOrdinaryObjectAndTheNextOneGetsItsFullTime) {
  s.General(kMonster, [](TGPGeneralObject& g) {
    g.AddParamInt1 = 2;  // the class's shared clock: two ticks on difficulty 1
    g.AddParamInt4 = 65535;
  });
  TGPObject* guard = Ordered(kNationWanderers, kMonster, 100, 400, 17, 0);
  guard->SetKind(kKindHidden);
  for (int i = 0; i < 3; ++i) Scenario::Run(*guard);
  EXPECT_FALSE(guard->Killed());
  EXPECT_EQ(guard->AnimationCondition(), 6);
  EXPECT_FALSE(guard->HasKind(kKindHidden));
  TGPObject* next = Ordered(kNationWanderers, kMonster, 300, 400, 17, 0);
  Scenario::Run(*next);
  Scenario::Run(*next);
  EXPECT_EQ(next->AnimationCondition(), 1);  // still guarding
  Scenario::Run(*next);
  EXPECT_EQ(next->AnimationCondition(), 6);
}

// ---------------------------------------------------------------- builders

class BuilderTest : public WandererTest {
 protected:
  TGPObject* Builder(int x, int y, int brickClass, int direction) {
    TGPObject* b = s.Make(kNationSpecial, kBuilder, x, y, "builder");
    b->General()->AddParamInt1 = brickClass;  // one description for the class
    b->General()->AddParamInt2 = direction;
    b->SetOrder(12, -1, -1, -1, -1);
    return b;
  }
  int Bricks() { return s.Nation(kNationBricks)->Objects().Count(); }
};

TEST_F(BuilderTest, ARowBuilderThreeBrickWidthsFromTheEdgeBuildsThree) {
  TGPObject* b = Builder(576 - 96, 100, 12, 1);
  Scenario::Run(*b);
  EXPECT_TRUE(b->Killed());
  ASSERT_EQ(Bricks(), 3);
  EXPECT_EQ(s.Nation(kNationBricks)->Objects().Get(0)->GetX(), 480);
  EXPECT_EQ(s.Nation(kNationBricks)->Objects().Get(2)->GetX(), 544);
}

TEST_F(BuilderTest, AColumnBuilderBuildsUpToTheTop) {
  Scenario::Run(*Builder(100, 40, 12, 2));
  EXPECT_EQ(Bricks(), 3);  // 40, 24, 8
}

TEST_F(BuilderTest, AnUnknownDirectionBuildsOneBrickAndARefusalEndsTheRow) {
  Scenario::Run(*Builder(100, 100, 12, 5));
  EXPECT_EQ(Bricks(), 1);
  s.Nation(kNationBricks)->SetObjectLimit(2);
  Scenario::Run(*Builder(100, 200, 12, 1));
  EXPECT_EQ(Bricks(), 2);
  s.Nation(kNationBricks)->SetObjectLimit(0);
  Scenario::Run(*Builder(100, 300, 12, 1));
  EXPECT_EQ(Bricks(), 0);
}

TEST_F(BuilderTest, ABuilderOfARandomClassNeedsALiveBrick) {
  TGPObject* b = Builder(100, 100, 0, 1);
  EXPECT_THROW(Scenario::Run(*b), EListError);
  s.Brick(300, 300, 13);
  Scenario::Run(*Builder(100, 100, 0, 5));
  EXPECT_EQ(Bricks(), 2);
  EXPECT_EQ(s.Nation(kNationBricks)->Objects().Get(1)->ClassId(), 13);
}

TEST_F(BuilderTest, ADrillDestroysTheBricksItTouchesAndEndsOutsideTheMap) {
  TGPObject* drill = Ordered(kNationSpecial, 161, 100, 100, 21, 0);
  TGPObject* brick = s.Brick(110, 100);
  Scenario::Run(*drill);
  EXPECT_TRUE(brick->Killed());
  EXPECT_EQ(brick->orderPhase, 5);
  drill->SetX(575);
  for (int i = 0; i < 3; ++i) Scenario::Run(*drill);
  EXPECT_TRUE(drill->Killed());
}

TEST_F(BuilderTest, ABrickLayerLaysCopiesBehindItAsItWalks) {
  s.Brick(300, 300);
  TGPObject* layer = Ordered(kNationSpecial, 161, 100, 100, 19, 0);
  for (int i = 0; i < 40; ++i) Scenario::Run(*layer);
  EXPECT_GE(Bricks(), 3);
  EXPECT_GT(layer->GetX(), 100);
}

TEST_F(BuilderTest, EmergeRiseAndFall) {
  TGPObject* emerging = Ordered(kNationWanderers, kMonster, 100, 100, 11, 0);
  emerging->SetKind(kKindHidden);
  Scenario::Run(*emerging);
  EXPECT_EQ(emerging->AnimationCondition(), 4);
  EXPECT_FALSE(emerging->HasKind(kKindHidden));

  TGPObject* falling = Ordered(kNationWanderers, kMonster, 100, 500, 18, 0);
  Scenario::Run(*falling);
  EXPECT_EQ(falling->GetDGCDirection(), 64);
  for (int i = 0; i < 200 && !falling->Killed(); ++i) Scenario::Run(*falling);
  EXPECT_TRUE(falling->Killed());

  TGPObject* rising = Ordered(kNationWanderers, kMonster, 100, 100, 16, 0);
  Scenario::Run(*rising);
  EXPECT_EQ(rising->GetY(), 576 - 5);
  for (int i = 0; i < 400 && rising->AnimationCondition() != 4; ++i) Scenario::Run(*rising);
  EXPECT_EQ(rising->AnimationCondition(), 4);
  EXPECT_LE(rising->GetY(), 490 - 4 - 10);
}

TEST_F(BuilderTest, ADeflectorFieldTurnsAndSpeedsTheBallsThatCrossIt) {
  TGPObject* field = Ordered(kNationSpecial, 161, 100, 100, 14, 0);
  SetClassParam(*field, 0x1E060000);  // range 6, 30 ticks
  TGPObject* ball = s.Ball(105, 105, 0, 4);
  s.random.Push(2);  // RandomSigned(6, 1): 2
  Scenario::Run(*field);
  EXPECT_TRUE(ball->HasKind(0x20000));
  EXPECT_EQ(ball->effectLimit, 30);
  EXPECT_EQ(ClassParam(*ball), 0x1E060002);
  EXPECT_EQ(field->Vibration().active, 1);
}

}  // namespace
}  // namespace gp::testing
