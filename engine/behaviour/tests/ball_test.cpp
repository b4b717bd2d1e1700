// The ball (order kind 4): bounces off bricks through the kernel's move requests, the paddle
// bounce, the exploding ball, the walls and the loss of balls.
#include <gtest/gtest.h>

#include "engine/behaviour/ball_flight.h"
#include "engine/behaviour/tests/scenario.h"

namespace gp::testing {
namespace {

class BallTest : public ::testing::Test {
 protected:
  Scenario s;
};

TEST_F(BallTest, ABallFlyingUpBouncesOffABrickAndScoresIt) {
  TGPObject* brick = s.Brick(95, 176);  // bottom edge 192
  TGPObject* ball = s.Ball(100, 200, 192, 4);
  s.Play(3);  // 196, 192, 188: the third step reaches into the brick
  EXPECT_EQ(ball->GetY(), 188);
  EXPECT_EQ(s.Score(), 0);
  s.Play(1);  // the move request bounces it straight down
  EXPECT_EQ(ball->GetDGCDirection(), 64);
  EXPECT_EQ(ball->GetY(), 192);
  EXPECT_EQ(s.Score(), 10);
  EXPECT_EQ(brick->Vibration().active, 1);
}

TEST_F(BallTest, TwoBricksInOnePassReflectOnceThroughTheKernelAndTwiceWhenBothAreHanded) {
  TGPObject* a = s.Brick(80, 176);
  TGPObject* b = s.Brick(112, 176);
  TGPObject* ball = s.Ball(107, 188, 192, 4);  // across the joint of the two
  s.Play(1);
  EXPECT_EQ(ball->GetDGCDirection(), 64);  // one reflection for the pass
  EXPECT_EQ(s.Score(), 20);                // the kernel hit the second brick itself
  EXPECT_EQ(a->Vibration().active, 1);
  EXPECT_EQ(b->Vibration().active, 1);

  TGPObject* other = s.Ball(107, 188, 192, 4);
  std::vector<TGPObject*> both{a, b};
  ResolveHits(*other, UnionRect(a->GetBounds(), b->GetBounds()), both);
  EXPECT_EQ(other->GetDGCDirection(), 192);  // reflected for each of them: back where it was
  EXPECT_TRUE(both.empty());
}

TEST_F(BallTest, APiercingBallPassesSoftBricksButBouncesOffSolidOnes) {
  TGPObject* soft = s.Brick(95, 176);
  TGPObject* ball = s.Ball(100, 188, 192, 4, kPiercingBallClass);
  std::vector<TGPObject*> struck{soft};
  ResolveHits(*ball, soft->GetBounds(), struck);
  EXPECT_EQ(ball->GetDGCDirection(), 192);
  soft->toughness = kSolidToughness;
  ball->SetY(188);
  struck = {soft};
  ResolveHits(*ball, soft->GetBounds(), struck);
  EXPECT_EQ(ball->GetDGCDirection(), 64);
}

TEST_F(BallTest, TheExplodingBallSetsOffTheSoftBricksWithinItsRadius) {
  TGPObject* ball = s.Ball(200, 200, 0, 4, kExplodingBallClass);  // centre 205, 205
  TGPObject* near = s.Brick(220, 180);   // centre 236, 188: 35 away
  TGPObject* solid = s.Brick(170, 215);  // centre 186, 223: 26 away
  solid->toughness = kSolidToughness;
  TGPObject* far = s.Brick(260, 260);  // 95 away
  CollectForMoveRequests(*ball, false);
  EXPECT_EQ(near->Vibration().active, 1);
  EXPECT_EQ(near->Vibration().cause.Get(), ball);
  EXPECT_EQ(solid->Vibration().active, 0);
  EXPECT_EQ(far->Vibration().active, 0);
  EXPECT_EQ(s.kernel->MoveRequests().InUse(), 0);
}

TEST(BallLoss, ABallBelowTheLineIsLostAndTheLastOneEndsTheLife) {
  struct Case {
    int y;
    int balls;
    bool lost;
  };
  for (const Case& c : {Case{495, 1, false}, Case{496, 2, true}, Case{496, 1, true}}) {
    Scenario w;
    TGPObject* ball = w.Ball(100, c.y, 0, 4);  // flying sideways: d = Y + 10
    TGPObject* second = c.balls == 2 ? w.Ball(300, 100, 0, 4) : nullptr;
    Scenario::Run(*ball);
    if (!c.lost) {
      EXPECT_FALSE(ball->Killed());
      EXPECT_EQ(w.endLives, 0);
    } else if (c.balls == 2) {
      EXPECT_TRUE(ball->Killed());
      EXPECT_FALSE(second->Killed());
      EXPECT_EQ(w.endLives, 0);
    } else {
      EXPECT_FALSE(ball->Killed());  // the life's end clears the balls
      EXPECT_EQ(w.endLives, 1);
      EXPECT_EQ(ball->Kind(), 0u);
    }
  }
}

TEST_F(BallTest, TheBottomWallSendsTheBallBackWithAPhantomAndNoSound) {
  s.map->SetKind(kKindBottomWall);
  TGPObject* ball = s.Ball(100, 493, 64, 4);  // 497 + 10 passes the line + 10
  Scenario::Run(*ball);
  EXPECT_EQ(ball->GetY(), 470);
  EXPECT_EQ(ball->GetDGCDirection() < 128, false);  // now flying up (jitter aside)
  EXPECT_EQ(s.endLives, 0);
  EXPECT_TRUE(s.PostedSounds().empty());
  ASSERT_EQ(ball->Attached()->Count(), 1);
  EXPECT_EQ(ball->Attached()->Items(0)->ClassId(), 1);
}

TEST_F(BallTest, WallBouncesPostTheBounceSoundAndJitterNearTheAxes) {
  TGPObject* ball = s.Ball(572, 300, 0, 4);  // reaches the right wall
  s.random.Push(79);                         // RandomSigned(40, 10): -7.9 rounds to -8
  Scenario::Run(*ball);
  EXPECT_EQ(ball->GetX(), 566);
  EXPECT_EQ(s.PostedSounds(), std::vector<int>{1});
  EXPECT_EQ(ball->GetDGCDirection(), 122);  // 128 after the bounce, near 128: minus 6
}

TEST_F(BallTest, TimedEffectsRevertTheClassAndEndTheSpin) {
  TGPObject* exploding = s.Ball(100, 100, 0, 4, kExplodingBallClass);
  exploding->General()->AddParamInt1 = 1;  // 1 / 1.1 of a tick
  Scenario::Run(*exploding);
  EXPECT_EQ(exploding->ClassId(), kExplodingBallClass);
  Scenario::Run(*exploding);
  EXPECT_EQ(exploding->ClassId(), kNormalBallClass);
  EXPECT_EQ(exploding->CurrentOrder()->kind, 4);  // the normal ball's animation flies on

  TGPObject* spinning = s.Ball(300, 100, 0, 4);
  SetFlags(*spinning, kKindTurnSigned, true);
  SetClassParam(*spinning, 0xFFFE);  // -2 a tick
  spinning->effectLimit = 1;
  Scenario::Run(*spinning);
  EXPECT_EQ(spinning->GetDGCDirection(), 254);
  Scenario::Run(*spinning);
  EXPECT_EQ(spinning->GetDGCDirection(), 252);
  EXPECT_FALSE(spinning->HasKind(kKindTurnSigned));  // its tick is over
  Scenario::Run(*spinning);
  EXPECT_EQ(spinning->GetDGCDirection(), 252);
}

TEST_F(BallTest, ImmunityRunsOutAfterItsLimit) {
  TGPObject* ball = s.Ball(100, 100, 0, 4);
  SetFlags(*ball, kKindImmune, true);
  ball->effectLimit = 2;
  for (int i = 0; i < 2; ++i) Scenario::Run(*ball);
  EXPECT_TRUE(ball->HasKind(kKindImmune));
  Scenario::Run(*ball);
  EXPECT_FALSE(ball->HasKind(kKindImmune));
}

// ---------------------------------------------------------------- the paddle bounce

class PaddleBounceTest : public BallTest {
 protected:
  TGPObject* paddle = nullptr;
  TGPObject* ball = nullptr;
  void SetUp() override {
    paddle = s.Paddle(240, 490);  // bounds 240..336 (centre 288), 490..506
    ball = s.Ball(273, 482, 64, 4);  // centre 278: 10 left of the paddle's centre
  }
};

TEST_F(PaddleBounceTest, OffsetRuleOnTheLineFromAbove) {
  struct Case {
    bool reversed;
    int direction;
  };
  for (const Case& c : {Case{false, 182}, Case{true, 202}}) {
    ball->SetKind(-kKindClearAll);
    if (c.reversed) ball->SetKind(0x40000);
    ball->SetX(273);
    EXPECT_FALSE(PaddleBounce(*ball, *paddle, 192));
    // v = trunc(10 x 100 / 96) = 10; the step after the bounce does not turn it.
    EXPECT_EQ(ball->GetDGCDirection(), c.direction) << c.reversed;
  }
  EXPECT_EQ(BehaviourState().ballHitCounter, 2);
  EXPECT_FALSE(BehaviourState().ballReturned);
}

TEST_F(PaddleBounceTest, SpinDependsOnThePaddleSpeedAndTheDifficulty) {
  struct Case {
    int difficulty;
    bool spins;
  };
  // 20 / 1.8 / SpinDivisor: 8.55, 6.94, 5.56 against a paddle moving at 7.
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
    s.SetDifficulty(c.difficulty);
    ball->SetKind(-kKindClearAll);
    SetClassParam(*ball, 0x12340000);
    paddle->SetDGCVelocityX(7);
    s.kernel->CommandLine().Reset();
    PaddleBounce(*ball, *paddle, 192);
    EXPECT_EQ(ball->HasKind(0x10000), c.spins) << c.difficulty;
    if (!c.spins) continue;
    EXPECT_EQ(ball->effectLimit, 30);
    EXPECT_EQ(ball->effectTicks, 0);
    EXPECT_EQ(ClassParam(*ball), 0x12340002);  // the ball is left of the centre: +2
    EXPECT_EQ(s.PostedSounds(), std::vector<int>{1});
  }
}

TEST_F(PaddleBounceTest, ACatchingPaddleHoldsTheBall) {
  paddle->SetKind(kKindCatch);
  EXPECT_TRUE(PaddleBounce(*ball, *paddle, 192));
  EXPECT_TRUE(ball->HasKind(kKindHeld));
  EXPECT_EQ(ball->Owner(), paddle);
  EXPECT_EQ(paddle->Held().size(), 1u);
  EXPECT_EQ(ball->AnimationCondition(), 2);
  EXPECT_EQ(BehaviourState().ballHitCounter, 0);
}

TEST_F(PaddleBounceTest, APaddleWithoutWidthOrHeightGivesNoOffset) {
  paddle->collision = TRect{0, 0, 0, 0};
  PaddleBounce(*ball, *paddle, 192);
  EXPECT_EQ(ball->GetDGCDirection(), 192);
  PaddleBounce(*ball, *paddle, 256);  // a side normal uses the height
  EXPECT_EQ(ball->GetDGCDirection(), 0);
}

TEST_F(PaddleBounceTest, ABallStruckThroughTheKernelBouncesOffThePaddle) {
  ball->SetY(484);  // its bottom reaches into the paddle
  s.Play(1);
  EXPECT_GT(ball->GetDGCDirection(), 128);  // flying up again
  EXPECT_EQ(BehaviourState().ballHitCounter, 1);
}

TEST_F(BallTest, MonsterReactionsCurveRedirectOrSpeedTheBall) {
  TGPObject* ball = s.Ball(100, 100, 0, 4);
  TGPObject* monster = s.Make(kNationWanderers, 33, 100, 120, "monster");
  SetClassParam(*monster, 0x00280002);  // curve for 0x28 ticks
  MonsterReaction(*ball, *monster);
  EXPECT_TRUE(ball->HasKind(0x1));
  EXPECT_EQ(ball->effectLimit, 0x28);
  EXPECT_EQ(ClassParam(*ball), 0x00280002);
  SetClassParam(*monster, 0x4);  // straight along +x
  ball->SetDGCDirection(100);
  MonsterReaction(*ball, *monster);
  EXPECT_EQ(ball->GetDGCDirection(), 0);
}

}  // namespace
}  // namespace gp::testing
