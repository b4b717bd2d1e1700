// The ball (order kind 4): speed floor, timed ball effects, flight with move requests, bounces
// off bricks, monsters, the paddle and the walls, the bottom wall, ball loss and the anti-loop
// jitter.
#include "engine/behaviour/ball_flight.h"

#include <cmath>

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

constexpr int kBounceSound = 1;
constexpr int kDefaultBlastRadius = 50;
constexpr int kBottomWallPhantom = 1;

bool IsMonsterClass(int c) { return IsWanderingClass(c) || IsFixedBrickClass(c); }

// Counts the effect's ticks in EffectTicks up to EffectLimit; false (flag cleared) after.
bool CountEffect(TGPObject& ball, uint32_t flag) {
  if (ball.effectTicks < static_cast<uint16_t>(ball.effectLimit)) {
    ++ball.effectTicks;
    return true;
  }
  SetFlags(ball, flag, false);
  return false;
}

void TimedEffects(TGPObject& ball) {
  const int c = ball.ClassId();
  if ((c == kExplodingBallClass || c == kPiercingBallClass || c == kHeavyBallClass) && EffectClockExpired(ball)) {
    ChangeClassKeepingFrame(ball, kNormalBallClass);
  }
  if (ball.HasKind(kKindSlowed | kKindReversedOffset) && EffectClockExpired(ball, true)) {
    SetFlags(ball, kKindSlowed | kKindReversedOffset, false);
  }
  const int32_t p = ClassParam(ball);
  if (ball.HasKind(kKindTurnByParam)) {
    ball.SetDGCDirection(ball.GetDGCDirection() + ((p >> 8) & 0xFF));
    CountEffect(ball, kKindTurnByParam);
  } else if (ball.HasKind(kKindTurnField)) {
    ball.SetDGCDirection(ball.GetDGCDirection() + static_cast<int16_t>(p & 0xFFFF));
    CountEffect(ball, kKindTurnField);
  } else if (ball.HasKind(kKindTurnSigned)) {
    ball.SetDGCDirection(ball.GetDGCDirection() + static_cast<int16_t>(p & 0xFFFF));
    CountEffect(ball, kKindTurnSigned);
  }
}

void SpeedFloorOfBall(TGPObject& ball) {
  if (ball.GetDGCMinSpeed() <= 0) ball.SetDGCMinSpeed(3.0);
  if (ball.GetDGCSpeed() >= ball.GetDGCMinSpeed()) return;
  if (ball.HasKind(kKindSlowed)) {
    if (ball.GetDGCSpeed() <= 0) ball.SetDGCSpeed(ball.GetDGCMinSpeed());
  } else {
    ball.SetDGCSpeed(ball.GetDGCMinSpeed());
    ball.Accelerate();
  }
}

void SetOffBricksAround(TGPObject& ball, const std::vector<TGPObject*>& near) {
  const TGPGeneralObject* g = ball.General();
  const int radius = g != nullptr && g->AddParamInt2 > 0 ? g->AddParamInt2 : kDefaultBlastRadius;
  for (TGPObject* o : near) {
    if (!IsBrickClass(o->ClassId()) || o->toughness == kSolidToughness) continue;
    if (CentreDistance(ball, *o) > radius) continue;
    o->SetVibration(100, 1);
    o->SetVibrationCause(&ball);
  }
}

// The bottom: a lost ball is destroyed, the last one ends the life.
bool FellOut(TGPObject& ball) {
  TGPKernel* kernel = ball.Kernel();
  const TPlayfield& field = Playfield();
  if (MapHasKind(kernel, kKindBottomWall)) return false;
  const int d = TGPSprite::MirrorSwitch() ? field.mirrorHeight - ball.GetY() + 20 : ball.GetY() + ball.PatternHeight();
  if (d <= field.bottomY + 15) return false;
  ball.SetKind(-kKindClearAll);
  if (!IsBallClass(ball.ClassId())) return true;
  int inPlay = 0;
  if (TGPNation* balls = FindNation(kernel, kNationBalls)) {
    for (TGPObject* o : balls->Objects().Raw()) {
      if (o->ClassId() != kExitGateClass && !o->Killed()) ++inPlay;
    }
  }
  if (inPlay <= 1) {
    StopSound(KernelPaddle(kernel));
    ball.RunOnCarrion();
    if (kernel != nullptr) kernel->FireEndLife();
    if (TGPMap* map = TGPMap::Of(kernel)) map->SetKind(-kKindBottomWall);
  } else {
    ball.EndCurrentOrder();
    ball.Hit(&ball, &ball);
    ball.SetKilled(true);
  }
  return true;
}

