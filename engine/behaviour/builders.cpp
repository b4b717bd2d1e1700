// Objects that appear, rise or fall (kinds 11, 16, 18), build or lay bricks (12, 19) and drill
// through them (21).
#include <cmath>
#include <cstdlib>

#include "engine/behaviour/behaviour.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/shared_routines.h"
#include "engine/data/animation.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/util/random.h"
#include "engine/world/nation.h"

namespace gp {
namespace {

constexpr int kRowRight = 1;
constexpr int kColumnUp = 2;

bool StartOnce(TGPObject& o) {
  TOrder* order = o.CurrentOrder();
  if (order == nullptr || order->started != 0) return false;
  order->started = 1;
  return true;
}

// Applies the stored description and shows the object in its held or its ordinary state.
void BecomeOrdinary(TGPObject& o, int ordinaryState) {
  o.ApplyLevelDescription();
  o.SelectAnimation(o.HasKind(kKindHeld | kKindHeldRandom) ? 2 : ordinaryState);
  SetFlags(o, kKindHidden, false);
}

bool BallOn(TGPObject& o) {
  TGPNation* balls = FindNation(o.Kernel(), kNationBalls);
  if (balls == nullptr) return false;
  const TRect bounds = o.GetBounds();
  for (TGPObject* b : balls->Objects().Raw()) {
    if (IsBallClass(b->ClassId()) && OverlapRect(b->GetBounds(), bounds)) return true;
  }
  return false;
}

TGPObject* NewBrick(TGPKernel* kernel, int classId, int x, int y) {
  auto* bricks = kernel != nullptr ? dynamic_cast<TGPNation*>(kernel->GetNation(kNationBricks)) : nullptr;
  return bricks != nullptr ? bricks->CreateObject(x, y, true, false, classId) : nullptr;
}

void FallingStart(TGPObject& o) {
  o.SetDGCSpeed(0);
  o.SetDGCDirection(static_cast<int>(std::trunc(64 + RandomSigned(300, 10))));
}

TRect SpriteRect(const TGPObject& o) {
  return TRect{o.GetX(), o.GetY(), o.GetX() + o.PatternWidth(), o.GetY() + o.PatternHeight()};
}

}  // namespace

void EmergeRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  const TOneSlide* slide = o.CurrentSlide();
  if (slide == nullptr || o.animationColumn < slide->LinesWidth - 1) return;
  o.ApplyLevelDescription();
  if (o.HasKind(kKindHeld | kKindHeldRandom)) {
    o.SelectAnimation(2);
  } else if (!BallOn(o)) {
    o.SelectAnimation(4);
  }
  SetFlags(o, kKindHidden, false);
}

// A builder that stands still builds only its first brick when its direction is none of the
// two; a brick the nation refuses ends the row, since the next cell is measured from it.
void BrickBuilderRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  const TOneSlide* slide = o.CurrentSlide();
  if (slide == nullptr || o.animationColumn + 1 != slide->LinesHeight) return;
  TGPKernel* kernel = o.Kernel();
  const int x = o.GetX(), y = o.GetY();
  const TGPGeneralObject* g = o.General();
  o.SetKilled(true);
  int classId = g != nullptr ? g->AddParamInt1 : 0;
  if (classId == 0) classId = RandomLiveBrick(kernel)->ClassId();
  int direction = g != nullptr ? g->AddParamInt2 : 0;
  if (direction == 0) direction = static_cast<int>(std::trunc(Random(19) / 10.0)) + 1;
  TGPObject* last = NewBrick(kernel, classId, x, y);
  if (direction != kRowRight && direction != kColumnUp) return;
  const TRect map = MapRect(kernel);
  while (last != nullptr) {
    const int w = last->PatternWidth(), h = last->PatternHeight();
    if ((direction == kRowRight ? w : h) <= 0) return;
    const int nx = direction == kRowRight ? last->GetX() + w : last->GetX();
    const int ny = direction == kRowRight ? last->GetY() : last->GetY() - h;
    if (!RectInside(TRect{nx, ny, nx + w, ny + h}, map)) return;
    last = NewBrick(kernel, classId, nx, ny);
  }
}

void RiseRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  if (StartOnce(o)) {
    const TPoint size = MapPixels(o.Kernel());
    o.SetX(Random(size.x - o.GetBounds().Width()));
    o.SetY(size.y - 5);
    FallingStart(o);
    return;
  }
  if (o.GetY() > Playfield().bottomY - o.PatternHeight() / 4 - 10) {
    TakeOutOfMap(o);
    o.UndoStepX();
    o.UndoStepY();
    o.Accelerate();
    RegisterInMap(o, false);
    return;
  }
  BecomeOrdinary(o, 4);
}

void FallRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  if (StartOnce(o)) {
    FallingStart(o);
    return;
  }
  if (o.GetY() < MapPixels(o.Kernel()).y) {
    TakeOutOfMap(o);
    o.StepX();
    o.StepY();
    o.Accelerate();
    RegisterInMap(o, false);
    return;
  }
  o.EndCurrentOrder();
  o.SetKilled(true);
}

// The layer keeps its brick's class, cell size, step and last laying coordinate in its order.
void BrickLayerRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  TOrder* order = o.CurrentOrder();
  if (order == nullptr) return;
  int32_t& classId = order->spare1[0];
  int32_t& w = order->spare1[1];
  int32_t& h = order->spare1[2];
  int32_t& last = order->spare2;
  int32_t& step = order->spare3[0];
  const int dir = o.GetDGCDirection();
  const bool up = dir == 192;
  TGPKernel* kernel = o.Kernel();
  if (StartOnce(o)) {
    o.SetFrame(dir == 0 ? 0 : dir == 128 ? 1 : dir == 192 ? 2 : o.frameRow);
    const TGPObject* brick = RandomLiveBrick(kernel);
    w = brick->PatternWidth() - 2;
    h = brick->PatternHeight() - 2;
    classId = brick->ClassId();
    step = up ? h : w;
    last = up ? o.GetY() : o.GetX();
    o.SetDGCSpeed(o.GetDGCMinSpeed());
  }
  const TRect b = o.GetBounds();
  TRect cell;
  if (up) {
    cell.left = b.left + b.Width() / 2 - w / 2;
    cell.top = b.bottom;
  } else if (dir == 0) {
    cell.left = b.left - w;
    cell.top = b.bottom - h / 2;
  } else {
    cell.left = b.right;
    cell.top = b.bottom - h / 2;
  }
  cell.right = cell.left + w;
  cell.bottom = cell.top + h;
  const TRect map = MapRect(kernel);
  const int moved = std::abs((up ? o.GetY() : o.GetX()) - last);
  if (moved > step && RectInside(cell, map)) {
    NewBrick(kernel, classId, cell.left, cell.top);
    last = up ? o.GetY() : o.GetX();
  }
  TakeOutOfMap(o);
  o.StepX();
  o.StepY();
  if (!OverlapRect(SpriteRect(o), map)) {
    o.EndCurrentOrder();
    o.SetKilled(true);
    return;
  }
  RegisterInMap(o, false);
}

void DrillRoutine(TGPObject& o, uint8_t, const TRect&, TListStructure*) {
  if (StartOnce(o)) {
    o.SetFrame(o.GetDGCDirection() != 0 ? 1 : 0);
    o.SetDGCSpeed(o.GetDGCMinSpeed());
  }
  TakeOutOfMap(o);
  o.StepX();
  o.StepY();
  CollectTouching(o, [](const TRect& bounds, TGPObject&, TGPObject& other) {
    return IsBrickClass(other.ClassId()) && OverlapRect(other.GetBounds(), bounds);
  });
  const std::vector<TGPObject*> bricks = SharedObjects().Raw();
  SharedObjects().Clear();
  for (TGPObject* brick : bricks) Destroy(*brick);
  if (!OverlapRect(SpriteRect(o), MapRect(o.Kernel()))) {
    o.EndCurrentOrder();
    o.SetKilled(true);
    return;
  }
  RegisterInMap(o, false);
}

}  // namespace gp
