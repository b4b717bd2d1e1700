// Game objects built in code: movement, frames, lifetime, orders, kind flags, carrying,
// hits, prize and spawn tables, the object pool and level descriptions.
#include <gtest/gtest.h>

#include "engine/data/level_stream.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/order.h"
#include "engine/objects/simple_routines.h"
#include "engine/objects/tests/object_world_fixture.h"

namespace gp::testing {
namespace {

void Scripted(TGPGeneralObject& g) {
  g.ProcessingEvents = true;
  g.MDName = "script";
  g.AddParamInt4 = 65535;
}

class ObjectsTest : public ::testing::Test {
 protected:
  ObjectWorld w;
  void SetUp() override {
    for (int id : {1, 3, 12, 57, 62, 99, 124, 125}) {
      w.Describe(id);
      w.General(id, Scripted);
    }
  }
};

// ---------------------------------------------------------------- movement

TEST_F(ObjectsTest, PositionRoundsUpOnTheFractionsTopBitAndStepsInFixedPoint) {
  TGPObject* o = w.Spawn(kNationBricks, 12, 100, 0, "o");
  o->FixedX() = TFixed::FromRaw((100 << 16) | 0x8000);
  EXPECT_EQ(o->GetX(), 101);
  o->SetDGCMaxSpeed(10);
  o->SetDGCVelocityX(0.5);
  ASSERT_EQ(o->RawVelocityX(), 0x8000);
  o->StepX();
  EXPECT_EQ(o->GetX(), 101);
  EXPECT_EQ(o->FixedX().Fraction(), 0);
  EXPECT_EQ(o->MapColumn(), 1);
  o->UndoStepX();
  EXPECT_EQ(o->FixedX().Raw(), (100 << 16) | 0x8000);
}

TEST_F(ObjectsTest, DirectionSetsTheVelocityFromTheFineTables) {
  TGPObject* o = w.Spawn(kNationBricks, 12, 0, 0, "o");
  o->SetDGCMaxSpeed(10);
  o->SetDGCSpeed(2.0);
  o->SetDGCDirection(64);
  EXPECT_EQ(o->RawVelocityX(), 0);
  EXPECT_EQ(o->RawVelocityY(), 2 * 65536);
  o->SetDGCDirection(256);
  EXPECT_EQ(o->GetDGCDirection(), 0);
  EXPECT_EQ(o->RawVelocityX(), 2 * 65536);
  o->SetDGCDirection(-1);
  EXPECT_EQ(o->GetDGCDirection(), 255);
}

TEST_F(ObjectsTest, SpeedIsClampedWithoutTheVelocityCheckAndLeftToIt) {
  TGPObject* o = w.Spawn(kNationBricks, 12, 0, 0, "o");
  o->SetDGCMaxSpeed(3);
  o->SetDGCMinSpeed(1);
  o->SetDGCSpeed(5);
  EXPECT_DOUBLE_EQ(o->GetDGCSpeed(), 3);
  o->SetDGCSpeed(0.5);
  EXPECT_DOUBLE_EQ(o->GetDGCSpeed(), 1);
  o->SetDGCVelocityX(-7);
  EXPECT_DOUBLE_EQ(o->GetDGCVelocityX(), -3);

  std::vector<int> components;
  w.kernel->OnCheckVelocity = [&](double& v, TGPStructure*, int xy) {
    components.push_back(xy);
    if (xy == 4) v = 8;
  };
  o->SetDGCSpeed(5);
  EXPECT_DOUBLE_EQ(o->GetDGCSpeed(), 8);
  o->SetDGCVelocityY(-7);
  EXPECT_DOUBLE_EQ(o->GetDGCVelocityY(), -7);
  EXPECT_EQ(components, (std::vector<int>{4, 1}));
}

TEST_F(ObjectsTest, Reflections) {
  struct Case {
    int direction;
    bool vertical;
    int expected;
  };
  const Case cases[] = {{0, true, 0}, {192, true, 64}, {1, true, 255}, {32, false, 96}, {0, false, 128}, {200, false, 184}};
  TGPObject* o = w.Spawn(kNationBricks, 12, 0, 0, "o");
  for (const Case& c : cases) {
    o->SetDGCDirection(c.direction);
    if (c.vertical) {
      o->ReflectVertical();
    } else {
      o->ReflectHorizontal();
    }
    EXPECT_EQ(o->GetDGCDirection(), c.expected) << c.direction << (c.vertical ? " vertical" : " horizontal");
  }
}

TEST_F(ObjectsTest, AccelerationStopsAtTheLimitsAndFollowsTheSpeedFactor) {
  TGPObject* o = w.Spawn(kNationBricks, 12, 0, 0, "o");
  o->SetDGCMaxSpeed(3);
  o->SetDGCMinSpeed(1);
  o->SetAcceleration(0.75);
  o->SetDGCSpeed(1);
  ObjectTuning().currentSpeedFactor = 2.0;
  o->Accelerate();
  EXPECT_DOUBLE_EQ(o->GetDGCSpeed(), 2.5);
  o->Accelerate();
  EXPECT_DOUBLE_EQ(o->GetDGCSpeed(), 3);
  o->Decelerate();
  EXPECT_DOUBLE_EQ(o->GetDGCSpeed(), 2.25);
  o->Decelerate();
  o->Decelerate();
  o->Decelerate();
  EXPECT_DOUBLE_EQ(o->GetDGCSpeed(), 1);

  w.SetDifficulty(2);
  o->SetKindBits(kKindSpeedUp);
  w.kernel->OnCheckVelocity = [](double&, TGPStructure*, int) {};
  o->Accelerate();
  EXPECT_NEAR(o->GetDGCSpeed(), 1 + 0.75 * 5 * 1.3, 1e-4);
}

// ---------------------------------------------------------------- frames

TEST_F(ObjectsTest, FrameSelectionStyles) {
  struct Case {
    TStyleAniSprite style;
    int linesWidth, linesHeight, hTicks;
    std::vector<int> frames;  // results of successive selections from column 0, row 0
  };
  const Case cases[] = {
      // swNo: column 0 always (it never advances): C x (H - 1) + R.
      {TStyleAniSprite::swNo, 3, 4, 0, {0, 0, 0}},
      // swAll with roll tick 0: every call changes; W x R + C with C wrapping after W - 1.
      {TStyleAniSprite::swAll, 3, 2, 0, {1, 2, 0, 1}},
      // swDirection: W x C + R, C wrapping after H - 1.
      {TStyleAniSprite::swDirection, 2, 3, 0, {2, 4, 0, 2}},
      // swOnce stops on the last column and stays there.
      {TStyleAniSprite::swOnce, 3, 2, 0, {2, 4, 4, 4}},
      // Roll tick 4 (HTicksPerChange 2): a change on every third call.
      {TStyleAniSprite::swAll, 4, 1, 2, {0, 0, 1, 1, 1, 2}},
  };
  int id = 130;
  for (const Case& c : cases) {
    ++id;
    TStructureSlide& set = w.Describe(id, 32, 16, c.linesWidth, c.linesHeight, c.style);
    for (TOneSlide& s : set.slides) s.HTicksPerChange = static_cast<uint8_t>(c.hTicks);
    TGPObject* o = w.Spawn(kNationBricks, id, 0, 0, "o");
    ASSERT_NE(o, nullptr);
    std::vector<int> got;
    for (size_t i = 0; i < c.frames.size(); ++i) got.push_back(o->SelectFrame());
    EXPECT_EQ(got, c.frames) << "case " << id;
  }
}

TEST_F(ObjectsTest, SizeStyleScalesTheCollisionRectangleWithTheFrameRow) {
  TStructureSlide& set = w.Describe(140, 32, 16, 4, 1, TStyleAniSprite::swSize);
  for (TOneSlide& s : set.slides) {
    s.IncSize = 2;
    s.IncSizeH = 1;
  }
  TGPObject* o = w.Spawn(kNationBricks, 140, 10, 20, "o");
  o->SetFrame(3);
  EXPECT_EQ(o->collision, (TRect{-6, -3, 38, 19}));
  EXPECT_EQ(o->SelectFrame(), 3);
  EXPECT_EQ(o->GetBounds(), (TRect{4, 17, 48, 39}));
  o->SetFrame(4);  // beyond LinesWidth: ignored
  EXPECT_EQ(o->frameRow, 3);
}

// ---------------------------------------------------------------- lifetime

TEST_F(ObjectsTest, LifetimeRunsOutAndKillsOnce) {
  w.General(57, [](TGPGeneralObject& g) {
    Scripted(g);
    g.AddParamInt4 = 0;
  });
  TGPObject* o = w.Spawn(kNationBricks, 57, 0, 0, "brief");
  o->Move(0, {}, nullptr);
  EXPECT_TRUE(o->Killed());
  EXPECT_TRUE(w.Pool().Contains(o));
  EXPECT_EQ(w.log.Count("brief runs " + std::to_string(kOnCarrion)), 1u);
  o->SetKilled(true);
  EXPECT_EQ(w.log.Count("brief runs " + std::to_string(kOnCarrion)), 1u);

  TGPObject* lasting = w.Spawn(kNationBricks, 12, 0, 0, "lasting");
  lasting->lifetime = 2;
  lasting->Move(0, {}, nullptr);
  lasting->Move(0, {}, nullptr);
  EXPECT_FALSE(lasting->Killed());
  lasting->Move(0, {}, nullptr);
  EXPECT_TRUE(lasting->Killed());
  TGPObject* forever = w.Spawn(kNationBricks, 12, 0, 0, "forever");
  for (int life : {65535, -1}) {
    forever->lifetime = life;
    forever->Move(0, {}, nullptr);
    EXPECT_EQ(forever->lifetime, life);
    EXPECT_FALSE(forever->Killed());
  }
}

// ---------------------------------------------------------------- orders

std::vector<std::string>* g_routineCalls = nullptr;
void RecordingRoutine(TGPObject& o, uint8_t pass, const TRect&, TListStructure*) {
  if (g_routineCalls) g_routineCalls->push_back(o.Name() + " pass " + std::to_string(pass));
}

TEST_F(ObjectsTest, SetOrderStoresTheTagParametersAndRoutineAndReturnsTheOldChain) {
  const TBehaviourRoutine saved = BehaviourRoutine(4);
  SetBehaviourRoutine(4, &RecordingRoutine);
  std::vector<std::string> calls;
  g_routineCalls = &calls;
  TGPObject* o = w.Spawn(kNationBalls, 62, 0, 0, "ball");
  TListOrder& pool = TListOrder::Instance();
  o->SetOrder(0, 1, 2, 3, 5);
  const int inUse = pool.InUse();
  o->SetOrder(4, 0, 5, 7, 200);
  EXPECT_EQ(pool.InUse(), inUse);
  ASSERT_NE(o->CurrentOrder(), nullptr);
  EXPECT_EQ(o->CurrentOrder()->tag, 72);
  EXPECT_EQ(o->OrderTag(), 72);
  EXPECT_EQ(o->CurrentOrder()->paramB, 5);
  EXPECT_EQ(o->CurrentOrder()->paramC, 7);
  EXPECT_EQ(o->CurrentOrder()->routine, &RecordingRoutine);
  o->Move(0, {}, nullptr);
  o->Move(1, {}, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"ball pass 0", "ball pass 1"}));

