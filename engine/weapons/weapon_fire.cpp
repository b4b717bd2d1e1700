// The volley: the due test, the fire phantom, then a spread of stems or a single shot.
#include <vector>

#include "engine/core/fine_tables.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/util/geometry.h"
#include "engine/util/random.h"
#include "engine/weapons/weapon.h"
#include "engine/world/map.h"

namespace gp {
namespace {

constexpr int kSpecialNation = 5;
constexpr int kVolleySound = 6;

void Register(TGPKernel* kernel, TGPObject& shot) {
  if (TGPMap* map = TGPMap::Of(kernel)) map->RegisterObject(nullptr, &shot);
}

// A slot 1..count not taken yet in this volley, drawn at random (the first free one should the
// generator keep repeating itself).
int DrawSlot(std::vector<bool>& used) {
  const int count = static_cast<int>(used.size()) - 1;
  int slot = 0;
  for (int tries = 0; tries < 64 * count; ++tries) {
    const int m = Random(count) + 1;
    if (m >= 1 && m <= count && !used[static_cast<size_t>(m)]) {
      slot = m;
      break;
    }
  }
  for (int m = 1; slot == 0 && m <= count; ++m) {
    if (!used[static_cast<size_t>(m)]) slot = m;
  }
  used[static_cast<size_t>(slot)] = true;
  return slot;
}

}  // namespace

void TGPWeapon::Volley() {
  TGPObject* carrier = Carrier();
  if (carrier == nullptr || kernel_ == nullptr) return;
  const TGPWeaponStructure& s = *structure_;
  if (carrier->steps - lastVolley_ < s.TimeOfDelays) return;
  lastVolley_ = carrier->steps;
  if (s.IDActionType == 1 && s.NumberOfStems < 2) {
    if (TGPStructure* fire = TakePhantom(*carrier, s.IDActionClass)) {
      fire->SetVibration(1, s.Direction);
      fire->SetVibration(4, s.OffX);
      fire->SetVibration(5, s.OffY);
      fire->SetVibration(6, 1);
      fire->SetVibration(7, s.ActionTimeLifes);
    }
  }
  if (s.IDFlyType != 0) return;
  if (s.NumberOfStems >= 2) {
    SpreadVolley(*carrier);
  } else {
    SingleShot(*carrier);
  }
}

void TGPWeapon::SpreadVolley(TGPObject& c) {
  const TGPWeaponStructure& s = *structure_;
  const int span = c.collision.Width();
  int count = s.NumberOfStems;
  int gap = span / (count + 1);
  if (gap < s.AreaForStem) {
    count = span / s.AreaForStem;
    gap = span / (count + 1);
  }
  INation* special = kernel_->GetNation(kSpecialNation);
  if (special == nullptr || count <= 0) return;
  std::vector<bool> used(static_cast<size_t>(count) + 1, false);
  TGPObject* last = nullptr;
  for (int i = 0; i < count; ++i) {
    last = dynamic_cast<TGPObject*>(kernel_->NewObject(kPoolObject, &special->AsStructure(), s.IDFlyClass));
    if (last == nullptr) continue;
    TGPObject& shot = *last;
    shot.SetWeaponLink(this);
    shot.SetOwner(&c);
    shot.SetDGCDirection(192);
    shot.SetDGCSpeed(Random(static_cast<int>(RoundEven(shot.GetDGCMinSpeed()) + RoundEven(shot.GetDGCMaxSpeed()))));
    const int m = DrawSlot(used);
    shot.SetX(c.GetX() + c.collision.left + gap * m - shot.PatternWidth() / 2);
    shot.SetY(c.GetY() - shot.PatternHeight() / 2);
    shot.RunOnBirth();
    if (TGPStructure* muzzle = TakePhantom(c, s.IDActionClass)) {
      muzzle->SetVibration(6, 1);
      muzzle->SetVibration(7, s.ActionTimeLifes);
      muzzle->SetVibration(9, gap * m - muzzle->PatternWidth() / 2);
      muzzle->SetVibration(10, -muzzle->PatternHeight() / 2);
    }
    Register(kernel_, shot);
  }
  if (last != nullptr && s.SoundID != -1) {
    kernel_->CommandLine().PostSound(kVolleySound, &c, 1, 0, 1, c.GetY() + c.PatternHeight() / 2,
                                     c.GetX() + c.PatternWidth() / 2);
  }
}

void TGPWeapon::SingleShot(TGPObject& c) {
  const TGPWeaponStructure& s = *structure_;
  auto* shot = dynamic_cast<TGPObject*>(kernel_->NewObject(kPoolObject, &c, s.IDFlyClass));
  if (shot == nullptr) return;
  shot->SetWeaponLink(this);
  shot->SetOwner(&c);
  shot->turn = ((c.frameRow * c.frameStep) % 256 + 256) % 256;
  const int theta = c.turn + s.Direction - 32;
  const TPoint at = OrbitOffset(theta, c.GetX() + (c.PatternWidth() / 2 - shot->PatternWidth() / 2),
                                c.GetY() + (c.PatternHeight() / 2 - shot->PatternHeight() / 2), s.OffX, s.OffY, 0, 0);
  shot->SetX(at.x);
  shot->SetY(at.y);
  shot->RunOnBirth();
  Register(kernel_, *shot);
}

}  // namespace gp
