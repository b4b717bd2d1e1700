// A whole level built in code played for many ticks: paddle, balls, a wall of bricks, falling
// prizes and wanderers under the bottom wall.
#include <gtest/gtest.h>

#include "engine/behaviour/tests/scenario.h"
#include "engine/objects/prize_tables.h"

namespace gp::testing {
namespace {

TEST(LevelScenario, ALevelPlaysForAThousandTicksWithEveryObjectInTheField) {
  Scenario s;
  SeededRandom random(11);
  SetRandomGenerator(&random);
  s.log.enabled = false;
  for (int c : {42, 33}) {
    s.Describe(c, 16, 16);
    s.General(c, [](TGPGeneralObject& g) {
      g.MinSpeed = 4;
      g.MaxSpeed = 12;
      g.PriceForDeath = 5;
      g.AddParamInt4 = 65535;
    });
  }
  ObjectTables().prizes.push_back(TTableRecord{1, 0, 1000, 17, 42});  // freezes the paddle
  TGPObject* paddle = s.Paddle(240, 490);
  for (int i = 0; i < 36; ++i) s.Brick((i % 18) * 32, 32 + (i / 18) * 16);
  std::vector<TGPObject*> movers;
  for (int i = 0; i < 6; ++i) movers.push_back(s.Ball(40 + 80 * i, 300, 200 + 5 * i, 4));
  for (int i = 0; i < 6; ++i) movers.push_back(s.Prize(60 + 80 * i, 250));
  for (int i = 0; i < 4; ++i) {
    TGPObject* w = s.Make(kNationWanderers, 33, 50 + 120 * i, 150, "wanderer");
    w->SetOrder(7, -1, -1, -1, -1);
    w->SetDGCDirection(40 * i);
    movers.push_back(w);
  }
  s.map->SetKind(kKindBottomWall);
  for (int tick = 0; tick < 1000; ++tick) {
    if (tick % 40 == 0) paddle->SetOrder(3, 0, tick % 80 == 0 ? 1 : 0xFFFF, 0, 0);  // left and right
    s.Play(1);
    for (TGPObject* o : s.Nation(kNationBalls)->Objects().Raw()) {
      ASSERT_GE(o->GetX() + o->collision.left, -8) << tick;
      ASSERT_LE(o->GetX(), 576) << tick;
      ASSERT_GE(o->GetY(), -8) << tick;
      ASSERT_LE(o->GetY(), 490) << tick;
    }
  }
  EXPECT_GT(s.Score(), 0);
  EXPECT_EQ(s.endLives, 0);
  EXPECT_EQ(s.Nation(kNationBalls)->Objects().Count(), 6);
  EXPECT_EQ(s.Nation(kNationWanderers)->Objects().Count(), 4);
  SetRandomGenerator(&s.random);
}

}  // namespace
}  // namespace gp::testing
