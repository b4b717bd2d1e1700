// Effects and phantoms: frame timing by imposition style, follow-up classes, following and
// orbiting owners, the phantom pool, parameter codes and the published properties.
#include <gtest/gtest.h>

#include "engine/effects/tests/effects_world.h"
#include "engine/reflect/component_stream.h"
#include "tools/gpr/formats.h"

namespace gp::testing {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  EffectsWorld w;
  TGPObject* paddle = nullptr;
  void SetUp() override {
    w.Describe(1, 32, 16);
    w.General(1, [](TGPGeneralObject&) {});
    paddle = w.Spawn(3, 1, 100, 200, "paddle");
    ASSERT_NE(paddle, nullptr);
  }
  // Draws the paddle (and so its attached effects) and returns the effects' draw lines.
  std::vector<std::string> DrawPaddle() {
    w.log.Clear();
    paddle->Draw();
    std::vector<std::string> lines;
    for (const std::string& call : w.log.calls) {
      if (call.rfind("draw e", 0) == 0) lines.push_back(call);
    }
    return lines;
  }
};

TEST_F(EffectsTest, TheFrameChangesOnEveryDelayPlusOnethCall) {
  for (uint8_t delay : {0, 1, 3}) {
    w.Effect(5, 16, 8, 8, delay);
    TGPEffects effect(w.kernel.get(), 5);
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) frames.push_back(effect.NextFrame());
    std::vector<int> expected;
    for (int i = 1; i <= 8; ++i) expected.push_back(i / (delay + 1) % 8);
    EXPECT_EQ(frames, expected) << "delay " << int(delay);
  }
  // A phantom of style siNo with delay 0 keeps its frame.
  w.Effect(6, 16, 8, 8, 0, TStyleImposition::siNo);
  TGPPhantom* still = w.Take(paddle, 6);
  EXPECT_EQ(still->NextFrame(), 0);
  EXPECT_EQ(still->NextFrame(), 0);
}

TEST_F(EffectsTest, AnEffectHandsOverToItsFollowUpClassAfterItsCycles) {
  TOneEffects& spark = w.Effect(5, 16, 8, 2);
  spark.TimeLifes = 2;
  spark.RetIDName = 6;
  w.Effect(6, 24, 24, 3);
  TGPEffects effect(w.kernel.get(), 5);
  EXPECT_EQ(effect.NextFrame(), 1);  // cycle 1
  EXPECT_EQ(effect.NextFrame(), 0);  // cycle 2, wrapped
  EXPECT_EQ(effect.NextFrame(), 1);  // switched: frame 0 of class 6, then advanced
  EXPECT_EQ(effect.ClassId(), 6);
  EXPECT_EQ(effect.PatternWidth(), 24);
  // The same class again restarts the count; a class without a description keeps the current one.
  effect.SetIDClass(6);
  EXPECT_EQ(effect.CycleCounter(), 0);
  effect.SetIDClass(99);
  EXPECT_EQ(effect.Record(), w.effects[6].get());
}

TEST_F(EffectsTest, ThePoolHandsOutByClassAndPhantomsLeaveTheirOwnerWhenPutBack) {
  w.Effect(5);
  w.Effect(7);
  TStackPhantom& pool = w.Phantoms();
  TGPPhantom* five = w.Take(paddle, 5);
  ASSERT_NE(five, nullptr);
  EXPECT_TRUE(paddle->HasChild(five));
  EXPECT_GE(paddle->Attached()->IndexOf(five), 0);
  w.kernel->ReleaseObject(kPoolPhantom, five);
  w.kernel->ReleaseObject(kPoolPhantom, five);  // already idle: ignored
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_FALSE(paddle->HasChild(five));
  EXPECT_LT(paddle->Attached()->IndexOf(five), 0);

  TGPPhantom* seven = w.Take(paddle, 7);  // only class 5 is idle: a new one
  EXPECT_NE(seven, five);
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(w.Take(w.map, 5), five);  // reused, now the map's
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_TRUE(w.map->HasChild(five));

  TGPPhantom* mover = pool.Take(paddle, 8, &TGPPhantomMove::StaticClass());
  EXPECT_NE(dynamic_cast<TGPPhantomMove*>(mover), nullptr);

  // An owner freed while one of its phantoms is idle frees only its own phantoms.
  TGPSprite* host = new TGPSprite(w.kernel.get(), 0);
  host->EnsureAttached();
  TGPPhantom* idle = w.Take(host, 5);
  TGPPhantom* active = w.Take(host, 5);
  w.kernel->ReleaseObject(kPoolPhantom, idle);
  delete host;  // frees `active` with it, never the pooled one
  (void)active;
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(pool.Get(0), idle);
}

