// Falling prizes (order kind 5), the catch, the effect table look-up and the prize effects.
#include <gtest/gtest.h>

#include "engine/behaviour/prizes.h"
#include "engine/behaviour/tests/scenario.h"
#include "engine/objects/prize_tables.h"

namespace gp::testing {
namespace {

class PrizeTest : public ::testing::Test {
 protected:
  Scenario s;
  TGPObject* paddle = nullptr;
  void SetUp() override {
    for (int c : {42, 46, 61, 124, 125, 126, 127, 128, 129, 130}) {
      s.Describe(c, 16, 16);
      s.General(c, [](TGPGeneralObject& g) {
        g.MinSpeed = 6;  // 4 pixels a tick
        g.MaxSpeed = 6;
        g.PriceForDeath = 7;
        g.AddParamInt4 = 65535;
      });
    }
    paddle = s.Paddle(240, 490);
  }
  void Effect(int classId, int effect) { ObjectTables().prizes.push_back(TTableRecord{1, 0, 1000, effect, classId}); }
  TGPObject* Falling(int x, int y, int classId = 42) {
    TGPObject* p = s.Prize(x, y, classId);
    p->SetDGCDirection(64);
    return p;
  }
};

TEST_F(PrizeTest, APrizeFallingOntoThePaddleIsCaughtScoredAndRunsItsEffect) {
  Effect(42, 17);
  TGPObject* prize = Falling(270, 470);
  s.Play(1);  // 474: its bottom on the paddle's top edge
  EXPECT_FALSE(prize->Killed());
  s.Play(1);
  EXPECT_TRUE(prize->Killed());
  EXPECT_EQ(s.Score(), 7);
  EXPECT_TRUE(paddle->HasKind(kKindFrozen));
}

TEST_F(PrizeTest, APrizeThatReachesThePaddleLineUncaughtIsDestroyed) {
  paddle->SetX(0);
  TGPObject* stays = Falling(400, 485);  // 489
  TGPObject* gone = Falling(300, 486);   // 490
  Scenario::Run(*stays);
  Scenario::Run(*gone);
  EXPECT_FALSE(stays->Killed());
  EXPECT_TRUE(gone->Killed());
  EXPECT_EQ(s.Score(), 0);
}

TEST_F(PrizeTest, APrizeSteersTowardsStraightDownTheShortWay) {
  TGPObject* prize = s.Prize(300, 100);  // starts up: 192
  Scenario::Run(*prize);
  EXPECT_EQ(prize->GetDGCDirection(), 190);
  prize->SetDGCDirection(200);
  Scenario::Run(*prize);
  EXPECT_EQ(prize->GetDGCDirection(), 202);
  prize->SetDGCDirection(61);
  Scenario::Run(*prize);
  EXPECT_EQ(prize->GetDGCDirection(), 64);
}

TEST_F(PrizeTest, TheLastOverlappingPaddleInTheListIsTheCatcher) {
  Effect(42, 17);
  TGPObject* second = s.Make(kNationPaddle, kPaddleClass, 250, 490, "second");
  TGPObject* prize = s.Prize(270, 480);
  TListGPObject list;
  list.Add(paddle);
  list.Add(second);
  EXPECT_TRUE(PrizeCaught(list, nullptr, *prize));
  EXPECT_FALSE(paddle->HasKind(kKindFrozen));
  EXPECT_TRUE(second->HasKind(kKindFrozen));
}

TEST(PrizeEffectOf, FirstRecordLowByteAndOneSharedRecordForTheCollectables) {
  ObjectTables() = TObjectTables{};
  EXPECT_EQ(PrizeEffectOf(42), 0);
  ObjectTables().prizes = {TTableRecord{1, 0, 10, 0x105, 42}, TTableRecord{1, 10, 20, 9, 42},
                           TTableRecord{1, 20, 30, 33, 127}};
  EXPECT_EQ(PrizeEffectOf(42), 5);
  for (int c = 124; c <= 130; ++c) EXPECT_EQ(PrizeEffectOf(c), 33) << c;
  EXPECT_EQ(PrizeEffectOf(43), 0);
  ObjectTables() = TObjectTables{};
}

TEST_F(PrizeTest, FlagEffectsOnThePaddle) {
  struct Case {
    int effect;
    uint32_t before;
    uint32_t after;
  };
  const Case cases[] = {
      {3, 0, 0x2},          {5, 0x8, 0x4},        {7, 0x204, 0x8},     {17, 0, 0x10},
      {19, 0, 0x20},        {20, 0, 0x40},        {21, 0x200, 0},      {21, 0, 0x400},
      {21, 0x400, 0x400},   {23, 0x408, 0x8},     {23, 0x8, 0x200},    {52, 0x6, 0x4},
      {53, 0x6, 0x2},       {54, 0xC, 0x4},
  };
  TGPObject* prize = s.Prize(100, 100);
  for (const Case& c : cases) {
    paddle->SetKind(-kKindClearAll);
    if (c.before != 0) paddle->SetKind(static_cast<int32_t>(c.before));
    paddle->General()->AddParamInt1 = 0x00050009;  // a running clock
    EXPECT_TRUE(RunPrizeEffect(c.effect, *paddle, *prize));
    EXPECT_EQ(paddle->Kind(), c.after) << c.effect << " from " << c.before;
    if (c.effect == 19 || c.effect == 20) {
      EXPECT_EQ(paddle->General()->AddParamInt1, 9) << c.effect;
    }
  }
}

TEST_F(PrizeTest, FlagAndClassEffectsOnEveryBall) {
  struct Case {
    int effect;
    uint32_t flags;
    int classId;
  };
  const Case cases[] = {
      {22, 0x40000, 62}, {50, 0x20000, 62}, {4, 0, 64}, {6, 0x4000, 63}, {31, 0xC000, 65}, {30, 0x800, 62},
  };
  TGPObject* prize = s.Prize(100, 100);
  std::vector<TGPObject*> balls{s.Ball(100, 300, 0, 4), s.Ball(300, 300, 0, 4)};
  for (const Case& c : cases) {
    for (TGPObject* b : balls) {
      b->SetKind(-kKindClearAll);
      ChangeClassKeepingFrame(*b, 62);
      b->General()->AddParamInt1 = 0x00070003;
    }
    RunPrizeEffect(c.effect, *paddle, *prize);
    for (TGPObject* b : balls) {
      EXPECT_EQ(b->Kind(), c.flags) << c.effect;
      EXPECT_EQ(b->ClassId(), c.classId) << c.effect;
    }
    if (c.effect != 50) {
      EXPECT_EQ(balls[0]->General()->AddParamInt1, 3) << c.effect;  // clock reset
    }
  }
}

TEST_F(PrizeTest, TheBottomWallEffectRaisesTheMapFlagAndRestartsItsCounter) {
  BehaviourState().bottomWallCounter = 120;
  RunPrizeEffect(9, *paddle, *s.Prize(100, 100));
  EXPECT_TRUE(s.map->HasKind(kKindBottomWall));
  EXPECT_EQ(BehaviourState().bottomWallCounter, 0);
}

TEST_F(PrizeTest, TheSeventhLetterGivesTheLivesBonusAndEmptiesTheSet) {
  Effect(124, 33);
  TGPField* letters = s.kernel->Variables().refs.fd_Prizes;
  for (int n : {0, 1, 2, 3, 4, 5}) letters->SetValue(n);
  TGPObject* again = s.Prize(270, 480, 125);
  EXPECT_TRUE(PrizeCaught(TListGPObject{}, paddle, *again));  // already held: the set stays
  EXPECT_EQ(letters->Members().count(), 6u);
  EXPECT_EQ(s.Score(), 7);
  TGPObject* last = s.Prize(270, 480, 130);
  EXPECT_TRUE(PrizeCaught(TListGPObject{}, paddle, *last));
  EXPECT_EQ(letters->Members().count(), 0u);
  EXPECT_EQ(VariantToInt(s.kernel->Variables().refs.fd_Life->GetValue()), 5);
  EXPECT_EQ(BehaviourState().bonusLives, 5);
  EXPECT_EQ(s.Score(), 14);
}

TEST_F(PrizeTest, EffectsThatFindNothingLeaveThePrizeUnscored) {
  for (int effect : {25, 36}) {  // no spawn table, no soft brick
    Effect(42, effect);
    TGPObject* prize = s.Prize(270, 480);
    EXPECT_FALSE(PrizeCaught(TListGPObject{}, paddle, *prize)) << effect;
    EXPECT_FALSE(prize->Killed());
    EXPECT_EQ(s.Score(), 0);
    ObjectTables().prizes.clear();
  }
}

TEST_F(PrizeTest, TheGrowingPaddleDestroysWhatItNowTouchesButNotBalls) {
  s.Describe(kPaddleClass, 96, 16, 3, 1);
  TGPObject* grown = s.Make(kNationPaddle, kPaddleClass, 100, 300, "grown");
  TGPObject* brick = s.Brick(150, 305);
  TGPObject* ball = s.Ball(120, 305, 0, 4);
  RunPrizeEffect(0, *grown, *s.Prize(10, 10));
  EXPECT_EQ(grown->frameRow, 1);
  EXPECT_TRUE(brick->Killed());
  EXPECT_FALSE(ball->Killed());
}

TEST_F(PrizeTest, MirrorModeEmptiesTheWanderersAndStripsTheCatcher) {
  TGPObject* monster = s.Make(kNationWanderers, 33, 300, 100, "monster");
  paddle->SetKind(kKindCatch);
  s.map->SetKind(kKindBottomWall);
  RunPrizeEffect(27, *paddle, *s.Prize(10, 10));
  EXPECT_TRUE(TGPSprite::MirrorSwitch());
  EXPECT_EQ(paddle->Kind(), 0u);
  EXPECT_FALSE(s.map->HasKind(kKindBottomWall));
  EXPECT_EQ(s.Nation(kNationWanderers)->Objects().Count(), 0);
  (void)monster;
}

TEST_F(PrizeTest, PrizeBatchesAndTheExitGate) {
  RunPrizeEffect(34, *paddle, *s.Prize(10, 10));
  int batch = 0;
  for (TGPObject* o : s.Nation(kNationPrizes)->Objects().Raw()) batch += o->ClassId() == 61;
  EXPECT_EQ(batch, 6);
  auto count = [this](int classId) {
    int n = 0;
    for (TGPObject* o : s.Nation(kNationPrizes)->Objects().Raw()) n += o->ClassId() == classId;
    return n;
  };
  RunPrizeEffect(29, *paddle, *s.Prize(10, 10));  // 8 prizes in play: a batch
  EXPECT_EQ(count(46), 6);
  RunPrizeEffect(29, *paddle, *s.Prize(10, 10));  // more than 9: none
  EXPECT_EQ(count(46), 6);
  RunPrizeEffect(28, *paddle, *s.Prize(10, 10));
  RunPrizeEffect(28, *paddle, *s.Prize(10, 10));
  int gates = 0;
  for (TGPObject* o : s.Nation(kNationBalls)->Objects().Raw()) gates += o->ClassId() == kExitGateClass;
  EXPECT_EQ(gates, 1);
}

}  // namespace
}  // namespace gp::testing
