#pragma once
// A level built in code on the kernel's fakes: a paddle, balls, bricks, prizes and monsters with
// small animations and descriptions, run tick by tick or routine by routine.
#include <string>
#include <vector>

#include "engine/behaviour/behaviour.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/shared_routines.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/tests/object_world_fixture.h"

namespace gp::testing {

struct Scenario : ObjectWorld {
  int endLives = 0;

  Scenario() {
    Playfield() = TPlayfield{};
    BehaviourState() = TBehaviourState{};
    SharedObjects().Clear();
    kernel->OnGPEndLife = [this](TGPStructure*) { ++endLives; };
    kernel->Variables().refs.fd_Life = kernel->Variables().AddField(nullptr, TGPFieldType::ftInteger);
    // Paddle: 96 x 16, the paddle condition 4; 20 pixels a tick at most, accelerating by 1.
    Describe(kPaddleClass, 96, 16);
    for (TOneSlide& s : animations[kPaddleClass]->slides) s.IDCondition = 4;
    General(kPaddleClass, [](TGPGeneralObject& g) {
      g.MaxSpeed = 30;
      g.MaxSpeedUp = 1.5;
      g.AddParamInt4 = 65535;
    });
    for (int c : {62, 63, 64, 65, 69}) {
      Describe(c, 10, 10);
      animations[c]->slides[0].Ord_Default = 1;  // a ball in play flies by order kind 4
      animations[c]->slides[0].Type_Ord_Default = 4;
      General(c, [](TGPGeneralObject& g) {
        g.MinSpeed = 6;  // 4 pixels a tick
        g.MaxSpeed = 30;
        g.AddParamInt4 = 65535;
      });
    }
    for (int c : {12, 13, 112, 114}) {
      Describe(c, 32, 16);
      General(c, [](TGPGeneralObject& g) {
        g.Toughness = 1;
        g.PriceForDeath = 10;
        g.AddParamInt4 = 65535;
      });
    }
  }

  ~Scenario() {
    SharedObjects().Clear();
    Playfield() = TPlayfield{};
    BehaviourState() = TBehaviourState{};
  }

  // An object of a described class (16 x 16 and a plain description when not yet described).
  TGPObject* Make(int key, int classId, int x, int y, const std::string& name) {
    if (animations.find(classId) == animations.end()) Describe(classId, 16, 16);
    if (generals.find(classId) == generals.end()) General(classId, [](TGPGeneralObject& g) { g.AddParamInt4 = 65535; });
    return Spawn(key, classId, x, y, name);
  }
  TGPObject* Paddle(int x = 240, int y = 490) { return Make(kNationPaddle, kPaddleClass, x, y, "paddle"); }
  TGPObject* Brick(int x, int y, int classId = 12) { return Make(kNationBricks, classId, x, y, "brick"); }
  TGPObject* Ball(int x, int y, int direction, double speed, int classId = 62) {
    TGPObject* b = Make(kNationBalls, classId, x, y, "ball");
    b->SetOrder(4, -1, -1, -1, -1);
    b->SetDGCSpeed(speed);
    b->SetDGCDirection(direction);
    return b;
  }
  TGPObject* Prize(int x, int y, int classId = 42) {
    TGPObject* p = Make(kNationPrizes, classId, x, y, "prize");
    p->SetOrder(5, -1, -1, -1, -1);
    return p;
  }

  void Play(int ticks) {
    kernel->SetState(kStatePlay);
    for (int i = 0; i < ticks; ++i) kernel->Tick();
  }

  // Sound numbers posted on the command line and not yet executed.
  std::vector<int> PostedSounds() {
    std::vector<int> sounds;
    TExecuteLine& line = kernel->CommandLine();
    for (int i = 0; i < line.EntryCount(); ++i) {
      if (line.Entry(i).kind == kCmdSound && line.Entry(i).soundByNumber) sounds.push_back(line.Entry(i).soundNumber);
    }
    return sounds;
  }
  std::vector<int> PostedKinds() {
    std::vector<int> kinds;
    TExecuteLine& line = kernel->CommandLine();
    for (int i = 0; i < line.EntryCount(); ++i) kinds.push_back(line.Entry(i).kind);
    return kinds;
  }

  static void Run(TGPObject& o, uint8_t pass = 0) {
    TOrder* order = o.CurrentOrder();
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->routine, nullptr);
    order->routine(o, pass, TRect{}, nullptr);
  }
};

}  // namespace gp::testing
