// Paddle steering (order kind 3): one horizontal and one vertical request per order, gravity for a
// paddle that may leave its line, the walls, the frozen and inverted effects, and pushing the
// paddle back out of what it ran into.
#include <cmath>

#include "engine/behaviour/behaviour.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/shared_routines.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/simple_routines.h"
#include "engine/world/map.h"

namespace gp {
namespace {

constexpr int kTopLine = 24;
constexpr int kWallSound = 7;
constexpr int kCeilingSound = 8;
constexpr int kDirectMode = 2;
constexpr int kMouseRequest = 2;

void Bump(TGPObject& paddle, double velocity, int sound) {
  if (paddle.GetDGCSpeed() < std::fabs(velocity)) {
    PostSoundAt(paddle, sound);
    paddle.SetVibration(100, 1);
  }
}

// Keeps what touches the paddle and is neither passive nor held; the exit gate ends the level.
void CollectObstacles(TGPObject& paddle) {
  TGPKernel* kernel = paddle.Kernel();
  CollectTouching(paddle, [kernel](const TRect& bounds, TGPObject&, TGPObject& other) {
    if (InClassSet(PassiveClasses(), other.ClassId()) || other.HasKind(kKindHeld | kKindHeldRandom)) return false;
    if (!OverlapRect(bounds, other.GetBounds())) return false;
    if (other.ClassId() == kExitGateClass) {
      if (kernel != nullptr) {
        kernel->CommandLine().PostEndLevel();
        kernel->CommandLine().PostNextLevel();
      }
      other.SetKilled(true);
      return false;
    }
    return true;
  });
}

void PaddleCollisions(TGPObject& paddle, double vx, double vy) {
  CollectObstacles(paddle);
  TListGPObject& list = SharedObjects();
  if (list.Empty()) return;
  if (paddle.RawVelocityX() == 0 && paddle.RawVelocityY() == 0) {
    paddle.SetDGCVelocityX(vx);
    paddle.SetDGCVelocityY(vy);
  }
  if (paddle.RawVelocityX() != 0 || paddle.RawVelocityY() != 0) {
    paddle.SetDGCVelocityX(paddle.GetDGCVelocityX() / 2);
    paddle.SetDGCVelocityY(paddle.GetDGCVelocityY() / 2);
  } else {
    paddle.SetDGCVelocityY(2);
  }
  const bool freeAlone =
      paddle.HasKind(kKindFreePaddle) && paddle.GetY() < Playfield().bottomY && list.Count() == 1;
  for (TGPObject* other : std::vector<TGPObject*>(list.Raw())) {
    if (IsBallClass(other->ClassId()) && !freeAlone) continue;
    if (!OverlapRect(paddle.GetBounds(), other->GetBounds())) continue;
    paddle.UndoStepX();
    paddle.UndoStepY();
    if (OverlapRect(paddle.GetBounds(), other->GetBounds())) {
      paddle.UndoStepX();
      paddle.UndoStepY();
    }
  }
}

}  // namespace

void PaddleSteeringRoutine(TGPObject& paddle, uint8_t, const TRect&, TListStructure*) {
  TOrder* order = paddle.CurrentOrder();
  if (order == nullptr) return;
  const TPlayfield& field = Playfield();
  const int bottom = field.bottomY;

  // 1. Frozen: the request waits in the order until the freeze is over.
  if (paddle.HasKind(kKindFrozen)) {
    int& frozenFor = ObjectTuning().freezeCounter;
    if (frozenFor < field.freezeTime) {
      if (order->started == 0 && paddle.Vibration().active == 0) paddle.SetVibration(100, 1);
      ++frozenFor;
      return;
    }
    SetFlags(paddle, kKindFrozen, false);
  }
  // 2. Inverted controls run on the class's effect clock.
  if (paddle.HasKind(kKindInvertX | kKindInvertY) && EffectClockExpired(paddle)) {
    SetFlags(paddle, kKindInvertX | kKindInvertY, false);
  }

  // 3. The request is consumed once.
  int dx = static_cast<int16_t>(order->paramB & 0xFFFF);
  const int mode = static_cast<int16_t>((static_cast<uint32_t>(order->paramB) >> 16) & 0xFFFF);
  int dy = static_cast<int16_t>(order->paramC & 0xFFFF);
  order->paramB = 0;
  order->paramC = 0;
  if (paddle.HasKind(kKindInvertX)) dx = -dx;
  if (paddle.HasKind(kKindInvertY)) dy = -dy;

  // 4. The velocity step.
  double vx = paddle.GetDGCVelocityX();
  double vy = paddle.GetDGCVelocityY();
  const double m = paddle.HasKind(kKindSlowAccel) ? 1 / 4.5 : paddle.HasKind(kKindFastAccel) ? 4.5 : 1.0;
  const double acceleration = paddle.GetAcceleration();
  const int width = MapPixels(paddle.Kernel()).x;
  const TRect& c = paddle.collision;
  const bool first = order->started == 0;
  double nx = order->paramA == kMouseRequest && BehaviourState().mouseControl ? dx : vx;
  double ny = vy;
  if (!first) {
    ny = vy + acceleration;  // gravity
    if (bottom > paddle.GetY() + ny) {
      if (vy < 0) vy = 0;
      order->counter = 2;
    } else {
      ny = 0;
      order->counter = 0;
      paddle.SetY(bottom);
    }
    if (paddle.HasKind(kKindHovers)) order->counter = 2;
  }
  if (first && paddle.HasKind(kKindFreePaddle)) {
    if (dy >= 0) {
      if (bottom > paddle.GetY() + ny) {
        if (vy < 0) vy = 0;
        ny = vy + acceleration * m;
      } else {
        paddle.SetY(bottom);
        ny = 0;
      }
    } else {
      if (paddle.GetY() + ny > kTopLine) {
        if (vy > 0) vy = 0;
        if (-vy < 8) ny = vy - acceleration * m;
      } else {
        paddle.SetY(kTopLine);
        ny = 0;
        Bump(paddle, vy, kCeilingSound);
      }
      paddle.RunOnReduceVelocity();
    }
  }
  if (first) {
    const bool direct = mode == kDirectMode;
    auto directScale = [&](double v) {
      if (paddle.HasKind(kKindSlowAccel)) return v / 4.5;
      if (paddle.HasKind(kKindFastAccel)) return v * 4.5;
      return v;
    };
    if (dx > 0) {
      if (paddle.GetX() + nx + c.right < width) {
        if (vx < 0) vx = 0;
        nx = direct ? directScale(nx) : vx + acceleration * m;
      } else {
        Bump(paddle, vx, kWallSound);
        paddle.SetX(width - c.right);
        nx = 0;
      }
    } else if (dx < 0) {
      if (paddle.GetX() + nx + c.left > 0) {
        if (vx > 0) vx = 0;
        nx = direct ? directScale(nx) : vx - acceleration * m;
      } else {
        Bump(paddle, vx, kWallSound);
        paddle.SetX(-c.left);
        nx = 0;
      }
    } else {
      nx = 0;
    }
    if (paddle.GetY() < bottom && !paddle.HasKind(kKindFreePaddle)) {
      ny = vy + acceleration;
      StopSound(&paddle);
    }
  }
  if (bottom >= paddle.GetY() + ny && paddle.GetY() + ny < kTopLine) {
    paddle.SetY(kTopLine);
    ny = 0;
  }
  if (paddle.GetY() + ny > bottom) {
    paddle.SetY(bottom);
    ny = 0;
    StopSound(&paddle);
  }
  if (paddle.GetX() + nx + c.left < 0) {
    paddle.SetX(-c.left);
    nx = 0;
  }
  if (paddle.GetX() + nx + c.right > width) {
    paddle.SetX(width - c.right);
    nx = 0;
  }
  paddle.SetDGCVelocityY(ny);
  paddle.SetDGCVelocityX(nx);

  // 5-7. Move, push back out of obstacles, register again.
  TakeOutOfMap(paddle);
  paddle.StepX();
  paddle.StepY();
  PaddleCollisions(paddle, vx, vy);
  SharedObjects().Clear();
  RegisterInMap(paddle, false);

  // 8. The order ends once the paddle rests on its line.
  if (!first) {
    if (order->counter >= 1) {
      --order->counter;
    } else {
      paddle.orderPhase = 5;
      paddle.EndCurrentOrder();
      paddle.SetDGCVelocityX(0);
      paddle.SetDGCVelocityY(0);
      StopSound(&paddle);
    }
  }
  if (TOrder* current = paddle.CurrentOrder()) current->started = 1;
}

}  // namespace gp
