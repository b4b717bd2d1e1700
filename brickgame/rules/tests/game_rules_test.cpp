#include "brickgame/rules/game_rules.h"

#include <gtest/gtest.h>

#include "brickgame/rules/tests/level_fixture.h"
#include "engine/objects/prize_tables.h"
#include "brickgame/rules/rule_flags.h"
#include "engine/data/animation.h"
#include "engine/effects/phantom.h"
#include "engine/effects/phantom_pool.h"
#include "engine/objects/kind_flags.h"

#include <map>
#include <memory>
#include <tuple>

namespace glendrix::testing {
namespace {

// A level of one brick of the given class and strength, started with its handlers bound.
struct PlayWorld : LevelWorld {
  gp::TGPObject* brick = nullptr;
  gp::TGPObject* ball = nullptr;
  gp::TGPObject* paddle = nullptr;

  explicit PlayWorld(int toughness = 2, int brickClass = 12, const std::string& extra = "") {
    Describe(12, 32, 16, 4);
    Describe(62, 10, 10, 3);
    for (int c : {62, 10}) {
      General(c, [](gp::TGPGeneralObject& g) {
        g.MinDamage = 1;
        g.MaxDamage = 1;
        g.AddParamInt4 = 65535;
      });
    }
    std::string level = SimpleLevel("One", extra);
    level.replace(level.find("class 12 x 0 y 64 toughness 2"), 29,
                  "class " + std::to_string(brickClass) + " x 0 y 64 toughness " + std::to_string(toughness));
    kernel->DoCreateGames(MakeSet(SetHeader(1) + level));
    flow.StartLevel(0, true);
    brick = NationOf(gp::kNationBricks)->Objects().Raw().front();
    ball = NationOf(gp::kNationBalls)->Objects().Raw().front();
    paddle = gp::KernelPaddle(kernel.get());
  }
  gp::TGPObject* Hitter(int classId) {
    if (classId == 62) return ball;
    return Make(gp::kNationSpecial, classId, 300, 300, "hitter");
  }
  void HitAndSettle(gp::TGPObject* hitter) {
    hitter->Hit(brick, hitter);
    brick->SetVibration(100, 0);
  }
};

TEST(BrickDamageTest, HitsDamageAndDestroyBricksByStrengthHitterAndBallFrame) {
  struct Case {
    int toughness, hitterClass, ballFrame;
    bool destroyed;
    int toughnessLeft, frameLeft;
  } cases[] = {
      {2, 62, 0, false, 1, 3},    // one point off; frame 0 - 1 is the last frame
      {3, 62, 2, true, 0, 0},     // a ball of frame 2 deals three times its damage
      {4, 62, 1, false, 2, 3},
      {256, 62, 0, false, 256, 0},  // indestructible for balls
      {256, 10, 0, true, 0, 0},     // but not for class 10
      {5, 10, 0, true, 0, 0},       // class 10 breaks a brick whatever is left
  };
  for (const Case& c : cases) {
    PlayWorld w(c.toughness);
    w.ball->SetFrame(c.ballFrame);
    w.HitAndSettle(w.Hitter(c.hitterClass));
    EXPECT_EQ(w.brick->Killed(), c.destroyed) << c.toughness << " " << c.hitterClass;
    if (c.destroyed) continue;
    EXPECT_EQ(w.brick->toughness, c.toughnessLeft) << c.toughness;
    if (c.toughness != 256) EXPECT_EQ(w.brick->frameRow, c.frameLeft) << c.toughness;
  }
}

TEST(BrickDamageTest, MoreThanTenHitsWhileVibratingBreakAnyBrick) {
  PlayWorld w(100);
  for (int i = 0; i < 11; ++i) w.ball->Hit(w.brick, w.ball);
  EXPECT_FALSE(w.brick->Killed());  // the first hit started the vibration: ten while vibrating
  w.ball->Hit(w.brick, w.ball);
  EXPECT_TRUE(w.brick->Killed());
}

TEST(BrickDamageTest, TheHitCountStartsAgainWhenTheVibrationEnds) {
  PlayWorld w(100);
  for (int i = 0; i < 8; ++i) w.ball->Hit(w.brick, w.ball);
  w.brick->SetVibration(100, 0);
  for (int i = 0; i < 8; ++i) w.ball->Hit(w.brick, w.ball);
  EXPECT_FALSE(w.brick->Killed());
}

TEST(BrickDamageTest, FixedBricksSurviveAnyNumberOfHits) {
  PlayWorld w(100, 112);
  for (int i = 0; i < 30; ++i) w.ball->Hit(w.brick, w.ball);
  EXPECT_FALSE(w.brick->Killed());
}

TEST(BrickDamageTest, PrizesDropByThePrizeChanceAtItsBound) {
  for (int roll : {500, 501}) {
    PlayWorld w(5, 12, "nation 1\nobject class 42 x 0 y 0 weight 1\n");
    ASSERT_EQ(w.session.level.prizeChance, 500);
    w.random.Push(roll);  // the chance
    w.random.Push(10);    // the table
    w.HitAndSettle(w.ball);
    EXPECT_EQ(w.NationOf(gp::kNationPrizes)->Objects().Count(), roll <= 500 ? 1 : 0) << roll;
  }
  // Strength 256 never drops a prize.
  PlayWorld w(256, 12, "nation 1\nobject class 42 x 0 y 0 weight 1\n");
  w.random.Push(0);
  w.random.Push(10);
  w.HitAndSettle(w.ball);
  EXPECT_EQ(w.NationOf(gp::kNationPrizes)->Objects().Count(), 0);
}

TEST(BallLossTest, LosingABallStartsTheCountdownAndANewLifeFollows) {
  PlayWorld w;
  w.session.stats.levelsWithoutLoss = 4;
  w.rules.BallLost();
  EXPECT_EQ(w.Life(), 4);
  EXPECT_EQ(w.session.stats.levelsWithoutLoss, 0);
  EXPECT_EQ(w.kernel->State(), gp::kStateCountdown);
  EXPECT_EQ(w.kernel->Countdown(), kLostBallCountdown);
  EXPECT_EQ(gp::KernelPaddle(w.kernel.get()), nullptr);
  EXPECT_EQ(w.NationOf(gp::kNationBalls)->Objects().Count(), 0);
  w.kernel->SetCountdown(0);
  w.kernel->Tick();
  gp::TGPObject* paddle = gp::KernelPaddle(w.kernel.get());
  ASSERT_NE(paddle, nullptr);
  EXPECT_EQ(paddle->GetY(), 490);
  EXPECT_EQ(w.kernel->State(), gp::kStatePlay);
  ASSERT_EQ(w.NationOf(gp::kNationBalls)->Objects().Count(), 1);
  EXPECT_EQ(w.NationOf(gp::kNationBalls)->Objects().Raw().front()->Owner(), paddle);
}

TEST(BallLossTest, TheLastLifeEndsTheGameAtOnce) {
  PlayWorld w;
  w.kernel->Variables().refs.fd_Life->SetValue(1);
  w.session.stats.cleanSheet = true;  // a medal would be due, but no message is shown
  w.SetLevel(1);
  w.rules.BallLost();
  EXPECT_EQ(w.kernel->State(), gp::kStateLevelOver);
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"main menu"});
  EXPECT_TRUE(w.bonus.HoldsMedal(9));
}

