// Falling prizes (order kind 5) and the catch.
#include "engine/behaviour/prizes.h"

#include <cmath>
#include <cstdlib>

#include "engine/behaviour/behaviour.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/shared_routines.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/prize_tables.h"
#include "engine/util/random.h"

namespace gp {
namespace {

constexpr int kSideSound = 1;
constexpr int kTopSound = 0;

// Turns towards straight down by two steps a tick, the short way, snapping within four.
void SteerDown(TGPObject& prize) {
  const int dir = prize.GetDGCDirection();
  const int a = 64 - dir;
  int p = dir < 64 || dir > 192 ? std::abs(a) : -std::abs(a);
  if (std::abs(p) > 4) p = p > 0 ? 2 : -2;
  prize.SetDGCDirection(dir + p);
}

void PrizeWalls(TGPObject& prize) {
  TGPKernel* kernel = prize.Kernel();
  const int width = MapPixels(kernel).x;
  const int bottom = Playfield().bottomY;
  const bool mirror = TGPSprite::MirrorSwitch();
  const TRect& c = prize.collision;
  const int x = prize.GetX(), y = prize.GetY();
  if (x + c.left < 0) {
    prize.SetX(-c.left);
    prize.turn = 0;
    prize.ReflectHorizontal();
    PostSoundAt(prize, kSideSound);
  } else if (x + prize.PatternWidth() - c.left > width) {
    prize.SetX(width + c.left - prize.PatternWidth());
    prize.ReflectHorizontal();
    PostSoundAt(prize, kSideSound);
  } else if (y + c.top < 0) {
    prize.ReflectVertical();
    prize.SetY(-c.top);
    PostSoundAt(prize, kTopSound);
  } else if (mirror && y + prize.PatternHeight() - c.top > width) {
    prize.ReflectVertical();
    PostSoundAt(prize, kTopSound);
  } else if (!mirror && MapHasKind(kernel, kKindBottomWall) && y + prize.PatternHeight() > bottom + 15) {
    prize.SetY(bottom - prize.PatternHeight() - 16);
    const int bounced = ((-prize.GetDGCDirection()) % 256 + 256) % 256;
    prize.SetDGCDirection(bounced + static_cast<int>(std::trunc(RandomSigned(16, 1))));
  }
}

bool OutsideField(const TGPObject& prize) {
  const int x = prize.GetX(), y = prize.GetY();
  return x < -prize.PatternWidth() || x >= Playfield().fieldWidth || y < -prize.PatternHeight() ||
         y >= Playfield().bottomY;
}

}  // namespace

int PrizeEffectOf(int classId) {
  for (const TTableRecord& r : ObjectTables().prizes) {
    if (r.classId == classId || (IsCollectablePrizeClass(classId) && IsCollectablePrizeClass(r.classId))) {
      return r.effect & 0xFF;
    }
  }
  return 0;
}

bool PrizeCaught(const TListGPObject& list, TGPObject* catcher, TGPObject& prize) {
  if (!InClassSet(PrizeClasses(), prize.ClassId())) return false;
  if (list.Empty() && catcher == nullptr) return false;
  if (catcher == nullptr) {
    const TRect bounds = prize.GetBounds();
    for (TGPObject* o : list.Raw()) {
      if (o != nullptr && o->ClassId() == kPaddleClass && OverlapRect(o->GetBounds(), bounds)) catcher = o;
    }
    if (catcher == nullptr) return false;
  }
  TGPKernel* kernel = prize.Kernel();
  if (TGPObject* paddle = KernelPaddle(kernel)) SetFlags(*paddle, kKindCarrying, false);
  prize.Hit(&prize, &prize);
  if (!RunPrizeEffect(PrizeEffectOf(prize.ClassId()), *catcher, prize)) return false;
  if (kernel != nullptr && prize.General() != nullptr) {
    AddToVariable(kernel->Variables().refs.fd_Count, prize.General()->PriceForDeath);
  }
  prize.EndCurrentOrder();
  prize.SetKilled(true);
  return true;
}

void FallingPrizeRoutine(TGPObject& prize, uint8_t, const TRect&, TListStructure*) {
  TakeOutOfMap(prize);
  prize.Accelerate();
  prize.StepX();
  prize.StepY();
  SteerDown(prize);
  PrizeWalls(prize);
  RegisterInMap(prize, true);
  // The effects refill the shared list: the catch works on its own copy.
  const TListGPObject touching = SharedObjects();
  if (!PrizeCaught(touching, nullptr, prize) && !prize.Killed() && OutsideField(prize)) prize.SetKilled(true);
  SharedObjects().Clear();
}

}  // namespace gp