  o->SetOrder(22, 0, 0, 0, 0);  // no such kind: nothing changes
  EXPECT_EQ(o->CurrentOrder()->kind, 4);
  g_routineCalls = nullptr;
  SetBehaviourRoutine(4, saved);
}

TEST_F(ObjectsTest, EndCurrentOrderKeepsLastingKindsOnly) {
  TGPObject* o = w.Spawn(kNationBricks, 12, 0, 0, "o");
  for (int kind : {13, 14, 19, 20, 21}) {
    o->SetOrder(kind, -1, -1, -1, -1);
    o->EndCurrentOrder();
    ASSERT_NE(o->CurrentOrder(), nullptr) << kind;
    EXPECT_EQ(o->CurrentOrder()->kind, kind);
  }
  for (int kind : {0, 4, 5, 9, 15}) {
    o->SetOrder(kind, -1, -1, -1, -1);
    o->EndCurrentOrder();
    EXPECT_EQ(o->CurrentOrder(), nullptr) << kind;
  }
}

TEST_F(ObjectsTest, KindSetUps) {
  w.Describe(141, 32, 16, 4, 1);
  TGPObject* o = w.Spawn(kNationBricks, 141, 0, 0, "o");
  o->SetFrame(2);
  o->SetOrder(9, -1, -1, -1, -1);  // SetFrame(0)
  EXPECT_EQ(o->frameRow, 0);
  o->turn = 128;
  o->SetOrder(1, -1, -1, -1, -1);  // frame from the turn: 128 x 4 / 256
  EXPECT_EQ(o->frameRow, 2);
  EXPECT_EQ(o->CurrentOrder()->routine, nullptr);
  o->orderPhase = 5;
  o->SetOrder(3, 1, 2, 3, -1);
  EXPECT_EQ(o->CurrentOrder()->counter, 2);
  EXPECT_EQ(o->CurrentOrder()->paramA, 1);
  EXPECT_EQ(o->orderPhase, 0);
  o->SetOrder(15, -1, -1, -1, -1);
  EXPECT_EQ(o->CurrentSlide()->orderParameter, 0x28030000);
  w.random.Push(0);  // RandomSigned(38, 1) = 0
  o->SetOrder(5, -1, -1, -1, -1);
  EXPECT_EQ(o->GetDGCDirection(), 192);
}