TEST(AutoLaunchTest, AHeldBallLeavesByItselfSoonerOnHarderDifficulties) {
  for (auto [difficulty, steps] : {std::pair{1, 520}, {2, 470}, {3, 420}}) {
    PlayWorld w;
    w.SetDifficulty(difficulty);
    ASSERT_EQ(w.paddle->Held().size(), 1u);
    for (int i = 0; i < steps; ++i) w.rules.KernelMove(w.kernel.get());
    EXPECT_EQ(w.paddle->Held().size(), 1u) << difficulty;
    w.rules.KernelMove(w.kernel.get());
    EXPECT_TRUE(w.paddle->Held().empty()) << difficulty;
  }
}

TEST(VelocityTest, BallsAndPaddlesAreHeldToTheDifficultysSpeeds) {
  PlayWorld w;
  w.session.ballSpeed = 5.0;
  w.session.maxSpeed = 20.0;
  double v = -8.0;
  w.rules.KernelCheckVelocity(v, w.ball, 0);
  EXPECT_DOUBLE_EQ(v, -5.0);
  w.ball->SetKindBits(w.ball->Kind() | 0x8000);  // sped up: times SuperSpeedup of difficulty 1
  v = 8.0;
  w.rules.KernelCheckVelocity(v, w.ball, 0);
  EXPECT_NEAR(v, 5.5, 1e-9);
  v = 30.0;
  w.rules.KernelCheckVelocity(v, w.paddle, 1);
  EXPECT_DOUBLE_EQ(v, 20.0);
}

