// Wandering monsters: the wanderer (kind 7), the chaser (9), the turning drifter (10) and the
// homing object (15).
#include <cmath>

#include "engine/behaviour/behaviour.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/shared_routines.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/util/random.h"
#include "engine/world/nation.h"

namespace gp {
namespace {


int Bits16To23(int32_t p) { return (p >> 16) & 0xFF; }
int Bits24To31(int32_t p) { return (static_cast<uint32_t>(p) >> 24) & 0xFF; }

// Keeps a drifting object inside the map and above `floor`; true for a bounce.
bool WandererWalls(TGPObject& o, int floor) {
  const int width = MapPixels(o.Kernel()).x;
  const TRect& c = o.collision;
  if (o.GetX() + c.left < 0) {
    o.SetX(-c.left);
    o.ReflectHorizontal();
  } else if (o.GetX() + o.PatternWidth() - c.left > width) {
    o.SetX(width + c.left - o.PatternWidth());
    o.ReflectHorizontal();
  } else if (o.GetY() + c.top < 0) {
    o.SetY(-c.top);
    o.ReflectVertical();
  } else if (o.GetY() + o.PatternHeight() > floor) {
    o.ReflectVertical();
    o.SetY(floor - o.PatternHeight());
  } else {
    return false;
  }
  return true;
}

// Take out, speed floor, step, walls (with the bounce reaction), register.
void Drift(TGPObject& o, bool turnAfterBounce) {
  TakeOutOfMap(o);
  SpeedFloor(o);
  o.StepX();
  o.StepY();
  if (WandererWalls(o, Playfield().wandererFloor())) {
    o.Accelerate();
    if (turnAfterBounce) TurnByRandom(o, 5, 1);
  }
  RegisterInMap(o, false);
}

double SignedDraw(int n, double d) { return n > 0 && d != 0 ? std::trunc(RandomSigned(n, d)) : 0.0; }

}  // namespace

void WandererRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  if (o.ticksPerRotate >= 60) {
    TurnByRandom(o, 13, 1);
    o.ticksPerRotate = 0;
  } else {
    ++o.ticksPerRotate;
  }
  Drift(o, true);
}

void ChaserRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  if (o.ticksPerRotate < 150) {
    ++o.ticksPerRotate;
  } else if (TGPNation* balls = FindNation(o.Kernel(), kNationBalls); balls != nullptr && !balls->Objects().Empty()) {
    TGPObject* b = balls->Objects().Get(0);
    if (b != nullptr && !b->HasKind(kKindHeldRandom) && b->GetY() < Playfield().wandererFloor()) {
      o.SetDGCDirection(AngleOf(b->GetY() - o.GetY(), b->GetX() - o.GetX()) + 40);
    } else {
      TurnByRandom(o, 3, 1);
    }
  }
  Drift(o, true);
}

void TurningDrifterRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  const int32_t t = ClassParam(o);
  if (o.turn == 0) o.turn = static_cast<int>(SignedDraw(Bits16To23(t), 1));
  if (o.effectTicks < Bits24To31(t)) {
    ++o.effectTicks;
  } else {
    o.turn = static_cast<int>(SignedDraw(Bits16To23(t), 1));
    o.ticksPerRotate = 0;
  }
  if (o.effectTicks < o.effectLimit) {
    ++o.effectTicks;
  } else {
    SetFlags(o, kKindImmune, false);
  }
  o.SetDGCDirection(o.GetDGCDirection() + o.turn);
  Drift(o, false);
}

void HomingRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  TOrder* order = o.CurrentOrder();
  if (order != nullptr && order->started == 0) {
    order->started = 1;
    o.target.Reset();
  }
  auto* target = dynamic_cast<TGPObject*>(o.target.Get());
  if (target != nullptr) {
    TurnTowards(o, target->GetX() - o.GetX(), target->GetY() - o.GetY(), 30);
  } else {
    const int32_t t = ClassParam(o);
    const int range = Bits16To23(t);
    if (o.turn == 0) o.turn = static_cast<int>(SignedDraw(2 * range, 1));
    if (o.effectTicks < Bits24To31(t)) {
      ++o.effectTicks;
    } else {
      o.turn = static_cast<int>(SignedDraw(range, range / 2.0));
      o.ticksPerRotate = 0;
    }
    o.SetDGCDirection(o.GetDGCDirection() + o.turn);
  }
  TakeOutOfMap(o);
  SpeedFloor(o);
  o.StepX();
  o.StepY();
  RegisterInMap(o, true);

  const TRect bounds = o.GetBounds();
  TGPObject* struck = nullptr;
  TGPObject* nearest = nullptr;
  double nearestDistance = 600;
  for (TGPObject* other : SharedObjects().Raw()) {
    if (!InClassSet(TargetClasses(), other->ClassId())) continue;
    if (OverlapRect(other->GetBounds(), bounds)) struck = other;
    if (target == nullptr) {
      const double d = CentreDistance(o, *other);
      if (d < nearestDistance) {
        nearestDistance = d;
        nearest = other;
      }
    }
  }
  SharedObjects().Clear();
  if (struck != nullptr) {
    struck->animationColumn = 0;
    o.Hit(struck, &o);
    Destroy(o);
    return;
  }
  if (target == nullptr) o.target = nearest;
  TakeOutOfMap(o);
  if (WandererWalls(o, Playfield().bottomY)) o.Accelerate();
  RegisterInMap(o, false);
}

}  // namespace gp