TEST_F(ObjectsTest, ReleasingAnOrderTwiceLeavesThePoolWhole) {
  TListOrder& pool = TListOrder::Instance();
  const int before = pool.InUse();
  TOrder* a = pool.NewOrder();
  TOrder* b = pool.NewOrder();
  pool.ReleaseOrder(a);
  pool.ReleaseOrder(a);
  EXPECT_EQ(pool.InUse(), before + 1);
  EXPECT_TRUE(pool.IsInUse(b));
  TOrder* c = pool.NewOrder();
  EXPECT_NE(c, b);
  pool.ReleaseOrder(b);
  pool.ReleaseOrder(c);
  pool.ReleaseOrder(c);
  EXPECT_EQ(pool.InUse(), before);
}

TEST_F(ObjectsTest, SimpleKindsVanishAndLiveForTheirClock) {
  TGPObject* v = w.Spawn(kNationBricks, 12, 0, 0, "v");
  v->SetOrder(20, -1, -1, -1, -1);
  v->Move(0, {}, nullptr);
  EXPECT_TRUE(v->Killed());

  w.General(3, [](TGPGeneralObject& g) {
    g.AddParamInt1 = 2;  // duration 2 ticks at difficulty 1 (2 / 1.1)
    g.AddParamInt4 = 65535;
  });
  TGPObject* t = w.Spawn(kNationWanderers, 3, 0, 0, "t");
  t->SetOrder(13, -1, -1, -1, -1);
  t->Move(0, {}, nullptr);
  t->Move(0, {}, nullptr);
  EXPECT_FALSE(t->Killed());
  EXPECT_EQ(static_cast<uint32_t>(t->General()->AddParamInt1) >> 16, 2u);
  t->Move(0, {}, nullptr);
  EXPECT_TRUE(t->Killed());
  EXPECT_EQ(t->General()->AddParamInt1, 2);
}

