#include "engine/world/nation.h"

#include "engine/behaviour/behaviour.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/object_pool.h"
#include "engine/world/map.h"

namespace gp {

// ---------------------------------------------------------------- TGPNation

TGPNation::TGPNation(TGPKernel* kernel, int classId) : TGPStructure(kernel, classId) {
  if (kernel != nullptr) kernel->Nations().Add(this);
  crowd_ = std::make_unique<TGPCrowd>(this);
  MakeImageRegistry();
  limit_ = -1;
}

TGPNation::~TGPNation() {
  // Objects still listed leave for good: they must not reach back into this nation.
  // Without a kernel there is no pool to own them: they go with the nation.
  auto listed = std::move(objects_.Raw());
  objects_.Clear();
  for (TGPObject* o : listed) {
    if (o == nullptr) continue;
    o->selected = false;
    if (kernel_ == nullptr) delete o;
  }
  crowd_.reset();
  images_.reset();
  generals_.Clear();
}

void TGPNation::MakeImageRegistry() {
  images_.reset();
  const auto& make = ObjectClasses().makeImageRegistry;
  if (make) images_ = make(kernel_, TImageRegistryKind::kAnimate);
}

ICrowd* TGPNation::Crowd() { return crowd_.get(); }

void TGPNation::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  for (size_t i = 0; i < objects_.Raw().size(); ++i) objects_.Raw()[i]->Move(flag, rect, list);
}

void TGPNation::Draw() {
  for (size_t i = 0; i < objects_.Raw().size(); ++i) {
    TGPObject* o = objects_.Raw()[i];
    if (!o->HasKind(kKindHeld)) o->Draw();
  }
}

void TGPNation::ReleaseFirst() {
  TGPObject* first = objects_.Raw().front();
  const size_t before = objects_.Raw().size();
  if (kernel_ != nullptr) kernel_->ReleaseObject(kPoolObject, first);
  if (!objects_.Empty() && objects_.Raw().size() == before && objects_.Raw().front() == first) {
    objects_.Raw().erase(objects_.Raw().begin());
  }
}

void TGPNation::Clear() {
  while (!objects_.Empty()) ReleaseFirst();
  TGPStructure::Clear();
}

void TGPNation::Reset() {
  objects_.ReleaseAll();
  crowd_->Clear();
  MakeImageRegistry();
  generals_.Clear();
}

bool TGPNation::CanAddObject() const { return limit_ == -1 || objects_.Count() < limit_; }

TGPObject* TGPNation::FindObjectByClass(int classId) const {
  for (TGPObject* o : objects_.Raw()) {
    if (o != nullptr && o->ClassId() == classId) return o;
  }
  return nullptr;
}

void TGPNation::SetObjectLimit(int n) {
  if (n == limit_) return;
  if (n >= 0) {
    while (objects_.Count() > n) ReleaseFirst();
  }
  limit_ = n;
}

TGPObject* TGPNation::CreateObject(int x, int y, bool respectLimit, bool snap, int classId) {
  if (classId == -1) return nullptr;
  if (respectLimit && limit_ != -1 && objects_.Count() >= limit_) return nullptr;
  if (kernel_ == nullptr) return nullptr;
  auto* object = dynamic_cast<TGPObject*>(kernel_->NewObject(kPoolObject, this, classId, respectLimit));
  if (object == nullptr) return nullptr;
  if (snap) {
    object->SetX(SnapToCell(x, object->collision.left));
    object->SetY(SnapToCell(y, object->collision.top));
  } else {
    object->SetX(x);
    object->SetY(y);
  }
  if (object->Drawable() == 0) {
    objects_.Remove(object);
    delete object;
    return nullptr;
  }
  objects_.AddUnique(object);
  if (TGPMap* map = TGPMap::Of(kernel_)) map->RegisterObject(nullptr, object);
  if (OnObjectCreated) OnObjectCreated(this, object);
  object->SetVibration(111, 0);
  return object;
}

TGPObject* TGPNation::NewInNation(int classId, bool respectLimit) {
  if (classId == -1) return nullptr;
  if (respectLimit && limit_ != -1 && objects_.Count() >= limit_) return nullptr;
  auto object = std::make_unique<TGPObject>(this, classId);
  object->SetX(100);
  object->SetY(100);
  if (object->Drawable() == 0) return nullptr;
  TGPObject* o = object.release();
  objects_.AddUnique(o);
  ApplyBindings(this, kPoolObject, o);
  if (OnObjectCreated) OnObjectCreated(this, o);
  o->SetVibration(111, 0);
  return o;
}

// ---------------------------------------------------------------- TGPCrowd

TGPCrowd::TGPCrowd(TGPNation* nation) : TGPStructure(nation, 0), nation_(nation) {}

void TGPCrowd::Select(IGameObject* member, bool add) {
  auto* object = dynamic_cast<TGPObject*>(member);
  if (object == nullptr) return;
  if (!members_.Contains(object) && object->HomeNation() == nation_) {
    if (!add) Clear();
    members_.Add(object);
    object->selected = true;
    return;
  }
  const int before = members_.Count();
  Deselect(object, add);
  if (before > 1 && !add) {
    if (TGPNation* home = object->HomeNation()) {
      if (home->CrowdOf().members_.AddUnique(object) != -1) object->selected = true;
    }
  }
}

void TGPCrowd::Deselect(IGameObject* member, bool single) {
  auto* object = dynamic_cast<TGPObject*>(member);
  if (!single) {
    Clear();
    return;
  }
  if (object != nullptr && members_.Contains(object)) {
    members_.Remove(object);
    object->selected = false;
  }
}

void TGPCrowd::Clear() {
  for (TGPObject* o : members_.Raw()) {
    if (o != nullptr) o->selected = false;
  }
  members_.Clear();
}

// ---------------------------------------------------------------- the kernel's world

void InstallGameObjects(TGPKernel& kernel) {
  InstallBehaviourRoutines();
  kernel.InstallPool(kPoolObject, std::make_unique<TStackObject>());
  kernel.SetNationFactory([](TGPKernel& k, int classId) -> INation* { return new TGPNation(&k, classId); });
}

}  // namespace gp