TEST(NationSortTest, NationsTakeTheKeysOfTheirFirstObjects) {
  PlayWorld w;
  gp::TListNation& nations = w.kernel->Nations();
  for (gp::INation* n : nations.Raw()) n->AsStructure().SetKey(99);
  w.rules.KernelSortNation(nations);
  std::vector<int> keys;
  for (gp::INation* n : nations.Raw()) keys.push_back(n->AsStructure().Key());
  // Bricks 0, paddle 3, balls 4; the empty nations keep their key.
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.begin() + 3), (std::vector<int>{0, 3, 4}));
}

}  // namespace
}  // namespace glendrix::testing

namespace glendrix::testing {
namespace {

TEST(HeldBallTest, AHeldBallSlidesTowardsTheLeadingEndOfTheMovingPaddle) {
  PlayWorld w;
  w.ball->SelectAnimation(2);
  w.ball->heldOffsetX = 0;
  w.ball->heldOffsetY = -10;
  const int px = w.paddle->GetX();
  w.paddle->SetDGCVelocityX(5);
  w.rules.ObjectMove(w.ball);
  EXPECT_EQ(w.ball->GetX(), px + 3);  // 96 / 35 = 2.74 a step
  for (int i = 0; i < 40; ++i) w.rules.ObjectMove(w.ball);
  EXPECT_EQ(w.ball->GetX(), px + 86);  // the right end less the ball's width
  EXPECT_EQ(w.ball->GetY(), w.paddle->GetY() - 10);
  w.paddle->SetDGCVelocityX(-5);
  w.rules.ObjectMove(w.ball);
  EXPECT_EQ(w.ball->GetX(), px + 83);
  // A ball just born (animation state 1) stays where it is.
  w.ball->SelectAnimation(1);
  w.rules.ObjectMove(w.ball);
  EXPECT_EQ(w.ball->GetX(), px + 83);
}

TEST(BallLossTest, APoolThatRefusesThePaddleEndsTheGame) {
  PlayWorld w;
  w.rules.BallLost();
  w.NationOf(gp::kNationPaddle)->SetObjectLimit(0);
  w.kernel->SetCountdown(0);
  w.kernel->Tick();
  EXPECT_EQ(gp::KernelPaddle(w.kernel.get()), nullptr);
  EXPECT_EQ(w.kernel->State(), gp::kStateLevelOver);
  EXPECT_EQ(w.host.calls, (std::vector<std::string>{"log KernelNewLife: The pool gave no paddle", "main menu"}));
}

TEST(EffectOrderTest, ThePaddlesAttachmentsAreKeptInTheirOrder) {
  PlayWorld w;
  std::vector<int> classes;
  for (int c : {4, 20, 8, 7, 9}) {
    gp::TGPObject* o = w.Make(gp::kNationSpecial, c, 0, 0, "effect");
    w.paddle->EnsureAttached().Add(o);
  }
  w.paddle->SetOnChildAdded(&TGameRules::OnSort_Effect_Rocet);
  gp::TGPObject* extra = w.Make(gp::kNationSpecial, 5, 0, 0, "effect");
  w.paddle->EnsureAttached().Add(extra);
  for (gp::TGPStructure* s : w.paddle->Attached()->Raw()) classes.push_back(s->ClassId());
  EXPECT_EQ(classes, (std::vector<int>{7, 9, 8, 4, 20, 5}));
}

}  // namespace
}  // namespace glendrix::testing