// ---------------------------------------------------------------- kind flags

TEST_F(ObjectsTest, PaddleFlagsTakeWeaponsAndEffectsAndTheClearAllFlagGivesThemBack) {
  w.General(1, [](TGPGeneralObject& g) {
    g.IDWeapon = "3\n5";
    g.AddParamInt4 = 65535;
  });
  TGPObject* paddle = w.Spawn(kNationPaddle, 1, 0, 0, "paddle");
  ObjectTuning().freezeCounter = 40;
  paddle->SetKind(kKindArmed);
  ASSERT_NE(paddle->Weapon(), nullptr);
  EXPECT_EQ(paddle->Weapon()->ClassId(), 3);
  paddle->SetKind(kKindArmed);
  EXPECT_EQ(paddle->Weapon()->ClassId(), 5);
  paddle->SetKind(kKindArmed);  // last entry: stays
  EXPECT_EQ(paddle->Weapon()->ClassId(), 5);
  paddle->SetKind(kKindFreePaddle | kKindCatch | kKindSlowAccel | kKindFrozen);
  EXPECT_EQ(paddle->General()->Media, 2);
  EXPECT_EQ(ObjectTuning().freezeCounter, 0);
  std::vector<int> effects;
  for (TGPStructure* s : paddle->Attached()->Raw()) effects.push_back(s->ClassId());
  EXPECT_EQ(effects, (std::vector<int>{4, 8, 9}));
  paddle->SetKind(kKindCatch);  // already set: no second effect
  EXPECT_EQ(paddle->Attached()->Count(), 3);

  paddle->SetKind(-kKindClearAll);
  EXPECT_EQ(paddle->Kind(), 0u);
  EXPECT_EQ(paddle->Weapon(), nullptr);
  EXPECT_EQ(paddle->Attached()->Count(), 0);
  EXPECT_EQ(paddle->General()->Media, 0);
  EXPECT_EQ(w.weapons->pooled.size(), 2u);
}

TEST_F(ObjectsTest, SpeedUpFlagScalesBySuperSpeedupOfTheDifficulty) {
  TGPObject* ball = w.Spawn(kNationBalls, 62, 0, 0, "ball");
  ball->SetDGCMaxSpeed(100);
  ball->SetDGCSpeed(10);
  w.SetDifficulty(3);
  ball->SetKind(kKindSpeedUp);
  EXPECT_NEAR(ball->GetDGCSpeed(), 15, 1e-4);
  EXPECT_TRUE(ball->HasKind(kKindSpeedUp));
  w.SetDifficulty(4);
  EXPECT_THROW(ball->SetKind(kKindSpeedUp), ERangeError);
}

