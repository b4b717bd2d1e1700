#include "engine/weapons/weapon_pool.h"

#include <algorithm>

#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/weapons/weapon.h"
#include "engine/world/nation.h"

namespace gp {

TStackWeapon::~TStackWeapon() { Clear(); }

TGPStructure* TStackWeapon::Take(TGPStructure* owner, int classId, bool respectLimit) {
  (void)respectLimit;
  return Take(owner, classId);
}

void TStackWeapon::Put(TGPStructure* structure) { Put(dynamic_cast<TGPWeapon*>(structure)); }

TGPWeapon* TStackWeapon::Take(TGPStructure* carrier, int classId) {
  auto it = std::find_if(items_.begin(), items_.end(), [classId](TGPWeapon* w) { return w->ClassId() == classId; });
  if (it != items_.end()) {
    TGPWeapon* weapon = *it;
    items_.erase(it);
    weapon->SetOwner(carrier);
    weapon->TakeSkin();
    return weapon;
  }
  auto* weapon = new TGPWeapon(carrier, classId);
  if (auto* object = dynamic_cast<TGPObject*>(carrier)) {
    TGPStructure::ApplyBindings(object->HomeNation(), kPoolWeapon, weapon);
  }
  return weapon;
}

void TStackWeapon::Put(TGPWeapon* weapon) {
  if (weapon == nullptr || Contains(weapon)) return;
  items_.push_back(weapon);
  weapon->ReleaseSkin();
}

bool TStackWeapon::Contains(const TGPWeapon* weapon) const {
  return std::find(items_.begin(), items_.end(), weapon) != items_.end();
}

TGPWeapon* TStackWeapon::Get(int i) const {
  CheckListIndex(i, Count());
  return items_[static_cast<size_t>(i)];
}

void TStackWeapon::Clear() {
  auto items = std::move(items_);
  items_.clear();
  for (TGPWeapon* w : items) delete w;
}

void InstallWeapons(TGPKernel& kernel) {
  RegisterWeaponClasses();
  kernel.InstallPool(kPoolWeapon, std::make_unique<TStackWeapon>());
}

void RegisterWeaponClasses() {
  reflect::RegisterClass(TGPWeapon::StaticClass());
  reflect::RegisterClass(TGPWeaponStructure::StaticClass());
}

}  // namespace gp
