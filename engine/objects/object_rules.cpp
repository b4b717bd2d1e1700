// Hits, pieces and prizes of game objects, and the prize and spawn tables.
#include <algorithm>
#include <climits>
#include <cmath>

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

TGPNation* NationByKey(TGPKernel* kernel, int key) {
  return kernel != nullptr ? dynamic_cast<TGPNation*>(kernel->GetNation(key)) : nullptr;
}

void RegisterInMap(TGPKernel* kernel, TGPObject* object) {
  if (TGPMap* map = TGPMap::Of(kernel)) map->RegisterObject(nullptr, object);
}

int32_t Centred(int32_t at, int size, int ownSize) {
  return static_cast<int32_t>(RoundEven(at + size / 2.0 - ownSize / 2.0));
}

void AddScore(TGPKernel* kernel, int64_t amount) {
  if (kernel == nullptr || amount == 0) return;
  TGPField* score = kernel->Variables().refs.fd_Count;
  if (score == nullptr) return;
  int64_t total = static_cast<int64_t>(VariantToInt(score->GetValue())) + amount;
  total = std::clamp<int64_t>(total, INT32_MIN, INT32_MAX);
  score->SetValue(static_cast<int32_t>(total));
}

}  // namespace

TObjectTables& ObjectTables() {
  static TObjectTables tables;
  return tables;
}

void TGPObject::RecordHit(TGPObject* hitter) {
  lastHit_ = TRecordedHit{};
  lastHit_.recorded = true;
  if (hitter == nullptr) return;
  lastHit_.hitter = hitter;
  lastHit_.classId = hitter->ClassId();
  lastHit_.frameRow = hitter->frameRow;
  lastHit_.currentFrame = hitter->CurrentFrame();
  if (const TGPGeneralObject* g = hitter->General()) {
    lastHit_.hasDescription = true;
    lastHit_.minDamage = g->MinDamage;
    lastHit_.maxDamage = g->MaxDamage;
  }
}

void TGPObject::Hit(IGameObject* struckObject, IGameObject* hitterObject) {
  auto* struck = dynamic_cast<TGPObject*>(struckObject);
  auto* hitter = dynamic_cast<TGPObject*>(hitterObject);
  if (struck == nullptr) return;
  const int thirdBall = ObjectTuning().thirdBallClass;
  if (struck->HasKind(kKindHidden)) {
    struck->SetKind(-kKindHidden);
    if (struck->ClassId() != thirdBall) struck->RunOnCollision();
    return;
  }
  const bool ballHitter = hitter != nullptr && IsBallClass(hitter->ClassId());
  const int multiplier = ballHitter ? hitter->frameRow + 1 : 1;
  const int difficulty = GameDifficulty(struck->Kernel());
  // The handler of a restarted vibration still sees the hit that started it; the new hit is
  // recorded together with the vibration's new cause.
  struck->SetVibration(100, 1);
  struck->SetVibrationCause(hitter);
  struck->RecordHit(hitter);
  const int cls = struck->ClassId();
  const int price = struck->General() != nullptr ? struck->General()->PriceForDeath : 0;
  const int64_t gain = static_cast<int64_t>(price) * multiplier * difficulty;
  if (IsBrickClass(cls) && struck->toughness != kSolidToughness) {
    AddScore(struck->Kernel(), gain);
    struck->animationColumn = 0;
  } else if (IsWanderingClass(cls)) {
    if (ballHitter) AddScore(struck->Kernel(), gain);
    struck->animationColumn = 0;
  }
  if (struck->ClassId() != thirdBall) struck->RunOnCollision();
}

void TGPObject::Splinter(TGPObject* source, int n, const std::vector<int>& classes) {
  if (source == nullptr || kernel_ == nullptr) return;
  for (int round = 0; round < n; ++round) {
    for (int classId : classes) {
      if (classId == -1) continue;
      TGPNation* nation = NationByKey(kernel_, kNationOthers);
      auto* piece = dynamic_cast<TGPObject*>(kernel_->NewObject(kPoolObject, nation, classId, true));
      if (piece == nullptr) continue;
      piece->SetX(Centred(source->GetX(), source->PatternWidth(), piece->PatternWidth()));
      piece->SetY(Centred(source->GetY(), source->PatternHeight(), piece->PatternHeight()));
      piece->RunOnBirth();
      const int range = static_cast<int>(RoundEven(piece->GetDGCMaxSpeed() * 100));
      piece->SetDGCSpeed(RoundEven(Random(range) / 100.0) + piece->GetDGCMinSpeed());
      piece->SetDGCDirection(Random(255));
      RegisterInMap(kernel_, piece);
    }
  }
}

void TGPObject::RaiseSplinter(TGPStructure* sender, const std::vector<int>& kinds, const std::vector<int>& classes) {
  if (OnGPSplinterEvent) OnGPSplinterEvent(sender, this, kinds, classes);
}

void TGPObject::DropPrizes(const std::vector<int>& classes, const std::vector<int>& kinds) {
  if (kernel_ == nullptr) return;
  const size_t n = std::min(classes.size(), kinds.size());
  for (size_t i = 0; i < n; ++i) {
    const int classId = classes[i];
    if (classId == -1 || kinds[i] != kPoolObject || !IsPrizeClass(classId)) continue;
    TGPNation* prizes = NationByKey(kernel_, kNationPrizes);
    if (prizes == nullptr || prizes->FindObjectByClass(classId) != nullptr) continue;
    auto* prize = dynamic_cast<TGPObject*>(kernel_->NewObject(kPoolObject, prizes, classId, true));
    if (prize == nullptr) continue;
    prize->SetX(static_cast<int32_t>(
        RoundEven(GetX() + collision.Width() / 2.0 - prize->collision.Width() / 2.0)));
    prize->SetY(GetY() + collision.Height() + 2);
    prize->RunOnBirth();
    prize->doubleA = 0;
    prize->doubleB = Random(static_cast<int>(std::trunc(prize->GetDGCMinSpeed())) * 10) / 10.0;
    RegisterInMap(kernel_, prize);
  }
}

int PickPrizeClass(const TGPObject* object, int number, bool check) {
  if (object == nullptr || object->toughness == kSolidToughness || IsWanderingClass(object->ClassId())) return -1;
  TGPKernel* kernel = object->Kernel();
  for (const TTableRecord& r : ObjectTables().prizes) {
    if (!(r.low < number && number < r.high) || r.classId == -1) continue;
    int classId = r.classId;
    if (classId == 99) {
      const TGPMap* map = TGPMap::Of(kernel);
      if (map != nullptr && map->HasKind(kKindBottomWall)) classId = -1;
    } else if (classId >= 124 && classId <= 130) {
      const std::bitset<256> held =
          kernel != nullptr ? TryGetMembers(kernel->Variables().refs.fd_Prizes) : std::bitset<256>{};
      classId = -1;
      for (int i = 0; i <= 6; ++i) {
        if (!held.test(static_cast<size_t>(i))) {
          classId = 124 + i;
          break;
        }
      }
    }
    if (check && classId != -1) {
      TGPNation* prizes = NationByKey(kernel, kNationPrizes);
      if (prizes != nullptr && prizes->FindObjectByClass(classId) != nullptr) classId = -1;
    }
    return classId;
  }
  return -1;
}

int PickSpawnClass(int number) {
  for (const TTableRecord& r : ObjectTables().spawns) {
    if (r.low <= number && number <= r.high) return r.classId;
  }
  return -1;
}

}  // namespace gp