TEST_F(ObjectsTest, HeldFlagsNeedACarrierObject) {
  TGPObject* ball = w.Spawn(kNationBalls, 62, 50, 50, "ball");
  ball->SetKind(kKindHeld);  // owner is the nation: nothing at all
  EXPECT_FALSE(ball->HasKind(kKindHeld));
  TGPObject* paddle = w.Spawn(kNationPaddle, 1, 100, 400, "paddle");
  ball->SetOwner(paddle);
  ball->SetKind(kKindHeld);
  EXPECT_TRUE(ball->HasKind(kKindHeld));
  EXPECT_TRUE(paddle->HasKind(kKindCarrying));
  EXPECT_EQ(paddle->Held(), (std::vector<TGPObject*>{ball}));
  EXPECT_EQ(ball->GetY(), 400 - 16);
  EXPECT_EQ(paddle->AddHeld(ball), 1);  // already held: its index + 1
  ball->SetKind(-kKindHeld);
  EXPECT_FALSE(ball->HasKind(kKindHeld));
  EXPECT_TRUE(paddle->Held().empty());
  EXPECT_FALSE(paddle->HasKind(kKindCarrying));
}

// ---------------------------------------------------------------- carrying and launching

TEST_F(ObjectsTest, FireAndLaunchSendsEveryHeldBallByItsOffsetFromTheCentre) {
  w.Describe(1, 96, 16);
  for (TOneSlide& s : w.animations[1]->slides) s.IDCondition = 4;
  w.General(62, [](TGPGeneralObject& g) {
    g.MinSpeed = 3;  // 2 pixels per tick
    g.MaxSpeed = 30;
    g.AddParamInt4 = 65535;
  });
  TGPObject* paddle = w.Spawn(kNationPaddle, 1, 200, 400, "paddle");  // centre x 248
  std::vector<TGPObject*> balls;
  for (int x : {180, 232, 262}) {  // centres 196, 248, 278
    TGPObject* b = w.Spawn(kNationBalls, 62, x, 380, "b" + std::to_string(x));
    b->SetOwner(paddle);
    b->SetKind(kKindHeld);
    balls.push_back(b);
  }
  ASSERT_EQ(paddle->Held().size(), 3u);
  // AddHeld moved each ball left by the paddle's collision-left inset (0 here).
  paddle->FireAndLaunch(true);
  EXPECT_TRUE(paddle->Held().empty());
  EXPECT_FALSE(paddle->HasKind(kKindCarrying));
  const int left = balls[0]->GetDGCDirection();
  const int centre = balls[1]->GetDGCDirection();
  const int right = balls[2]->GetDGCDirection();
  EXPECT_EQ(centre, 224);  // vx = +min, vy = -min: up and to the right
  EXPECT_GT(left, 128);
  EXPECT_LT(left, 192);  // up and to the left
  EXPECT_GT(right, centre);  // flatter than the centre ball
  EXPECT_LT(right, 256);
  for (TGPObject* b : balls) {
    EXPECT_FALSE(b->HasKind(kKindHeld));
    EXPECT_DOUBLE_EQ(b->GetDGCSpeed(), 2);
  }
}

TEST_F(ObjectsTest, FireAndLaunchNeedsThePaddleAnimation) {
  TGPObject* paddle = w.Spawn(kNationPaddle, 1, 200, 400, "paddle");  // IDCondition 1
  TGPObject* b = w.Spawn(kNationBalls, 62, 200, 380, "b");
  b->SetOwner(paddle);
  b->SetKind(kKindHeld);
  paddle->FireAndLaunch(true);
  EXPECT_EQ(paddle->Held().size(), 1u);
  paddle->SetKind(-kKindCarrying);  // clearing the carrying flag launches too
  EXPECT_TRUE(paddle->Held().empty());
}

// ---------------------------------------------------------------- hits