TEST_F(EffectsTest, CountedLifeSendsThePhantomBack) {
  w.Effect(5, 16, 8, 4, 0, TStyleImposition::siStandart);
  TGPPhantom* once = w.Take(paddle, 5);
  once->SetVibration(7, -1);
  EXPECT_EQ(once->NextFrame(), -1);
  EXPECT_TRUE(w.Phantoms().Contains(once));
  EXPECT_FALSE(once->Carrion());  // reads false again in the pool

  TGPPhantom* three = w.Take(paddle, 5);
  EXPECT_EQ(three, once);
  three->SetVibration(7, 3);
  EXPECT_EQ(three->NextFrame(), 1);
  EXPECT_EQ(three->NextFrame(), 2);
  EXPECT_EQ(three->NextFrame(), -1);
  EXPECT_TRUE(w.Phantoms().Contains(three));

  // Making it visible again takes it out of the pool and back to its owner.
  three->SetVibration(6, 1);
  EXPECT_FALSE(w.Phantoms().Contains(three));
  EXPECT_TRUE(paddle->HasChild(three));
}

TEST_F(EffectsTest, AttachedEffectsFollowTheirObject) {
  // siOffset: the owner's position plus (OffX, OffY) and its collision inset, less the scroll.
  w.Effect(5, 16, 8, 4, 0, TStyleImposition::siOffset);
  // siStandart placed by AttachTo: centred (mode 5) and under (mode 4) the object.
  w.Effect(6, 16, 8, 4, 0, TStyleImposition::siStandart);
  TGPPhantom* follower = w.Take(paddle, 5);
  follower->SetVibration(9, 4);
  follower->SetVibration(10, -8);
  TGPPhantom* centred = w.Take(paddle, 6);
  centred->AttachTo(paddle, 5);
  EXPECT_EQ(centred->GetX(), 100 + 16 - 8);
  EXPECT_EQ(centred->GetY(), 200 + 8 - 4);
  TGPPhantom* under = w.Take(w.map, 6);
  under->AttachTo(paddle, 4);
  EXPECT_EQ(under->GetY(), 216);

  const TPoint s = w.map->ScrollOrigin();
  EXPECT_EQ(DrawPaddle(), (std::vector<std::string>{
                              "draw e5 frame 1 at " + std::to_string(104 - s.x) + "," + std::to_string(192 - s.y),
                              "draw e6 frame 1 at " + std::to_string(108 - s.x) + "," + std::to_string(204 - s.y)}));
  paddle->SetX(150);
  EXPECT_EQ(DrawPaddle().front(), "draw e5 frame 2 at " + std::to_string(154 - s.x) + "," + std::to_string(192 - s.y));
}

TEST_F(EffectsTest, AScalingEffectIsAttachedAgainAtEveryDraw) {
  TOneEffects& aura = w.Effect(5, 16, 8, 1);
  aura.StyleImposition = TStyleImposition::siScaling;
  aura.LinesHeight = 2;
  TGPPhantom* p = w.Take(paddle, 5);
  p->AttachTo(paddle, 5);
  const TPoint s = w.map->ScrollOrigin();
  EXPECT_EQ(DrawPaddle(), std::vector<std::string>{"draw e5 frame 1 at " + std::to_string(108 - s.x) + "," +
                                                   std::to_string(204 - s.y)});
  paddle->SetX(40);
  paddle->SetY(60);
  EXPECT_EQ(DrawPaddle(), std::vector<std::string>{"draw e5 frame 0 at " + std::to_string(48 - s.x) + "," +
                                                   std::to_string(64 - s.y)});
  // An owner that is no game object gives no frame.
  TGPPhantom* lost = w.Take(w.map, 5);
  EXPECT_EQ(lost->NextFrame(), -1);
}

TEST_F(EffectsTest, OrbitsFollowTheObjectsTurnAndTheMapsAngleStep) {
  TOneEffects& ring = w.Effect(5, 16, 8, 1);
  ring.SystemCoordinate = 1;
  TGPPhantom* moon = w.Take(paddle, 5);
  EXPECT_EQ(moon->positionMode, 1);
  moon->SetVibration(1, 32);  // angle 32 + frame row 0 - 32: theta 0
  moon->SetVibration(4, 10);
  moon->SetVibration(5, 10);
  const TPoint s = w.map->ScrollOrigin();
  // Theta 0: (10 (0 - 1), -10 (0 + 1)); centred on the 32 x 16 paddle.
  EXPECT_EQ(DrawPaddle(), std::vector<std::string>{"draw e5 frame 0 at " + std::to_string(100 - s.x + 8 - 10) + "," +
                                                   std::to_string(200 - s.y + 4 - 10)});
  moon->SetVibration(1, 96);  // theta 64: sin 1, cos 0
  EXPECT_EQ(DrawPaddle(), std::vector<std::string>{"draw e5 frame 0 at " + std::to_string(100 - s.x + 8 + 10) + "," +
                                                   std::to_string(200 - s.y + 4 - 10)});

  // Around the map: exact trigonometry, and the angle grows by fiReal after each draw.
  ring.fiReal = 64;
  TGPPhantom* planet = w.Take(w.map, 5);
  planet->SetX(200);
  planet->SetY(100);
  planet->SetVibration(4, 20);
  planet->SetVibration(5, 20);
  w.log.Clear();
  w.map->Draw();
  w.map->Draw();
  EXPECT_EQ(w.log.Matching("draw e5"),
            (std::vector<std::string>{"draw e5 frame 0 at " + std::to_string(200 - s.x + 8 - 20) + "," +
                                          std::to_string(100 - s.y + 4 - 20),
                                      "draw e5 frame 0 at " + std::to_string(200 - s.x + 8 + 20) + "," +
                                          std::to_string(100 - s.y + 4 - 20)}));
  EXPECT_DOUBLE_EQ(planet->angle, 128);
}