bool Near(int direction, int a) { return a - 10 < direction && direction < a + 10; }

void AntiLoopJitter(TGPObject& ball) {
  const int dir = ball.GetDGCDirection();
  if (Near(dir, 64)) {
    TurnByRandom(ball, 80, 10);
  } else if (Near(dir, 192)) {
    TurnByRandom(ball, 60, 10);
  } else if (Near(dir, 128)) {
    ball.SetDGCDirection(dir - 6);
  } else if (Near(dir, 256) || Near(dir, 0)) {
    ball.SetDGCDirection(dir + 6);
  } else {
    TurnByRandom(ball, 40, 10);
  }
  ball.Accelerate();
}

int DifficultyOf(const TGPObject& o) { return GameDifficulty(o.Kernel()); }

}  // namespace

// ---------------------------------------------------------------- collecting

bool CollectForMoveRequests(TGPObject& ball, bool queue) {
  TListGPObject& list = SharedObjects();
  list.Clear();
  TGPMap* map = TGPMap::Of(ball.Kernel());
  if (map != nullptr) map->CollectNearby(&list, &ball);
  const TRect ballRect = ball.GetBounds();
  auto& items = list.Raw();
  std::erase_if(items, [](TGPObject* o) {
    const int c = o->ClassId();
    if (InClassSet(BallIgnores(), c)) return true;
    if (o->AnimationCondition() == 3 && !(IsWanderingClass(c) && o->Ord_Default() == 4)) return true;
    return IsBallClass(c) && o->HasKind(kKindImmune);
  });
  if (ball.ClassId() == kExplodingBallClass) SetOffBricksAround(ball, items);
  TGPKernel* kernel = ball.Kernel();
  std::erase_if(items, [&](TGPObject* o) {
    if (!OverlapRect(o->GetBounds(), ballRect) || IsFixedBrickClass(o->ClassId())) return true;
    if (queue && kernel != nullptr) kernel->MoveRequests().PostMoveRequest(&ball, o, o->GetBounds(), ballRect);
    return false;
  });
  return !items.empty();
}

// ---------------------------------------------------------------- bounces

void ResolveHits(TGPObject& ball, const TRect& area, std::vector<TGPObject*>& struck) {
  if (struck.empty() || !OverlapRect(ball.GetBounds(), area)) return;
  const TRect ballRect = ball.GetBounds();
  const int normal = DirectionBetweenRects(area, ballRect, ballRect, 3, true);
  SetFlags(ball, kKindTurnField | kKindTurnSigned, false);
  const bool piercing = ball.ClassId() == kPiercingBallClass;
  const std::vector<TGPObject*> objects = struck;
  for (TGPObject* o : objects) {
    // Fixed bricks are struck like any other object: they are never destroyed outright by a ball.
    const bool passesThrough = piercing && IsBrickClass(o->ClassId()) && o->toughness != kSolidToughness;
    if (!passesThrough) {
      if (normal == -1) {
        ball.UndoStepX();
        ball.UndoStepY();
        ball.ReflectHorizontal();
        ball.ReflectVertical();
      } else {
        ball.SetDGCDirection(ReflectAbout(normal, ball.GetDGCDirection()));
      }
    }
    ball.Hit(o, &ball);
    if (normal != -1 && o->ClassId() == kPaddleClass && PaddleBounce(ball, *o, normal)) {
      struck.clear();
      return;
    }
    MonsterReaction(ball, *o);
    if (o->ClassId() != kPaddleClass) TurnByRandom(ball, 40, 10);
    if (!piercing) ball.Accelerate();
    ball.StepX();
    ball.StepY();
    if (!piercing) {
      for (int i = 0; i < 3 && OverlapRect(ball.GetBounds(), area); ++i) {
        ball.StepX();
        ball.StepY();
      }
    }
  }
  struck.clear();
}

