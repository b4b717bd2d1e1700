#include "engine/objects/object_pool.h"

#include <algorithm>

#include "engine/kernel/devices.h"
#include "engine/objects/game_object.h"
#include "engine/world/map.h"
#include "engine/world/nation.h"

namespace gp {

TStackObject::~TStackObject() { Clear(); }

TGPStructure* TStackObject::Take(TGPStructure* owner, int classId, bool respectLimit) {
  return Get(owner, classId, respectLimit);
}

void TStackObject::Put(TGPStructure* structure) { Release(dynamic_cast<TGPObject*>(structure)); }

TGPObject* TStackObject::GetItem(int i) const {
  CheckListIndex(i, Count());
  return items_[static_cast<size_t>(i)];
}

bool TStackObject::Contains(const TGPObject* object) const {
  return std::find(items_.begin(), items_.end(), object) != items_.end();
}

TGPObject* TStackObject::Get(TGPStructure* owner, int classId, bool respectLimit) {
  auto* nation = dynamic_cast<TGPNation*>(owner);
  if (nation == nullptr) {
    if (auto* object = dynamic_cast<TGPObject*>(owner)) nation = object->HomeNation();
  }
  if (nation == nullptr) return nullptr;
  if (respectLimit && !nation->CanAddObject()) return nullptr;
  auto it = std::find_if(items_.begin(), items_.end(), [classId](TGPObject* o) { return o->ClassId() == classId; });
  if (it == items_.end()) return nation->NewInNation(classId, respectLimit);
  TGPObject* object = *it;
  items_.erase(it);
  object->Revive();
  object->SetOwner(owner);
  TGPStructure::ApplyBindings(object->HomeNation(), kPoolObject, object);
  object->ApplyGeneral();
  if (!object->ApplyLevelDescription()) object->ResetOrder();
  if (TGPNation* home = object->HomeNation()) home->Objects().AddUnique(object);
  return object;
}

void TStackObject::Release(TGPObject* object) {
  if (object == nullptr || Contains(object)) return;
  object->ReleaseAttached();
  object->SetVibration(111, 0);
  object->Clear();
  if (ISoundBuffer* sound = object->Sound()) {
    sound->Stop();
    object->ForgetSound();
  }
  object->SetImageItem(nullptr);  // the nation's registry may be made anew before reuse
  items_.push_back(object);
  object->EndCurrentOrder();
  if (TGPNation* nation = object->HomeNation()) {
    if (object->selected) nation->CrowdOf().Deselect(object, true);
    nation->Objects().Remove(object);
    if (TGPMap* map = TGPMap::Of(object->Kernel())) map->UnregisterObject(object);
  }
}

void TStackObject::Clear() {
  auto items = std::move(items_);
  items_.clear();
  try {
    for (TGPObject*& o : items) {
      TGPObject* doomed = o;
      o = nullptr;
      delete doomed;
    }
  } catch (...) {
    // A failing destructor ends the loop; the rest is given up.
  }
}

}  // namespace gp
