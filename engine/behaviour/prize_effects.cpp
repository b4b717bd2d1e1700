// The numbered effects of caught prizes.
#include <cmath>
#include <vector>

#include "engine/behaviour/prizes.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/shared_routines.h"
#include "engine/data/animation.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/prize_tables.h"
#include "engine/util/random.h"
#include "engine/world/map.h"
#include "engine/world/nation.h"

namespace gp {
namespace {

constexpr int kCompanionClass = 2;
constexpr int kCompanionSpentCondition = 6;
constexpr int kPrizeBatchLimit = 9;

// A snapshot of a nation's objects: effects destroy and create objects while they walk them.
std::vector<TGPObject*> ObjectsOf(TGPKernel* kernel, int key) {
  TGPNation* nation = FindNation(kernel, key);
  return nation != nullptr ? nation->Objects().Raw() : std::vector<TGPObject*>{};
}

int CountOf(TGPKernel* kernel, int key) {
  TGPNation* nation = FindNation(kernel, key);
  return nation != nullptr ? nation->Objects().Count() : 0;
}

TGPNation* NationFor(TGPKernel* kernel, int key) {
  return kernel != nullptr ? dynamic_cast<TGPNation*>(kernel->GetNation(key)) : nullptr;
}

// Created at a position by the nation, snapped to the grid, without the object limit.
TGPObject* CreateAt(TGPKernel* kernel, int key, int x, int y, int classId) {
  TGPNation* nation = NationFor(kernel, key);
  return nation != nullptr ? nation->CreateObject(x, y, false, true, classId) : nullptr;
}

// Taken from the kernel's pool into the nation and registered in the map.
TGPObject* NewInto(TGPKernel* kernel, int key, int classId) {
  TGPNation* nation = NationFor(kernel, key);
  if (nation == nullptr) return nullptr;
  auto* object = dynamic_cast<TGPObject*>(kernel->NewObject(kPoolObject, nation, classId, false));
  if (object != nullptr) RegisterInMap(*object, false);
  return object;
}

void ForEachBall(TGPKernel* kernel, const std::function<void(TGPObject&)>& action) {
  for (TGPObject* ball : ObjectsOf(kernel, kNationBalls)) {
    if (ball != nullptr && !ball->Killed()) action(*ball);
  }
}

void WakeWanderer(TGPObject& w) {
  w.SelectAnimation(1);
  w.SetVibration(100, 0);
}

void GrowPaddle(TGPObject& paddle) {
  paddle.SetFrame(paddle.frameRow + 1);
  CollectTouching(paddle, [](const TRect& bounds, TGPObject&, TGPObject& other) {
    return !InClassSet(PassiveClasses(), other.ClassId()) && !other.HasKind(kKindHeld | kKindHeldRandom) &&
           !IsBallClass(other.ClassId()) && OverlapRect(bounds, other.GetBounds());
  });
  const std::vector<TGPObject*> doomed = SharedObjects().Raw();
  SharedObjects().Clear();
  for (TGPObject* o : doomed) o->SetKilled(true);
}

void MultiBall(TGPKernel* kernel) {
  TGPNation* balls = FindNation(kernel, kNationBalls);
  if (balls == nullptr || balls->Objects().Empty()) return;
  TGPObject& first = *balls->Objects().Get(0);
  const int a = first.ClassId();
  first.RaiseSplinter(balls, {kPoolObject, kPoolObject, kPoolObject}, {a, a, a});
}

void RenewCompanion(TGPKernel* kernel, TGPObject& paddle) {
  TGPNation* nation = paddle.HomeNation();
  if (nation == nullptr) return;
  if (nation->Objects().Count() > 1) {
    TGPObject* companion = nation->FindObjectByClass(kCompanionClass);
    if (companion == nullptr) return;
    if (companion->AnimationCondition() == kCompanionSpentCondition) {
      if (TGPObject* fresh = NewInto(kernel, nation->Key(), kCompanionClass)) fresh->SelectAnimation(1);
    } else {
      ResetEffectClock(*companion);
    }
    return;
  }
  if (TGPObject* fresh = NewInto(kernel, nation->Key(), kCompanionClass)) {
    fresh->SelectAnimation(1);
    fresh->SetKind(-kKindClearAll);
  }
}

void Mirror(TGPKernel* kernel, TGPObject& catcher) {
  if (!TGPSprite::MirrorSwitch()) {
    for (int key : {kNationWanderers, kNationPrizes, kNationSpecial}) {
      if (TGPNation* nation = FindNation(kernel, key)) nation->Clear();
    }
    catcher.SetKind(-kKindClearAll);
    if (TGPMap* map = TGPMap::Of(kernel)) map->SetKind(-kKindBottomWall);
  }
  TGPSprite::SetMirrorSwitch(true);
}

// A batch of prizes of one class; a draw that yields nothing ends the batch.
void PrizeBatch(TGPKernel* kernel, int classId) {
  for (int i = 0; i < 6; ++i) {
    const int x = 30 + Random(400);
    const int y = 30 + Random(300);
    if (CreateAt(kernel, kNationPrizes, x, y, classId) == nullptr) return;
  }
}

void PrizeShower(TGPKernel* kernel, TGPObject& paddle, int caughtClass) {
  if (CountOf(kernel, kNationPrizes) > kPrizeBatchLimit) return;
  int created = 0;
  for (int draw = 0; draw < 11 && created < 4; ++draw) {
    const int c = PickPrizeClass(&paddle, Random(Playfield().randomRange), true);
    if (c == -1 || c == caughtClass || !IsPrizeClass(c)) continue;
    const int x = 50 + Random(400);
    const int y = 50 + Random(250);
    if (CreateAt(kernel, kNationPrizes, x, y, c) != nullptr) ++created;
  }
}

void CollectLetter(TGPKernel* kernel, int prizeClass) {
  if (kernel == nullptr) return;
  const int n = prizeClass - 124;
  TGPField* set = kernel->Variables().refs.fd_Prizes;
  if (set == nullptr || n < 0 || n > 255 || set->Members().test(static_cast<size_t>(n))) return;
  set->SetValue(n);
  if (set->Members().count() != 7) return;
  const int bonus = Playfield().livesBonus;
  AddToVariable(kernel->Variables().refs.fd_Life, bonus);
  BehaviourState().bonusLives += bonus;
  set->ClearList();
}

bool SpawnWanderer(TGPKernel* kernel) {
  if (ObjectTables().spawns.empty()) return false;
  const int classId = PickSpawnClass(Random(Playfield().randomRange));
  const int x = Random(Playfield().fieldWidth) - 150;
  const int y = Random(Playfield().mirrorHeight) - 150;
  if (TGPObject* w = CreateAt(kernel, kNationWanderers, x, y, classId)) WakeWanderer(*w);
  return true;
}

void WalkingWanderer(TGPKernel* kernel) {
  const int x = 100 + Random(376);
  const int y = 150 + Random(212);
  TGPObject* w = CreateAt(kernel, kNationWanderers, x, y, 3);
  if (w == nullptr) return;
  w->SetDGCDirection(std::trunc(Random(30) / 10.0) == 0 ? 0 : 128);
  WakeWanderer(*w);
}

bool BrickWalker(TGPKernel* kernel) {
  std::vector<TGPObject*> bricks;
  for (TGPObject* o : ObjectsOf(kernel, kNationBricks)) {
    if (o != nullptr && !o->Killed() && o->toughness != kSolidToughness) bricks.push_back(o);
  }
  if (bricks.empty()) return false;
  TGPObject& brick = *bricks[static_cast<size_t>(Random(static_cast<int>(bricks.size())))];
  TGPObject* w = CreateAt(kernel, kNationWanderers, 0, 40 + Random(392), 68);
  if (w == nullptr) return true;
  w->SetY(brick.GetY() + brick.PatternHeight() - w->PatternHeight());
  const bool right = Random(2) == 0;
  w->SetDGCDirection(right ? 0 : 128);
  w->SetX(right ? 2 - w->PatternWidth() : MapPixels(kernel).x - 2);
  WakeWanderer(*w);
  return true;
}

}  // namespace

bool RunPrizeEffect(int effect, TGPObject& catcher, TGPObject& prize) {
  TGPKernel* kernel = prize.Kernel();
  TGPObject& paddle = catcher;
  switch (effect) {
    case 0: GrowPaddle(paddle); break;
    case 1: MultiBall(kernel); break;
    case 2:
      ForEachBall(kernel, [](TGPObject& b) {
        const TOneSlide* s = b.CurrentSlide();
        if (s != nullptr && b.frameRow < s->LinesHeight - 1) b.SetFrame(b.frameRow + 1);
      });
      break;
    case 3: SetFlags(paddle, kKindArmed, true); break;
    case 4:
      ForEachBall(kernel, [](TGPObject& b) {
        ChangeClassKeepingFrame(b, kPiercingBallClass);
        ResetEffectClock(b);
      });
      break;
    case 5:
      SetFlags(paddle, kKindFreePaddle, true);
      SetFlags(paddle, kKindCatch, false);
      break;
    case 6:
      ForEachBall(kernel, [](TGPObject& b) {
        ChangeClassKeepingFrame(b, kExplodingBallClass);
        SetFlags(b, kKindImmune, true);
        ResetEffectClock(b);
      });
      break;
    case 7:
      SetFlags(paddle, kKindFreePaddle, false);
      SetFlags(paddle, kKindCatch, true);
      SetFlags(paddle, kKindSlowAccel, false);
      break;
    case 8: RenewCompanion(kernel, paddle); break;
    case 9:
      BehaviourState().bottomWallCounter = 0;
      if (TGPMap* map = TGPMap::Of(kernel)) map->SetKind(kKindBottomWall);
      break;
    case 10:
      for (TGPObject* w : ObjectsOf(kernel, kNationWanderers)) {
        if (IsWanderingClass(w->ClassId())) w->SetKilled(true);
      }
      break;
    case 11:
      for (TGPObject* b : ObjectsOf(kernel, kNationBricks)) {
        if (!IsBrickClass(b->ClassId())) continue;
        b->SetVibration(100, 1);
        b->SetVibrationCause(&prize);
      }
      break;
    case 15:
      for (TGPObject* w : ObjectsOf(kernel, kNationWanderers)) {
        if (!IsWanderingClass(w->ClassId())) continue;
        w->SetKilled(true);
        break;
      }
      break;
    case 16: paddle.SetFrame(paddle.frameRow - 1); break;
    case 17: SetFlags(paddle, kKindFrozen, true); break;
    case 19:
      SetFlags(paddle, kKindInvertX, true);
      ResetEffectClock(paddle);
      break;
    case 20:
      SetFlags(paddle, kKindInvertY, true);
      ResetEffectClock(paddle);
      break;
    case 21:
      if (paddle.HasKind(kKindSlowAccel)) {
        SetFlags(paddle, kKindSlowAccel, false);
      } else {
        SetFlags(paddle, kKindFastAccel, true);
      }
      break;
    case 22:
      ForEachBall(kernel, [](TGPObject& b) {
        SetFlags(b, kKindReversedOffset, true);
        ResetEffectClock(b);
      });
      break;
    case 23:
      if (paddle.HasKind(kKindFastAccel)) {
        SetFlags(paddle, kKindFastAccel, false);
      } else {
        SetFlags(paddle, kKindSlowAccel, true);
        SetFlags(paddle, kKindCatch | kKindFastAccel, false);
      }
      break;
    case 24:
      if (TGPMap* map = TGPMap::Of(kernel)) map->SetVibration(100, 1);
      break;
    case 25:
      if (!SpawnWanderer(kernel)) return false;
      break;
    case 26:
      prize.SetKilled(true);
      if (kernel != nullptr) kernel->FireEndLife();
      break;
    case 27: Mirror(kernel, catcher); break;
    case 28:
      if (TGPNation* balls = FindNation(kernel, kNationBalls);
          balls == nullptr || balls->FindObjectByClass(kExitGateClass) == nullptr) {
        NewInto(kernel, kNationBalls, kExitGateClass);
      }
      break;
    case 29:
      if (CountOf(kernel, kNationPrizes) <= kPrizeBatchLimit) PrizeBatch(kernel, 46);
      break;
    case 30: {
      const double factor = ObjectTuning().currentSpeedFactor;
      ForEachBall(kernel, [factor](TGPObject& b) {
        const double limit = b.GetDGCMinSpeed() * factor;
        if (b.GetDGCSpeed() > limit) b.SetDGCSpeed(limit);
        SetFlags(b, kKindSlowed, true);
        ResetEffectClock(b);
      });
      break;
    }
    case 31:
      ForEachBall(kernel, [](TGPObject& b) {
        ChangeClassKeepingFrame(b, kHeavyBallClass);
        ResetEffectClock(b);
        SetFlags(b, kKindSpeedUp, true);
        SetFlags(b, kKindImmune, true);
        b.Accelerate();
        b.Accelerate();
      });
      break;
    case 32: PrizeShower(kernel, paddle, prize.ClassId()); break;
    case 33: CollectLetter(kernel, prize.ClassId()); break;
    case 34: PrizeBatch(kernel, 61); break;
    case 35: WalkingWanderer(kernel); break;
    case 36:
      if (!BrickWalker(kernel)) return false;
      break;
    case 50: ForEachBall(kernel, [](TGPObject& b) { SetFlags(b, kKindTurnField, true); }); break;
    case 52: SetFlags(paddle, kKindArmed, false); break;
    case 53: SetFlags(paddle, kKindFreePaddle, false); break;
    case 54: SetFlags(paddle, kKindCatch, false); break;
    default: break;
  }
  return true;
}

}  // namespace gp