TEST_F(EffectsTest, APhantomLeavingDuringItsOwnersDrawDoesNotDisturbTheOthers) {
  w.Effect(5, 16, 8, 4, 0, TStyleImposition::siStandart);
  w.Effect(6, 16, 8, 4);
  TGPPhantom* shortLived = w.Take(paddle, 5);
  shortLived->SetVibration(7, -1);
  w.Take(paddle, 6);
  w.Take(paddle, 6);
  EXPECT_EQ(DrawPaddle().size(), 2u);
  EXPECT_EQ(paddle->Attached()->Count(), 2);
  EXPECT_TRUE(w.Phantoms().Contains(shortLived));
}

TEST_F(EffectsTest, ASlidingPhantomWithoutLifeDoesNotDivide) {
  w.Effect(5, 16, 8, 4, 0, TStyleImposition::siNo);
  TGPPhantom* slider = w.Phantoms().Take(w.map, 5, &TGPPhantomMove::StaticClass());
  slider->SetX(10);
  slider->SetY(20);
  slider->SetVibration(7, 0);
  w.log.Clear();
  w.map->Draw();
  EXPECT_EQ(w.log.Matching("draw e5"), std::vector<std::string>{"draw e5 frame 0 at 10,20"});
  // With a life of 4 it slides down a quarter of its height per cycle counted before the draw.
  w.Effect(6, 16, 8, 4, 0, TStyleImposition::siOffset);
  TGPPhantom* drop = w.Phantoms().Take(w.map, 6, &TGPPhantomMove::StaticClass());
  drop->SetVibration(7, 4);
  w.log.Clear();
  w.map->Draw();
  w.map->Draw();
  const TPoint s = w.map->ScrollOrigin();
  EXPECT_EQ(w.log.Matching("draw e6"),
            (std::vector<std::string>{"draw e6 frame 1 at " + std::to_string(-s.x) + "," + std::to_string(-s.y),
                                      "draw e6 frame 2 at " + std::to_string(-s.x) + "," + std::to_string(-s.y + 2)}));
}

TEST_F(EffectsTest, AHoverablePhantomUnderTheMouseBecomesTheCursorsTarget) {
  auto mouse = std::make_unique<TGPMouse>(w.kernel.get(), 1);
  TGPMouse* cursor = mouse.get();
  w.kernel->SetMouse(std::move(mouse), cursor);
  TOneEffects& sign = w.Effect(5, 16, 8);
  sign.VisibleForCursor = 1;
  TGPPhantom* p = w.Take(w.kernel.get(), 5);
  p->SetX(50);
  p->SetY(60);
  w.kernel->SetMouseX(66);  // the right edge counts
  w.kernel->SetMouseY(60);
  p->DrawFor(*w.kernel);
  EXPECT_EQ(cursor->Kind(), 4);
  EXPECT_EQ(cursor->SpriteUnderCursor(), p);
}

TEST_F(EffectsTest, PhantomPropertiesByName) {
  w.Effect(5);
  TGPPhantom* p = w.Take(w.map, 5);
  TMemoryStream stream(gpr::PackComponents(
      "object \"\" \"TGPPhantom\"\n  X = int16 300\n  Y = int8 -5\n  OffX = int8 3\n  OffY = int8 4\nend\n"));
  reflect::ReadComponent(stream, *p);
  EXPECT_EQ(p->GetX(), 300);
  EXPECT_EQ(p->GetY(), -5);
  EXPECT_EQ(p->OffX, 3);
  EXPECT_EQ(p->OffY, 4);
  const reflect::PropertyInfo* carrion = p->Class().FindProperty("Carrion");
  ASSERT_NE(carrion, nullptr);
  reflect::SetOrdProp(*p, *carrion, 1);
  EXPECT_TRUE(w.Phantoms().Contains(p));
  EXPECT_EQ(reflect::GetOrdProp(*p, *carrion), 0);
  std::vector<std::string> names;
  for (const auto& prop : TGPPhantom::StaticClass().properties) names.push_back(prop.name);
  EXPECT_EQ(std::vector<std::string>(names.end() - 5, names.end()),
            (std::vector<std::string>{"X", "Y", "OffX", "OffY", "Carrion"}));
  // Created by class name with owner and class id.
  auto made = TGPPhantomMove::StaticClass().Create(w.map, 5);
  auto* phantom = dynamic_cast<TGPPhantomMove*>(made.release());
  ASSERT_NE(phantom, nullptr);
  EXPECT_TRUE(w.map->HasChild(phantom));  // the map frees it
  EXPECT_EQ(phantom->ClassId(), 5);
}

}  // namespace
}  // namespace gp::testing