TEST_F(ObjectsTest, HitScoresByClassHitterAndDifficulty) {
  w.General(12, [](TGPGeneralObject& g) {
    Scripted(g);
    g.PriceForDeath = 10;
  });
  w.General(3, [](TGPGeneralObject& g) {
    Scripted(g);
    g.PriceForDeath = 7;
  });
  w.Describe(62, 16, 16, 4, 1);
  struct Case {
    int struckClass, hitterClass, hitterRow, difficulty, toughness, gain;
  };
  const Case cases[] = {
      {12, 62, 2, 3, 0, 90},   // a ball of frame row 2 on a brick of price 10, difficulty 3
      {12, 1, 0, 2, 0, 20},    // any hitter scores on bricks
      {12, 62, 0, 1, 256, 0},  // solid bricks give nothing
      {3, 62, 1, 1, 0, 14},    // wanderers score only when a ball hits them
      {3, 1, 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    TGPObject* struck = w.Spawn(kNationBricks, c.struckClass, 0, 0, "struck");
    TGPObject* hitter = w.Spawn(kNationBalls, c.hitterClass, 0, 0, "hitter");
    struck->toughness = c.toughness;
    struck->animationColumn = 3;
    hitter->SetFrame(c.hitterRow);
    w.SetDifficulty(c.difficulty);
    const int before = w.Score();
    w.log.Clear();
    hitter->Hit(struck, hitter);
    EXPECT_EQ(w.Score() - before, c.gain) << c.struckClass << " by " << c.hitterClass;
    EXPECT_EQ(struck->Vibration().active, 1);
    EXPECT_EQ(struck->Vibration().cause.Get(), hitter);
    EXPECT_EQ(struck->animationColumn, c.toughness == 256 ? 3 : 0);
    EXPECT_EQ(w.log.Count("struck runs " + std::to_string(kOnCollision)), 1u);
  }
}

TEST_F(ObjectsTest, HitOnAHiddenObjectOnlyRevealsIt) {
  w.General(12, [](TGPGeneralObject& g) {
    Scripted(g);
    g.PriceForDeath = 10;
  });
  TGPObject* struck = w.Spawn(kNationBricks, 12, 0, 0, "struck");
  TGPObject* ball = w.Spawn(kNationBalls, 62, 0, 0, "ball");
  struck->SetKindBits(kKindHidden);
  ball->Hit(struck, ball);
  EXPECT_FALSE(struck->HasKind(kKindHidden));
  EXPECT_EQ(w.Score(), 0);
  EXPECT_EQ(struck->Vibration().active, 0);
  EXPECT_EQ(w.log.Count("struck runs " + std::to_string(kOnCollision)), 1u);
}

TEST_F(ObjectsTest, TheLastHitIsRememberedWhenTheHitterIsPooled) {
  w.General(62, [](TGPGeneralObject& g) {
    Scripted(g);
    g.MinDamage = 2;
    g.MaxDamage = 4;
  });
  w.Describe(62, 16, 16, 4, 1);
  TGPObject* struck = w.Spawn(kNationBricks, 12, 0, 0, "struck");
  TGPObject* ball = w.Spawn(kNationBalls, 62, 0, 0, "ball");
  ball->SetFrame(1);
  ball->Hit(struck, ball);
  ball->SetKilled(true);
  const TRecordedHit& hit = struck->LastHit();
  EXPECT_EQ(hit.hitter.Get(), nullptr);  // gone, not another object
  EXPECT_EQ(struck->Vibration().cause.Get(), nullptr);
  EXPECT_TRUE(hit.recorded);
  EXPECT_EQ(hit.classId, 62);
  EXPECT_EQ(hit.frameRow, 1);
  EXPECT_EQ(hit.maxDamage, 4);
  TGPObject* reused = w.Spawn(kNationBalls, 62, 0, 0, "again");
  EXPECT_EQ(reused, ball);
  EXPECT_EQ(hit.hitter.Get(), nullptr);
}

// ---------------------------------------------------------------- prizes and spawns

TEST_F(ObjectsTest, PrizeTableUsesStrictBoundsAndTheCollectedLetters) {
  ObjectTables().prizes = {{0, 100, 200, 0, -1}, {0, 100, 200, 0, 99}, {0, 200, 300, 0, 126}, {0, 300, 400, 0, 125}};
  TGPObject* brick = w.Spawn(kNationBricks, 12, 0, 0, "brick");
  struct Case {
    int number;
    int expected;
  };
  for (const Case& c : std::vector<Case>{{100, -1}, {101, 99}, {199, 99}, {200, -1}, {250, 124}, {400, -1}}) {
    EXPECT_EQ(PickPrizeClass(brick, c.number, false), c.expected) << c.number;
  }
  w.map->SetKindBits(kKindBottomWall);
  EXPECT_EQ(PickPrizeClass(brick, 150, false), -1);
  TGPField* prizes = w.kernel->Variables().refs.fd_Prizes;
  for (int i : {0, 1, 2}) prizes->SetValue(i);
  EXPECT_EQ(PickPrizeClass(brick, 250, false), 127);
  EXPECT_EQ(PickPrizeClass(brick, 350, false), 127);
  for (int i : {3, 4, 5, 6}) prizes->SetValue(i);
  EXPECT_EQ(PickPrizeClass(brick, 250, false), -1);
  prizes->ClearList();
  w.Spawn(kNationPrizes, 124, 0, 0, "letter");
  EXPECT_EQ(PickPrizeClass(brick, 250, false), 124);
  EXPECT_EQ(PickPrizeClass(brick, 250, true), -1);
  brick->toughness = 256;
  EXPECT_EQ(PickPrizeClass(brick, 350, false), -1);
  TGPObject* wanderer = w.Spawn(kNationWanderers, 3, 0, 0, "w");
  EXPECT_EQ(PickPrizeClass(wanderer, 350, false), -1);
}

TEST_F(ObjectsTest, SpawnTableIncludesBothBounds) {
  ObjectTables().spawns = {{0, 10, 20, 0, 3}, {0, 21, 21, 0, 32}};
  for (auto [number, expected] : std::vector<std::pair<int, int>>{{9, -1}, {10, 3}, {20, 3}, {21, 32}, {22, -1}}) {
    EXPECT_EQ(PickSpawnClass(number), expected) << number;
  }
}

TEST_F(ObjectsTest, DropPrizesPlacesOneBelowTheBrickPerClass) {
  TGPObject* brick = w.Spawn(kNationBricks, 12, 64, 100, "brick");
  brick->DropPrizes({99, 99, -1, 12}, {2, 2, 2, 2});
  TGPNation* prizes = w.Nation(kNationPrizes);
  ASSERT_EQ(prizes->Objects().Count(), 1);
  TGPObject* prize = prizes->Objects().Get(0);
  EXPECT_EQ(prize->ClassId(), 99);
  EXPECT_EQ(prize->GetX(), 64);
  EXPECT_EQ(prize->GetY(), 100 + 16 + 2);
  EXPECT_EQ(prize->doubleA, 0);
  EXPECT_FALSE(prize->RegisteredCells().empty());
  brick->DropPrizes({124}, {1});  // not from the object pool
  EXPECT_EQ(prizes->Objects().Count(), 1);
}

TEST_F(ObjectsTest, SplinterCentresPiecesOnTheSource) {
  w.Describe(160, 8, 8);
  w.General(160, [](TGPGeneralObject& g) {
    Scripted(g);
    g.MaxSpeed = 6;
  });
  TGPObject* source = w.Spawn(kNationBricks, 12, 100, 100, "source");
  w.Spawn(kNationOthers, 160, 0, 0, "earlier")->SetKilled(true);  // reused: no new random draws
  w.random.Push(150);  // speed Round(150 / 100) = 2
  w.random.Push(40);   // direction
  source->Splinter(source, 1, {160, -1});
  TGPNation* others = w.Nation(kNationOthers);
  ASSERT_EQ(others->Objects().Count(), 1);
  TGPObject* piece = others->Objects().Get(0);
  EXPECT_EQ(piece->GetX(), 100 + 16 - 4);
  EXPECT_EQ(piece->GetY(), 100 + 8 - 4);
  EXPECT_EQ(piece->GetDGCDirection(), 40);
  EXPECT_DOUBLE_EQ(piece->GetDGCSpeed(), 2);
}

// ---------------------------------------------------------------- the pool

TEST_F(ObjectsTest, PoolReusesObjectsByClass) {
  TGPNation* bricks = w.Nation(kNationBricks);
  std::vector<TGPStructure*> pushed;
  w.kernel->OnPUSH = [&](TGPStructure* s) {
    pushed.push_back(s);
    EXPECT_EQ(s->ClassId(), 12);  // still readable for the handler
  };
  TGPObject* a = w.Spawn(kNationBricks, 12, 0, 0, "a");
  THandle<TGPObject> handle(a);
  a->SetKilled(true);
  EXPECT_EQ(pushed, (std::vector<TGPStructure*>{a}));
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(bricks->Objects().Count(), 0);
  EXPECT_EQ(w.Pool().Count(), 1);
  EXPECT_NE(w.Spawn(kNationBricks, 57, 0, 0, "other"), a);
  TGPObject* again = w.Spawn(kNationBricks, 12, 0, 0, "again");
  EXPECT_EQ(again, a);
  EXPECT_FALSE(again->Killed());
  EXPECT_TRUE(bricks->Objects().Contains(again));
  EXPECT_EQ(w.Pool().Count(), 0);
  EXPECT_EQ(handle.Get(), nullptr);

  again->SetAlive(false);  // back through the alive flag, and once more after reuse
  EXPECT_TRUE(w.Pool().Contains(again));
  w.Spawn(kNationBricks, 12, 0, 0, "third");
  again->SetAlive(false);
  EXPECT_TRUE(w.Pool().Contains(again));
  w.kernel->OnPUSH = nullptr;
}

TEST_F(ObjectsTest, PoolRespectsTheNationLimitAndAppliesBindings) {
  TGPNation* bricks = w.Nation(kNationBricks);
  int moves = 0;
  bricks->AddEventBinding(12, 0, TNotifyEvent([&](TGPStructure*) { ++moves; }), 0, kSlotMove);
  bricks->SetObjectLimit(1);
  TGPObject* a = w.Spawn(kNationBricks, 12, 0, 0, "a");
  EXPECT_EQ(w.kernel->NewObject(kPoolObject, bricks, 12, true), nullptr);
  EXPECT_EQ(w.kernel->NewObject(kPoolObject, a, 12, true), nullptr);  // a game object owner counts its nation
  a->Move(0, {}, nullptr);
  EXPECT_EQ(moves, 2);  // OnGPMove fires twice per tick
  EXPECT_EQ(w.Pool().Get(nullptr, 12, false), nullptr);
}

// ---------------------------------------------------------------- level descriptions

TEST_F(ObjectsTest, LevelDescriptionSetsSpeedsOrdersAndVisibility) {
  TGPObject* o = w.Spawn(kNationBricks, 12, 0, 0, "o");
  TGPGObj d;
  d.classId = 12;
  d.MinSpeed = 6;
  d.MaxSpeed = 12;
  d.Toughness = 3;
  d.defaultOrderType = 3;
  d.orderParameter = 77;
  d.active = 0;
  d.IDWeapon = "4";
  AssignLevelDescription(d, *o);
  EXPECT_DOUBLE_EQ(o->GetDGCMinSpeed(), 4);
  EXPECT_DOUBLE_EQ(o->GetDGCSpeed(), 4);
  EXPECT_DOUBLE_EQ(o->GetDGCMaxSpeed(), 8);
  EXPECT_EQ(o->toughness, 3);
  ASSERT_NE(o->CurrentOrder(), nullptr);
  EXPECT_EQ(o->CurrentOrder()->kind, 3);
  EXPECT_EQ(o->CurrentSlide()->orderParameter, 77);
  EXPECT_EQ(o->General()->SizeWeapon, 1);
  EXPECT_TRUE(o->HasKind(kKindHidden));

  d.defaultOrderType = 0;
  d.active = 1;
  AssignLevelDescription(d, *o);
  EXPECT_EQ(o->GetAnimationOrdDefault(), 0);
  EXPECT_FALSE(o->HasKind(kKindHidden));
}

TEST_F(ObjectsTest, AnObjectWithoutDescriptionOrAnimationGetsDefaults) {
  TGPNation* n = w.Nation(kNationBricks);
  TGPObject bare(n, 150);  // neither animation nor general description
  EXPECT_EQ(bare.General(), nullptr);
  EXPECT_EQ(bare.Drawable(), 0);
  EXPECT_EQ(bare.DefaultSlide(), 1);
  bare.Move(0, {}, nullptr);
  EXPECT_FALSE(bare.Killed());
  bare.Draw();
  bare.FireAndLaunch(true);
  EXPECT_EQ(PickPrizeClass(&bare, 10, true), -1);
  EXPECT_EQ(n->CreateObject(0, 0, false, false, 150), nullptr);
}

TEST_F(ObjectsTest, DrawPlacesTheFrameAtThePositionLessTheOrigin) {
  w.map->ScrollBy(0, 0);  // origin (0, 0)
  TGPObject* o = w.Spawn(kNationBricks, 12, 70, 90, "o");
  w.log.Clear();
  o->Draw();
  EXPECT_EQ(w.log.Matching("draw"), (std::vector<std::string>{"draw c12 frame 0 at 70,90"}));
  o->SetKindBits(kKindHidden);
  o->Draw();
  EXPECT_EQ(w.log.Matching("draw").size(), 1u);
}

}  // namespace
}  // namespace gp::testing