bool PaddleBounce(TGPObject& ball, TGPObject& paddle, int normal) {
  if (paddle.ClassId() != kPaddleClass) return false;
  TBehaviourState& state = BehaviourState();
  if (ball.ClassId() != kHeavyBallClass) SetFlags(ball, kKindSpeedUp, false);
  state.ballReturned = false;

  const TRect ballRect = ball.GetBounds();
  TRect catchRect = paddle.GetBounds();
  catchRect.top -= 10;
  catchRect.left += 5;
  catchRect.right -= 5;
  if (ball.orderPhase == 0 && paddle.HasKind(kKindCatch) && OverlapRect(ballRect, catchRect)) {
    ball.EndCurrentOrder();
    SetFlags(paddle, kKindCarrying, false);
    ball.SetOwner(&paddle);
    ball.SetKind(kKindHeld);
    const int row = ball.frameRow;
    ball.SelectAnimation(2);
    ball.SetFrame(row);
    SharedObjects().Clear();
    return true;
  }

  const TRect r = paddle.GetBounds();
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  const int bx = ball.GetX() + ball.PatternWidth() / 2;
  const int by = ball.GetY() + ball.PatternHeight() / 2;
  const bool reversed = ball.HasKind(kKindReversedOffset);
  // A paddle without width or height gives no offset.
  auto offsetOnX = [&](int k) {
    const int w = r.right - r.left;
    const int v = w != 0 ? static_cast<int>(std::trunc(static_cast<double>(cx - bx) * k / w)) : 0;
    ball.SetDGCDirection(reversed ? normal + v : normal - v);
  };
  auto offsetOnY = [&](int k) {
    const int h = r.bottom - r.top;
    const int v = h != 0 ? static_cast<int>(std::trunc(static_cast<double>(by - cy) * k / h)) : 0;
    ball.SetDGCDirection(reversed ? normal - v : normal + v);
  };
  const int bottom = Playfield().bottomY;
  const bool onLine = paddle.GetY() == bottom;
  if (paddle.HasKind(kKindFreePaddle) && !onLine) {
    if (normal == 192) {
      offsetOnX(80);
    } else {
      ball.SetDGCDirection(normal);
    }
  } else {
    // AngleOf gives 256 along +x: that is the normal of a hit on the paddle's right end.
    switch (normal & 255) {
      case 0:
        if (onLine) offsetOnY(32);
        if (paddle.GetDGCVelocityX() > 0) SetFlags(ball, kKindSpeedUp, true);
        break;
      case 64:
        if (onLine) offsetOnX(64);
        SetFlags(ball, kKindSpeedUp, true);
        break;
      case 128:
        if (onLine) offsetOnY(32);
        if (paddle.GetDGCVelocityX() < 0) SetFlags(ball, kKindSpeedUp, true);
        break;
      case 192:
        if (onLine) offsetOnX(100);
        break;
      default:
        ball.SetDGCDirection(normal);
        break;
    }
  }
  const int difficulty = DifficultyOf(ball);
  if (std::fabs(paddle.GetDGCVelocityY()) > paddle.GetDGCMaxSpeed() / 3 && difficulty != 3) {
    SetFlags(ball, kKindSpeedUp, true);
  }
  ball.Accelerate();
  if (!ball.HasKind(kKindImmune) && std::fabs(paddle.GetDGCVelocityX()) > 20 / 1.8 / SpinDivisor(difficulty)) {
    SetFlags(ball, kKindTurnSigned, true);
    ball.effectLimit = 30;
    ball.effectTicks = 0;
    const int16_t spin = cx - bx >= 0 ? 2 : -2;
    SetClassParam(ball, static_cast<int32_t>((static_cast<uint32_t>(ClassParam(ball)) & 0xFFFF0000u) |
                                             static_cast<uint16_t>(spin)));
    PostSoundAt(ball, kBounceSound);
  }
  ball.Accelerate();
  ball.StepX();
  ball.StepY();
  ++state.ballHitCounter;
  return false;
}

