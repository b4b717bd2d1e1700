#include "engine/objects/object_list.h"

#include <algorithm>

#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/util/errors.h"
#include "engine/util/list.h"

namespace gp {

TGPObject* TListGPObject::Get(int i) const {
  CheckListIndex(i, Count());
  return items_[static_cast<size_t>(i)];
}

int TListGPObject::IndexOf(const TGPObject* object) const {
  auto it = std::find(items_.begin(), items_.end(), object);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int TListGPObject::AddUnique(TGPObject* object) { return gp::AddUnique(items_, object); }

void TListGPObject::Remove(const TGPObject* object) {
  const int i = IndexOf(object);
  if (i >= 0) items_.erase(items_.begin() + i);
}

void TListGPObject::Delete(int i) {
  CheckListIndex(i, Count());
  items_.erase(items_.begin() + i);
}

void TListGPObject::ReleaseAll() {
  if (items_.empty() || items_.front() == nullptr || items_.front()->Kernel() == nullptr) return;
  while (!items_.empty()) {
    TGPObject* first = items_.front();
    const size_t before = items_.size();
    if (first != nullptr && first->Kernel() != nullptr) {
      first->ReleaseAttached();
      first->ReleaseWeapon();
      first->ForgetHeld();
      first->Kernel()->ReleaseObject(kPoolObject, first);
    }
    // Whatever the pool left first leaves the list here, so the loop always ends.
    if (!items_.empty() && items_.size() == before && items_.front() == first) items_.erase(items_.begin());
  }
}

}  // namespace gp
