// Paddle steering (order kind 3): the order's lifecycle, the effects and the collisions.
#include <gtest/gtest.h>

#include "engine/behaviour/tests/scenario.h"

namespace gp::testing {
namespace {

int32_t Request(int dx, int mode = 0) {
  return static_cast<int32_t>((static_cast<uint32_t>(mode) << 16) | static_cast<uint16_t>(dx));
}

class PaddleTest : public ::testing::Test {
 protected:
  Scenario s;
  TGPObject* paddle = nullptr;
  void SetUp() override { paddle = s.Paddle(240, 490); }
  void Order(int dx, int dy = 0, int a = 0, int mode = 0) {
    paddle->SetOrder(3, a, Request(dx, mode), static_cast<uint16_t>(dy), 0);
  }
  void Call(int times = 1) {
    for (int i = 0; i < times && paddle->CurrentOrder() != nullptr; ++i) Scenario::Run(*paddle);
  }
};

TEST_F(PaddleTest, OnTheLineAnOrderEndsOnItsSecondCallAndStopsThePaddle) {
  Order(1);
  Call();
  EXPECT_EQ(paddle->GetX(), 241);  // one step of the acceleration
  EXPECT_DOUBLE_EQ(paddle->GetDGCVelocityX(), 1);
  ASSERT_NE(paddle->CurrentOrder(), nullptr);
  EXPECT_EQ(paddle->CurrentOrder()->started, 1);
  Call();
  EXPECT_EQ(paddle->GetX(), 242);  // moves once more, then stops
  EXPECT_EQ(paddle->CurrentOrder(), nullptr);
  EXPECT_EQ(paddle->orderPhase, 5);
  EXPECT_EQ(paddle->RawVelocityX(), 0);
  EXPECT_EQ(paddle->RawVelocityY(), 0);
  EXPECT_EQ(paddle->GetY(), 490);
}

TEST_F(PaddleTest, AHoveringPaddleKeepsItsOrder) {
  paddle->SetKind(0x100);
  Order(1);
  Call(6);
  EXPECT_NE(paddle->CurrentOrder(), nullptr);
}

TEST_F(PaddleTest, AFrozenPaddleKeepsTheRequestUntilTheFreezeIsOver) {
  paddle->SetKind(kKindFrozen);  // resets the freeze counter
  Order(1);
  Call();
  EXPECT_EQ(paddle->GetX(), 240);
  EXPECT_EQ(paddle->Vibration().active, 1);
  EXPECT_EQ(ObjectTuning().freezeCounter, 1);
  EXPECT_EQ(paddle->CurrentOrder()->paramB, Request(1));
  ObjectTuning().freezeCounter = Playfield().freezeTime;
  Call();
  EXPECT_FALSE(paddle->HasKind(kKindFrozen));
  EXPECT_EQ(paddle->GetX(), 241);
}

TEST_F(PaddleTest, InvertedControlsTurnARightRequestLeft) {
  paddle->SetKind(0x20);
  paddle->General()->AddParamInt1 = 100;  // the inversion's duration
  Order(1);
  Call();
  EXPECT_EQ(paddle->GetX(), 239);
}

TEST_F(PaddleTest, TheWallBumpSoundsOnlyWhenFasterThanTheSpeed) {
  struct Case {
    double speed;
    double vx;
    bool sound;
  };
  for (const Case& c : {Case{0, 5, true}, Case{5, 5, false}}) {
    paddle->SetX(480);  // its right end on the right wall
    paddle->SetSpeedOnly(c.speed);
    paddle->SetDGCVelocityX(c.vx);
    Order(1);
    Call();
    EXPECT_EQ(s.PostedSounds() == std::vector<int>{7}, c.sound) << c.speed;
    EXPECT_EQ(paddle->GetX(), 480);
    s.kernel->CommandLine().Reset();
  }
}

TEST_F(PaddleTest, MouseSteeringSetsTheVelocityOnceAndTheConsumedRequestStopsIt) {
  struct Case {
    uint32_t flags;
    double velocity;
  };
  BehaviourState().mouseControl = true;
  for (const Case& c : {Case{0, 9}, Case{0x200, 2}, Case{0x400, 40.5}}) {
    paddle->SetKind(-kKindClearAll);
    if (c.flags != 0) paddle->SetKind(static_cast<int32_t>(c.flags));
    paddle->SetX(100);
    paddle->SetDGCVelocityX(0);
    Order(9, 0, 2, 2);
    Call();
    // The velocity setter keeps the paddle within its maximum speed (20).
    EXPECT_DOUBLE_EQ(paddle->GetDGCVelocityX(), std::min(c.velocity, 20.0)) << c.flags;
    Call();
    EXPECT_EQ(paddle->RawVelocityX(), 0) << c.flags;
  }
}

TEST_F(PaddleTest, AStillPaddleTouchingABrickGetsAVerticalVelocity) {
  s.Brick(300, 480);
  Order(0);
  Call();
  EXPECT_DOUBLE_EQ(paddle->GetDGCVelocityY(), 2);
}

TEST_F(PaddleTest, TheExitGateEndsTheLevelBeforeTheNextLevelAndIsGoneAtOnce) {
  TGPObject* gate = s.Make(kNationBalls, kExitGateClass, 260, 485, "gate");
  Order(0);
  Call();
  EXPECT_EQ(s.PostedKinds(), (std::vector<int>{kCmdEndLevel, kCmdNextLevel}));
  EXPECT_TRUE(gate->Killed());
}

TEST_F(PaddleTest, AFreePaddleRisesAndHitsTheTopLine) {
  paddle->SetKind(kKindFreePaddle);
  paddle->SetY(30);
  paddle->SetDGCVelocityY(-7);
  Order(0, -1);
  Call();
  EXPECT_EQ(paddle->GetY(), 24);  // 30 - 7 would pass the top line
  EXPECT_EQ(paddle->RawVelocityY(), 0);
  EXPECT_EQ(s.PostedSounds(), std::vector<int>{8});
  // Above its line the order lives on: gravity keeps renewing it.
  for (int i = 0; i < 5; ++i) Call();
  EXPECT_NE(paddle->CurrentOrder(), nullptr);
  EXPECT_GT(paddle->GetY(), 24);
}

}  // namespace
}  // namespace gp::testing