void MonsterReaction(TGPObject& ball, TGPObject& monster) {
  if (!IsMonsterClass(monster.ClassId())) return;
  const int32_t p = ClassParam(monster);
  if (p == 0) return;
  const int low = static_cast<int16_t>(p & 0xFFFF);
  const double speed = std::hypot(ball.GetDGCVelocityX(), ball.GetDGCVelocityY());
  if (low == 2 && !ball.HasKind(kKindImmune)) {
    ball.effectLimit = static_cast<int16_t>((p >> 16) & 0xFF);
    ball.effectTicks = 0;
    SetClassParam(ball, p);
    SetFlags(ball, kKindTurnByParam, true);
  } else if (low == 3) {
    ball.SetSpeedOnly(speed);
    ball.SetDGCDirection(64 + static_cast<int>(RoundEven(RandomSigned(100, 10))));
  } else if (low == 4) {
    ball.SetSpeedOnly(speed);
    ball.SetDGCDirection(0);
  }
  if (const TGPGeneralObject* g = monster.General()) {
    if (g->AddParamInt1 == 5) {
      ball.Accelerate();
    } else if (g->AddParamInt1 == 6) {
      SetFlags(ball, kKindSpeedUp, true);
      ball.Accelerate();
      PostSoundAt(ball, kBounceSound);
    }
  }
  ball.StepX();
  ball.StepY();
}

bool WallBounce(TGPObject& ball) {
  TGPKernel* kernel = ball.Kernel();
  const int width = MapPixels(kernel).x;
  const int bottom = Playfield().bottomY;
  const bool mirror = TGPSprite::MirrorSwitch();
  const TRect& c = ball.collision;
  const int x = ball.GetX(), y = ball.GetY();
  bool sound = true;
  if (x + c.left < 0) {
    ball.SetX(-c.left);
    ball.ReflectHorizontal();
  } else if (x + ball.PatternWidth() - c.left > width) {
    ball.SetX(width + c.left - ball.PatternWidth());
    ball.ReflectHorizontal();
  } else if (y + c.top < 0) {
    ball.ReflectVertical();
    ball.SetY(-c.top);
  } else if (mirror && y + ball.PatternHeight() - c.top > width) {
    ball.ReflectVertical();
  } else if (!mirror && MapHasKind(kernel, kKindBottomWall) && y + ball.PatternHeight() > bottom + 10) {
    ball.SetY(bottom - ball.PatternHeight() - 10);
    ball.ReflectVertical();
    if (kernel != nullptr) {
      if (TGPStructure* phantom = kernel->NewObject(kPoolPhantom, &ball, kBottomWallPhantom, true)) {
        phantom->SetVibration(6, 1);
        if (auto* sprite = dynamic_cast<TGPSprite*>(phantom)) sprite->AttachTo(&ball, 3);
        ball.EnsureAttached().Add(phantom);
      }
    }
    ball.Hit(&ball, &ball);
    sound = false;
  } else {
    return false;
  }
  SetFlags(ball, kKindTurnField | kKindTurnSigned, false);
  if (sound) PostSoundAt(ball, kBounceSound);
  return true;
}

// ---------------------------------------------------------------- the routine

void BallRoutine(TGPObject& ball, uint8_t pass, const TRect& area, TListStructure* list) {
  if (ball.HasKind(kKindImmune)) CountEffect(ball, kKindImmune);
  bool bounced = false;
  if (pass == 1) {
    std::vector<TGPObject*> struck;
    if (list != nullptr) {
      for (TGPStructure* s : list->Raw()) {
        if (auto* o = dynamic_cast<TGPObject*>(s)) struck.push_back(o);
      }
    }
    TakeOutOfMap(ball);
    ResolveHits(ball, area, struck);
    if (list != nullptr) list->Forget();
    if (!ball.HasKind(kKindHeld)) RegisterInMap(ball, false);
  } else {
    SpeedFloorOfBall(ball);
    TimedEffects(ball);
    if (!CollectForMoveRequests(ball, true)) {
      TakeOutOfMap(ball);
      ball.StepX();
      ball.StepY();
      bounced = WallBounce(ball);
      RegisterInMap(ball, false);
    }
  }
  if (FellOut(ball)) return;
  if (bounced) AntiLoopJitter(ball);
}

}  // namespace gp
