#include "engine/effects/phantom_pool.h"

#include <algorithm>
#include <memory>

#include "engine/effects/phantom.h"
#include "engine/kernel/kernel.h"
#include "engine/util/errors.h"

namespace gp {

TStackPhantom::~TStackPhantom() { Clear(); }

TGPStructure* TStackPhantom::Take(TGPStructure* owner, int classId, bool respectLimit) {
  (void)respectLimit;
  return Take(owner, classId, nullptr);
}

void TStackPhantom::Put(TGPStructure* structure) { Put(dynamic_cast<TGPPhantom*>(structure)); }

TGPPhantom* TStackPhantom::Take(TGPStructure* owner, int classId, const reflect::ClassInfo* phantomClass) {
  auto it = std::find_if(items_.begin(), items_.end(), [classId](TGPPhantom* p) { return p->ClassId() == classId; });
  if (it != items_.end()) {
    TGPPhantom* phantom = *it;
    items_.erase(it);
    phantom->SetCarrion(false);
    phantom->Show();
    phantom->SetOwner(owner);
    phantom->Reset();
    return phantom;
  }
  const reflect::ClassInfo& cls = phantomClass != nullptr ? *phantomClass : TGPPhantom::StaticClass();
  std::unique_ptr<reflect::Reflected> made = cls.InheritsFrom(TGPPhantom::StaticClass()) ? cls.Create(owner, classId) : nullptr;
  if (auto* phantom = dynamic_cast<TGPPhantom*>(made.get())) {
    made.release();  // the owner's child list holds it from now on
    return phantom;
  }
  return new TGPPhantom(owner, classId);
}

void TStackPhantom::Put(TGPPhantom* phantom) {
  if (phantom == nullptr || Contains(phantom)) return;
  items_.push_back(phantom);
  phantom->LeaveOwner();
  phantom->SetImageItem(nullptr);  // the kernel makes its effects registry anew for each level
}

void TStackPhantom::Remove(TGPPhantom* phantom) {
  auto it = std::find(items_.begin(), items_.end(), phantom);
  if (it != items_.end()) items_.erase(it);
}

bool TStackPhantom::Contains(const TGPPhantom* phantom) const {
  return std::find(items_.begin(), items_.end(), phantom) != items_.end();
}

TGPPhantom* TStackPhantom::Get(int i) const {
  CheckListIndex(i, Count());
  return items_[static_cast<size_t>(i)];
}

void TStackPhantom::Clear() {
  auto items = std::move(items_);
  items_.clear();
  for (TGPPhantom* p : items) delete p;
}

void InstallEffects(TGPKernel& kernel) {
  RegisterEffectClasses();
  kernel.InstallPool(kPoolPhantom, std::make_unique<TStackPhantom>());
}

void RegisterEffectClasses() {
  for (const reflect::ClassInfo* info :
       {&TGPEffects::StaticClass(), &TGPPhantom::StaticClass(), &TGPPhantomMove::StaticClass()}) {
    reflect::RegisterClass(*info);
  }
}

TStackPhantom* PhantomPool(const TGPKernel* kernel) {
  return kernel != nullptr ? dynamic_cast<TStackPhantom*>(kernel->Pool(kPoolPhantom)) : nullptr;
}

}  // namespace gp
