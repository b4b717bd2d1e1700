// Shots (kind 6), the bottom guards (kinds 8 and 17) and the deflector field (kind 14).
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/behaviour/behaviour.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/shared_routines.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/simple_routines.h"
#include "engine/util/random.h"
#include "engine/world/map.h"
#include "engine/world/nation.h"

namespace gp {
namespace {


TRect Enlarged(const TRect& r, int by) { return TRect{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// The shared part of both guards; `timed` is kind 17, which turns into an ordinary object.
void Guard(TGPObject& guard, uint8_t pass, bool timed) {
  if (EffectClockExpired(guard)) {
    if (!timed) {
      guard.EndCurrentOrder();
      guard.SetKilled(true);
      return;
    }
    guard.ApplyLevelDescription();
    guard.SelectAnimation(guard.HasKind(kKindHeld | kKindHeldRandom) ? 2 : 6);
    SetFlags(guard, kKindHidden, false);
    return;
  }
  if (pass == 1) return;
  TGPKernel* kernel = guard.Kernel();
  TGPNation* balls = FindNation(kernel, kNationBalls);
  const std::vector<TGPObject*> inPlay = balls != nullptr ? balls->Objects().Raw() : std::vector<TGPObject*>{};
  bool requested = false;
  for (TGPObject* b : inPlay) {
    if (!IsBallClass(b->ClassId()) || b->HasKind(kKindHeld)) continue;
    if (!OverlapRect(b->GetBounds(), guard.GetBounds()) || kernel == nullptr) continue;
    kernel->MoveRequests().PostMoveRequest(&guard, b, b->GetBounds(), guard.GetBounds());
    requested = true;
  }
  if (requested) return;
  TakeOutOfMap(guard);
  const int line = Playfield().bottomY - guard.PatternHeight() / 4;
  if (line != guard.GetY() + 10) guard.SetY(line - 10);
  TGPObject* nearest = nullptr;
  int best = 2000;
  for (TGPObject* b : inPlay) {
    const int d = std::abs(b->GetY() - guard.GetY());
    if (d < best) {
      best = d;
      nearest = b;
    }
  }
  if (nearest != nullptr) {
    guard.SetDGCVelocityX(nearest->GetX() + nearest->PatternWidth() / 2 - guard.PatternWidth() / 2 - guard.GetX());
    guard.StepX();
  }
  RegisterInMap(guard, false);
}

}  // namespace

void ShotRoutine(TGPObject& shot, uint8_t, const TRect&, TListStructure*) {
  TakeOutOfMap(shot);
  shot.Accelerate();
  shot.StepX();
  shot.StepY();
  if (shot.GetY() >= Playfield().mirrorHeight || shot.GetY() <= 0) {
    shot.SetKilled(true);
    return;
  }
  RegisterInMap(shot, true);
  if (shot.Weapon() == nullptr) {
    SharedObjects().Clear();
    return;
  }
  const TRect area = shot.GetBounds();
  const int toughness = shot.General() != nullptr ? shot.General()->Toughness : 0;
  const TRect blast = Enlarged(area, toughness);
  std::vector<TGPObject*> struck;
  bool direct = false;
  for (TGPObject* o : SharedObjects().Raw()) {
    if (!InClassSet(TargetClasses(), o->ClassId())) continue;
    if (OverlapRect(o->GetBounds(), area)) {
      direct = true;
      struck.push_back(o);
    } else if (toughness > 0 && OverlapRect(o->GetBounds(), blast)) {
      struck.push_back(o);
    }
  }
  SharedObjects().Clear();
  if (!direct) return;
  const bool piercing = shot.ClassId() == kPiercingShotClass;
  for (TGPObject* o : struck) {
    if (!piercing) {
      o->animationColumn = 0;
      shot.Hit(o, &shot);
      if (!shot.Killed()) Destroy(shot);
    } else if (!IsFixedBrickClass(o->ClassId())) {
      Destroy(*o);
    } else if (!shot.Killed()) {
      Destroy(shot);
    }
  }
}

void BottomGuardRoutine(TGPObject& guard, uint8_t pass, const TRect&, TListStructure*) { Guard(guard, pass, false); }

void TimedGuardRoutine(TGPObject& guard, uint8_t pass, const TRect&, TListStructure*) { Guard(guard, pass, true); }

void DeflectorFieldRoutine(TGPObject& field, uint8_t, const TRect&, TListStructure*) {
  TListGPObject& list = SharedObjects();
  list.Clear();
  if (TGPMap* map = TGPMap::Of(field.Kernel())) map->CollectNearby(&list, &field);
  if (list.Empty()) return;
  const TGPGeneralObject* g = field.General();
  const int mode = g != nullptr ? g->AddParamInt2 : 0;
  TRect area = field.GetBounds();
  if (mode == 1) {
    const int x = field.GetX() - field.PatternWidth() / 2;
    const int y = field.GetY() - field.PatternHeight() / 2;
    area = TRect{x, y, x + static_cast<int>(1.5 * field.PatternWidth()),
                 y + static_cast<int>(1.5 * field.PatternHeight())};
  }
  const int32_t p = ClassParam(field);
  const std::vector<TGPObject*> near = list.Raw();
  list.Clear();
  for (TGPObject* ball : near) {
    if (!IsBallClass(ball->ClassId()) || ball->HasKind(kKindTurnField) || ball->HasKind(kKindImmune)) continue;
    if (mode != 2 && !OverlapRect(ball->GetBounds(), area)) continue;
    SetFlags(*ball, kKindTurnSigned, false);
    SetFlags(*ball, kKindTurnField, true);
    const int range = (p >> 16) & 0xFF;
    const int turn = range > 0 ? static_cast<int>(std::trunc(RandomSigned(range, 1))) : 0;
    ball->effectLimit = static_cast<int16_t>((static_cast<uint32_t>(p) >> 24) & 0xFF);
    ball->effectTicks = 0;
    SetClassParam(*ball, static_cast<int32_t>((static_cast<uint32_t>(p) & 0xFFFF0000u) | static_cast<uint16_t>(turn)));
    const int effect = g != nullptr ? g->AddParamInt1 : 0;
    if (effect == 0) {
      ball->Accelerate();
    } else if (effect == 1) {
      SetFlags(*ball, kKindSpeedUp, true);
    } else if (effect == 2) {
      ball->Decelerate();
    }
    ball->Hit(&field, ball);
  }
}

}  // namespace gp