namespace glendrix::testing {
namespace {

const char* kWanderers = "nation 2\nobject class 32 x 0 y 0 weight 100 toughness 2\n";

TEST(SpawnTest, WanderersAppearEveryHundredStepsByTheSpawnChance) {
  struct Case {
    int roll;
    bool mirror;
    int limit;
    bool spawns;
  } cases[] = {
      {199, false, 2, true},   // below the chance of 200 per mille
      {200, false, 2, false},  // at the chance: nothing
      {0, true, 2, false},     // never in mirror mode
      {0, false, 0, false},    // nor when the nation is full
  };
  for (const Case& c : cases) {
    PlayWorld w(2, 12, kWanderers);
    w.NationOf(gp::kNationWanderers)->SetObjectLimit(c.limit);
    gp::TGPSprite::SetMirrorSwitch(c.mirror);
    for (int i = 0; i < 100; ++i) w.rules.KernelMove(w.kernel.get());
    EXPECT_EQ(w.NationOf(gp::kNationWanderers)->Objects().Count(), 0);
    w.random.Push(c.roll);  // the chance
    w.random.Push(10);      // the table
    w.rules.KernelMove(w.kernel.get());
    EXPECT_EQ(w.NationOf(gp::kNationWanderers)->Objects().Count(), c.spawns ? 1 : 0) << c.roll << c.mirror;
    gp::TGPSprite::SetMirrorSwitch(false);
  }
}

TEST(WandererTest, HitsCountTheWanderersDestroyedByBallsAndOthers) {
  PlayWorld w(2, 12, kWanderers);
  gp::TGPNation* nation = w.NationOf(gp::kNationWanderers);
  auto spawn = [&] {
    gp::TGPObject* o = nation->CreateObject(100, 100, false, false, 32);
    o->toughness = 2;
    return o;
  };
  gp::TGPObject* a = spawn();
  w.ball->Hit(a, w.ball);
  a->SetVibration(100, 0);
  EXPECT_EQ(a->toughness, 1);
  w.ball->Hit(a, w.ball);
  a->SetVibration(100, 0);
  EXPECT_TRUE(a->Killed());
  // A class-63 ball destroys at once; a shot counts as destroyed otherwise.
  gp::TGPObject* b = spawn();
  gp::TGPObject* heavy = w.Make(gp::kNationBalls, 63, 300, 300, "heavy");
  heavy->Hit(b, heavy);
  b->SetVibration(100, 0);
  EXPECT_TRUE(b->Killed());
  gp::TGPObject* c = spawn();
  c->toughness = 1;
  w.General(6, [](gp::TGPGeneralObject& g) {
    g.MinDamage = 1;
    g.AddParamInt4 = 65535;
  });
  gp::TGPObject* shot = w.Make(gp::kNationSpecial, 6, 300, 300, "shot");
  shot->Hit(c, shot);
  c->SetVibration(100, 0);
  EXPECT_TRUE(c->Killed());
  EXPECT_EQ(w.session.stats.wanderersByBalls, 2);
  EXPECT_EQ(w.session.stats.byBallsThisLevel, 2);
  EXPECT_EQ(w.session.stats.otherwiseThisLevel, 1);
}

TEST(CleanSheetTest, OnlyFixedBricksLeftAndNoWanderersIsACleanSheet) {
  {
    PlayWorld w(2, 112);
    EXPECT_TRUE(w.rules.IsCleanSheet());
    EXPECT_FALSE(w.rules.HasBricksLeft(nullptr));
  }
  PlayWorld w2(256);
  EXPECT_FALSE(w2.rules.IsCleanSheet());
  EXPECT_FALSE(w2.rules.HasBricksLeft(nullptr));  // strength 256 cannot be broken
}

}  // namespace
}  // namespace glendrix::testing

namespace glendrix::testing {
namespace {

// PlayWorld with the real phantom pool and the effect classes of the wall (16) and the split's
// flash (3).
struct EffectsPlayWorld : PlayWorld {
  std::map<int, std::unique_ptr<gp::TOneEffects>> effects;

  EffectsPlayWorld() {
    for (auto [id, width, height] : {std::tuple{16, 96, 14}, {3, 48, 48}}) {
      auto e = std::make_unique<gp::TOneEffects>();
      e->Name = "e" + std::to_string(id);
      e->IDName = id;
      e->PatternWidth = width;
      e->PatternHeight = height;
      e->LinesWidth = 4;
      e->LinesHeight = 1;
      effects[id] = std::move(e);
    }
    gp::ObjectClasses().effect = [this](gp::TGPKernel*, int id) -> gp::TOneEffects* {
      auto it = effects.find(id);
      return it == effects.end() ? nullptr : it->second.get();
    };
    gp::InstallEffects(*kernel);
    phantoms = nullptr;
  }
  ~EffectsPlayWorld() { kernel.reset(); }  // before the descriptions go

