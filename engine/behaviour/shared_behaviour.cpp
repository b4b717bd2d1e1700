#include "engine/behaviour/shared_behaviour.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/data/animation.h"
#include "engine/kernel/kernel.h"
#include "engine/kernel/devices.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/util/random.h"
#include "engine/world/map.h"
#include "engine/world/nation.h"

namespace gp {

TPlayfield& Playfield() {
  static TPlayfield playfield;
  return playfield;
}

TBehaviourState& BehaviourState() {
  static TBehaviourState state;
  return state;
}

TListGPObject& SharedObjects() {
  static TListGPObject list;
  return list;
}

int TurnTowards(TGPObject& object, double dx, double dy, int steps) {
  const int target = AngleOf(dy, dx);
  const int direction = object.GetDGCDirection();
  const int diff = target - direction;
  const int magnitude = std::abs(diff);
  const double divisor = steps + 1.0;
  if (magnitude <= 7) {
    object.SetDGCDirection(target);
  } else if (magnitude <= 128) {
    object.SetDGCDirection(static_cast<int>(RoundEven(direction + diff / divisor)));
  } else {
    const double m = (256 - magnitude) / divisor;
    object.SetDGCDirection(static_cast<int>(RoundEven(diff <= 0 ? direction + m : direction - m)));
  }
  return diff;
}

int ReflectAbout(int normal, int direction) {
  for (int diagonal : {32, 96, 160, 224}) {
    if (normal > diagonal - 10 && normal < diagonal + 10) return normal;
  }
  return (((2 * normal - direction - 128) % 256) + 256) % 256;
}

double CentreDistance(const TGPObject& a, const TGPObject& b) {
  const int64_t dx = static_cast<int64_t>(a.GetX() + a.HalfWidth()) - (b.GetX() + b.HalfWidth());
  const int64_t dy = static_cast<int64_t>(a.GetY() + a.HalfHeight()) - (b.GetY() + b.HalfHeight());
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

bool CollectTouching(TGPObject& object, const TTouchPredicate& predicate) {
  TListGPObject& list = SharedObjects();
  list.Clear();
  if (TGPMap* map = TGPMap::Of(object.Kernel())) map->CollectNearby(&list, &object);
  const TRect bounds = object.GetBounds();
  auto& items = list.Raw();
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](TGPObject* other) {
                               return other == nullptr || other == &object || !predicate(bounds, object, *other);
                             }),
              items.end());
  return !items.empty();
}

void PostSoundAt(TGPObject& object, int n) {
  TGPKernel* kernel = object.Kernel();
  if (kernel == nullptr) return;
  kernel->CommandLine().PostSound(n, &object, 1, 0, 0, object.GetY() + object.PatternHeight() / 2,
                                  object.GetX() + object.PatternWidth() / 2);
}

// ---------------------------------------------------------------- map and nations

void TakeOutOfMap(TGPObject& object) {
  if (TGPMap* map = TGPMap::Of(object.Kernel())) map->UnregisterObject(&object);
}

void RegisterInMap(TGPObject& object, bool collect) {
  TGPMap* map = TGPMap::Of(object.Kernel());
  if (collect) SharedObjects().Clear();
  if (map != nullptr) map->RegisterObject(collect ? &SharedObjects() : nullptr, &object);
}

TPoint MapPixels(const TGPKernel* kernel) {
  if (const TGPMap* map = TGPMap::Of(kernel)) return map->PixelSize();
  return TPoint{Playfield().fieldWidth, Playfield().mirrorHeight};
}

TRect MapRect(const TGPKernel* kernel) {
  const TPoint size = MapPixels(kernel);
  return TRect{0, 0, size.x, size.y};
}

bool MapHasKind(const TGPKernel* kernel, uint32_t bits) {
  const TGPMap* map = TGPMap::Of(kernel);
  return map != nullptr && map->HasKind(bits);
}

TGPNation* FindNation(TGPKernel* kernel, int key) {
  if (kernel == nullptr) return nullptr;
  for (INation* n : kernel->Nations().Raw()) {
    if (n->AsStructure().Key() == key) return dynamic_cast<TGPNation*>(n);
  }
  return nullptr;
}

TGPObject* KernelPaddle(TGPKernel* kernel) {
  TGPNation* nation = FindNation(kernel, kNationPaddle);
  return nation != nullptr ? nation->FindObjectByClass(kPaddleClass) : nullptr;
}

TGPObject* RandomLiveBrick(TGPKernel* kernel) {
  TListGPObject live;
  if (TGPNation* bricks = FindNation(kernel, kNationBricks)) {
    for (TGPObject* o : bricks->Objects().Raw()) {
      if (o != nullptr && o->Alive() && !o->Killed()) live.Add(o);
    }
  }
  return live.Get(Random(live.Count() - 1));
}

// ---------------------------------------------------------------- object helpers

void SetFlags(TGPObject& object, uint32_t bits, bool on) {
  const int32_t v = static_cast<int32_t>(bits);
  object.SetKind(on ? v : -v);
}

void ChangeClassKeepingFrame(TGPObject& object, int classId) {
  const int row = object.frameRow;
  object.SetIDClass(classId);
  object.SetFrame(row);
}

int32_t ClassParam(const TGPObject& object) {
  const TOneSlide* slide = object.CurrentSlide();
  return slide != nullptr ? slide->orderParameter : 0;
}

void SetClassParam(TGPObject& object, int32_t value) {
  if (TOneSlide* slide = object.CurrentSlide()) slide->orderParameter = value;
}

void ResetEffectClock(TGPObject& object) {
  if (TGPGeneralObject* g = object.General()) g->AddParamInt1 = static_cast<int32_t>(g->AddParamInt1 & 0xFFFF);
}

void SpeedFloor(TGPObject& object) {
  if (object.GetDGCSpeed() < object.GetDGCMinSpeed()) object.SetDGCSpeed(object.GetDGCMinSpeed());
}

void TurnByRandom(TGPObject& object, int n, double d) {
  object.SetDGCDirection(object.GetDGCDirection() + static_cast<int>(RoundEven(RandomSigned(n, d))));
}

void StopSound(TGPObject* object) {
  if (object == nullptr) return;
  if (ISoundBuffer* sound = object->Sound()) sound->Stop();
}

void Destroy(TGPObject& object) {
  object.SetKilled(true);
  object.orderPhase = 5;
  object.EndCurrentOrder();
}

void AddToVariable(TGPField* field, int64_t amount) {
  if (field == nullptr) return;
  const int64_t total = std::clamp<int64_t>(VariantToInt(field->GetValue()) + amount, INT32_MIN, INT32_MAX);
  field->SetValue(static_cast<int32_t>(total));
}

}  // namespace gp