  // The live phantoms of a class among the structure's children.
  std::vector<gp::TGPPhantom*> Phantoms(gp::TGPStructure& holder, int classId) {
    std::vector<gp::TGPPhantom*> out;
    for (int i = 0; i < holder.GetChildCount(); ++i) {
      auto* p = dynamic_cast<gp::TGPPhantom*>(holder.GetChild(i));
      if (p != nullptr && p->ClassId() == classId && !gp::PhantomPool(kernel.get())->Contains(p)) out.push_back(p);
    }
    return out;
  }
};

// The bottom wall goes up as a row of moving phantoms across the field when the map gets flag
// 4096, and comes down after its duration of steps; the count is left for the prize that raises
// the wall again to reset.
TEST(BottomWallTest, TheWallGoesUpAsARowOfPhantomsAndComesDownAfterItsDuration) {
  EffectsPlayWorld w;
  gp::TGPStructure& map = w.map->AsStructure();
  gp::BehaviourState().bottomWallCounter = 0;
  map.SetKind(gp::kKindBottomWall);
  ASSERT_TRUE(gp::MapHasKind(w.kernel.get(), gp::kKindBottomWall));
  std::vector<gp::TGPPhantom*> wall = w.Phantoms(*w.kernel, kWallPhantom);
  ASSERT_EQ(wall.size(), 1u + 500 / 96);
  for (size_t i = 0; i < wall.size(); ++i) {
    EXPECT_EQ(wall[i]->GetX(), static_cast<int>(i) * 96) << i;
    EXPECT_GE(wall[i]->GetY(), 450);
    EXPECT_LT(wall[i]->GetY(), 460);
    EXPECT_NE(dynamic_cast<gp::TGPPhantomMove*>(wall[i]), nullptr);
  }
  EXPECT_EQ(wall[0]->life, 300 - 300 / 5);
  // Raising it again while it stands adds nothing.
  map.SetKind(gp::kKindBottomWall);
  EXPECT_EQ(w.Phantoms(*w.kernel, kWallPhantom).size(), wall.size());
  for (int i = 0; i < 300; ++i) w.rules.KernelMove(w.kernel.get());
  EXPECT_TRUE(gp::MapHasKind(w.kernel.get(), gp::kKindBottomWall));
  w.rules.KernelMove(w.kernel.get());
  EXPECT_FALSE(gp::MapHasKind(w.kernel.get(), gp::kKindBottomWall));
  EXPECT_TRUE(w.Phantoms(*w.kernel, kWallPhantom).empty());
  EXPECT_EQ(gp::BehaviourState().bottomWallCounter, 300);
}

// A multi-ball split: a flash over the ball, and one new ball for each class of the list, fanning
// out below the ball in directions 140, 190 and 240.
TEST(SplitTest, ASplitSendsNewBallsFanningOutBelowTheBall) {
  EffectsPlayWorld w;
  w.paddle->FireAndLaunch(false);
  ASSERT_TRUE(w.paddle->Held().empty());
  gp::TGPNation* balls = w.NationOf(gp::kNationBalls);
  balls->SetObjectLimit(10);
  w.ball->SetX(200);
  w.ball->SetY(200);
  w.ball->SetDGCSpeed(8);
  w.rules.ObjectSplinter(balls, w.ball, {gp::kPoolObject, gp::kPoolObject, gp::kPoolObject}, {62, 62, 62});
  EXPECT_TRUE(balls->HasKind(kBit14));
  ASSERT_EQ(balls->Objects().Count(), 4);
  std::vector<int> directions;
  for (gp::TGPObject* b : balls->Objects().Raw()) {
    if (b == w.ball) continue;
    directions.push_back(b->GetDGCDirection());
    EXPECT_EQ(b->GetY(), 200 + w.ball->PatternHeight() + 2);
    EXPECT_EQ(b->GetX(), 200 + w.ball->HalfWidth() - b->HalfWidth());
    EXPECT_TRUE(b->HasKind(kBit14));
    EXPECT_EQ(b->effectLimit, 50);
    EXPECT_LE(b->GetDGCSpeed(), 8);
  }
  EXPECT_EQ(directions, (std::vector<int>{140, 190, 240}));
  gp::TGPStructure& map = w.map->AsStructure();
  const std::vector<gp::TGPPhantom*> flash = w.Phantoms(map, kSplitFlashPhantom);
  ASSERT_EQ(flash.size(), 1u);
  EXPECT_EQ(flash[0]->GetX(), 200 - 24);
  EXPECT_EQ(flash[0]->GetY(), 200 - 48);
}

// A new ball that would start in the middle of a brick (their centres meet, so no side to leave
// by) is destroyed at once.
TEST(SplitTest, ANewBallInTheMiddleOfABrickIsDestroyedAtOnce) {
  EffectsPlayWorld w;
  w.paddle->FireAndLaunch(false);
  gp::TGPNation* balls = w.NationOf(gp::kNationBalls);
  balls->SetObjectLimit(10);
  // The brick is 32 x 16, the balls 10 x 10: the new ball's centre on the brick's.
  w.ball->SetX(w.brick->GetX() + 16 - 5);
  w.ball->SetY(w.brick->GetY() + 8 - 5 - 10 - 2);
  auto alive = [&] {
    int n = 0;
    for (gp::TGPObject* b : balls->Objects().Raw()) n += b->Killed() ? 0 : 1;
    return n;
  };
  w.rules.ObjectSplinter(balls, w.ball, {gp::kPoolObject}, {62});
  EXPECT_EQ(alive(), 1);
  // Off the brick's centre the new ball stays.
  w.ball->SetX(w.ball->GetX() + 6);
  w.rules.ObjectSplinter(balls, w.ball, {gp::kPoolObject}, {62});
  EXPECT_EQ(alive(), 2);
}

}  // namespace
}  // namespace glendrix::testing
