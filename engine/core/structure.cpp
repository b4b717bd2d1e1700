#include "engine/core/structure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/hash_collection.h"
#include "engine/core/published.h"
#include "engine/kernel/kernel.h"
#include "engine/util/random.h"

namespace gp {

void MakeVibration(uint8_t active, uint8_t delay, int32_t amplitudeX, TVibration& record, uint8_t mode,
                   int32_t stepLimit, double decrementY, double decrementX, int32_t amplitudeY) {
  record = TVibration{};
  record.active = active;
  record.stepDelay = delay;
  record.amplitudeX = amplitudeX;
  record.amplitudeY = amplitudeY;
  record.mode = mode;
  record.stepLimit = stepLimit;
  record.decrementX = decrementX;
  record.decrementY = decrementY;
  record.currentAmplitudeX = amplitudeX;
  record.currentAmplitudeY = amplitudeY;
}

// ---------------------------------------------------------------- TListStructure

TListStructure::~TListStructure() = default;

int TListStructure::Add(TGPStructure* structure) {
  if (IndexOf(structure) >= 0) return -1;
  items_.push_back(structure);
  const int index = static_cast<int>(items_.size()) - 1;
  if (onAdd_) onAdd_(structure, this);
  return index;
}

int TListStructure::IndexOf(const TGPStructure* structure) const {
  auto it = std::find(items_.begin(), items_.end(), structure);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TListStructure::Remove(const TGPStructure* structure) {
  const int i = IndexOf(structure);
  if (i >= 0) items_.erase(items_.begin() + i);
}

void TListStructure::Delete(int index) {
  CheckListIndex(index, Count());
  items_.erase(items_.begin() + index);
}

void TListStructure::Insert(int index, TGPStructure* structure) {
  if (index < 0 || index > Count()) CheckListIndex(index, Count());
  items_.insert(items_.begin() + index, structure);
}

TGPStructure* TListStructure::Items(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<size_t>(index)];
}

void TListStructure::Walk(const std::function<void(TGPStructure* item)>& visit) const {
  const std::vector<TGPStructure*> snapshot = items_;
  for (TGPStructure* item : snapshot) {
    if (item != nullptr && IndexOf(item) >= 0) visit(item);
  }
}

void TListStructure::Clear() {
  auto items = std::move(items_);
  items_.clear();
  for (TGPStructure* s : items) delete s;
}

void TListStructure::ReleaseAll() {
  if (items_.empty() || items_.front() == nullptr || items_.front()->Kernel() == nullptr) return;
  while (!items_.empty()) {
    TGPStructure* first = items_.front();
    const size_t before = items_.size();
    const int kind = first != nullptr ? first->PoolKind() : kPoolNone;
    if (kind != kPoolNone && first->Kernel() != nullptr) {
      first->Kernel()->ReleaseObject(kind, first);
    }
    // The pools take a released item out of the list; whatever is still first leaves it here,
    // so the loop always ends.
    if (!items_.empty() && items_.size() == before && items_.front() == first) {
      items_.erase(items_.begin());
    }
  }
}

// ---------------------------------------------------------------- TGPStructure

TGPStructure::TGPStructure(TGPStructure* owner, int classId)
    : classId_(classId), slot_(THandleTable::Instance().Register(this)) {
  SetOwner(owner);
  visible_ = true;
}

TGPStructure::~TGPStructure() {
  THandleTable::Instance().Unregister(slot_);
  bindings_.clear();
  auto children = std::move(children_);
  children_.clear();
  for (TGPStructure* child : children) {
    if (child != nullptr && child->owner_ == this) child->owner_ = nullptr;
    delete child;
  }
  // A child freed before its owner leaves the owner's list (an owner freed first is not touched).
  if (owner_ != nullptr) {
    if (TGPStructure* owner = THandleTable::Instance().ResolveLife(ownerSlot_, ownerLife_)) owner->DetachChild(this);
  }
}

void TGPStructure::SetOwner(TGPStructure* owner) {
  if (owner != nullptr) {
    if (auto* kernel = dynamic_cast<TGPKernel*>(owner)) {
      kernel_ = kernel;
    } else {
      kernel_ = owner->kernel_;
    }
    ownerSlot_ = owner->slot_;
    ownerLife_ = THandleTable::Instance().LifeOf(owner->slot_);
  } else {
    ownerSlot_ = ownerLife_ = 0;
  }
  owner_ = owner;
}

void TGPStructure::ChangeKindBits(int32_t v) {
  if (v > 0) {
    kind_ |= static_cast<uint32_t>(v);
  } else {
    kind_ &= ~static_cast<uint32_t>(-static_cast<int64_t>(v));
  }
}

void TGPStructure::SetKind(int32_t v) {
  if (OnGPSetKind) OnGPSetKind(this, v);
  ChangeKindBits(v);
}

void TGPStructure::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  (void)flag;
  (void)rect;
  (void)list;
  if (OnGPMove) OnGPMove(this);
  VibrationStep();
}

void TGPStructure::VibrationStep() {
  TVibration& v = vibration_;
  if (v.active == 0) return;
  if (v.stepDelay >= v.tickCounter) {
    ++v.tickCounter;
    return;
  }
  if (OnGPVibration) OnGPVibration(this);
  v.tickCounter = 0;
  const bool jitter = JittersWhenVibrating();
  auto newOffsets = [&]() {
    if (!jitter) return;
    v.offsetX = static_cast<int32_t>(std::trunc(RandomSigned(static_cast<int>(std::trunc(v.currentAmplitudeX)), 1)));
    v.offsetY = static_cast<int32_t>(std::trunc(RandomSigned(static_cast<int>(std::trunc(v.currentAmplitudeY)), 1)));
  };
  switch (v.mode) {
    case 1:
      if (jitter) {
        v.offsetX = static_cast<int32_t>(std::trunc(RandomSigned(v.amplitudeX, 1)));
        v.offsetY = static_cast<int32_t>(std::trunc(RandomSigned(v.amplitudeY, 1)));
      }
      break;
    case 2:
      if (v.stepCounter >= v.stepLimit) {
        SetVibration(100, 0);
        return;
      }
      ++v.stepCounter;
      if (v.currentAmplitudeX - v.decrementX > 0) v.currentAmplitudeX -= v.decrementX;
      if (v.currentAmplitudeY - v.decrementY > 0) v.currentAmplitudeY -= v.decrementY;
      newOffsets();
      break;
    case 3:
      if (!(v.currentAmplitudeX - v.decrementX > 0) && !(v.currentAmplitudeY - v.decrementY > 0)) {
        SetVibration(100, 0);
        return;
      }
      if (v.currentAmplitudeX - v.decrementX > 0) v.currentAmplitudeX -= v.decrementX;
      if (v.currentAmplitudeY - v.decrementY > 0) v.currentAmplitudeY -= v.decrementY;
      newOffsets();
      break;
    default:
      break;
  }
}

void TGPStructure::SetVibration(int code, int32_t value) {
  TVibration& v = vibration_;
  const uint8_t low = static_cast<uint8_t>(value & 0xFF);
  switch (code) {
    case 100: {
      if (OnVibrationChange) OnVibrationChange(this, v.active, v.tail, value);
      const bool starting = low != 0;
      if (!starting && v.active != 0 && OnGPEndVibration) OnGPEndVibration(this);
      if (starting && v.active != 0 && OnGPEndVibration) OnGPEndVibration(this);
      if (!starting) v.cause.Reset();
      if (starting && v.active == 0 && OnGPBeginVibration) OnGPBeginVibration(this);
      v.active = low;
      break;
    }
    case 101: v.stepDelay = low; break;
    case 102: v.amplitudeX = low; break;
    case 103: v.amplitudeY = low; break;
    case 104: v.decrementX = low; break;
    case 105: v.decrementY = low; break;
    case 106: v.stepCounter = value; break;
    case 107: v.stepLimit = value; break;
    case 108: v.mode = low; break;
    case 109:
      // A structure reference cannot travel in a 32-bit word here: use SetVibrationCause.
      return;
    case 111:
      if (OnVibrationChange) OnVibrationChange(this, v.active, v.tail, value);
      v.active = low;
      return;
    default:
      return;
  }
  v.tickCounter = 0;
  v.offsetX = v.offsetY = 0;
  v.stepCounter = 0;
  v.currentAmplitudeX = v.amplitudeX;
  v.currentAmplitudeY = v.amplitudeY;
}

void TGPStructure::Show(TGPStructure* opener, uint8_t state) {
  (void)opener;
  (void)state;
  visible_ = true;
}

void TGPStructure::Hide() { visible_ = false; }

void TGPStructure::ReleaseAttachedItem(TListStructure& list, int poolKind) {
  TGPStructure* first = list.Raw().front();
  const size_t before = list.Raw().size();
  if (kernel_ != nullptr && first != nullptr) kernel_->ReleaseObject(poolKind, first);
  if (!list.Empty() && list.Raw().size() == before && list.Raw().front() == first) {
    list.Raw().erase(list.Raw().begin());
  }
}

void TGPStructure::Clear() {
  if (!attached_) return;
  while (!attached_->Empty()) ReleaseAttachedItem(*attached_, kPoolPhantom);
  attached_->Forget();
}

void TGPStructure::RemoveChild(TGPStructure* child) { DetachChild(child); }

void TGPStructure::MoveChildToEnd(TGPStructure* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  children_.push_back(child);
}

void TGPStructure::MoveChildToFront(TGPStructure* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end() || it == children_.begin()) return;
  children_.erase(it);
  children_.insert(children_.begin(), child);
}

void TGPStructure::ValidateRename(TGPStructure* component, const std::string& oldName,
                                  const std::string& newName) {
  if (component != nullptr && !SameTextIgnoringCase(oldName, newName) && FindChild(newName) != nullptr) {
    throw EComponentError("A component named " + newName + " already exists");
  }
}

const reflect::ClassInfo& TGPStructure::StaticClass() {
  using S = TGPStructure;
  using reflect::OrdType;
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<S>("TGPStructure")
          .Property(OrdinalProperty<S>(
              "PatternWidth", OrdType::SLong, [](const S& s) { return s.PatternWidth(); },
              [](S& s, int64_t v) { s.SetPatternWidth(static_cast<int>(v)); }))
          .Property(OrdinalProperty<S>(
              "PatternHeight", OrdType::SLong, [](const S& s) { return s.PatternHeight(); },
              [](S& s, int64_t v) { s.SetPatternHeight(static_cast<int>(v)); }))
          .Property(EventProperty("OnGPBeginVibration", &S::OnGPBeginVibration))
          .Property(EventProperty("OnGPVibration", &S::OnGPVibration))
          .Property(EventProperty("OnGPEndVibration", &S::OnGPEndVibration))
          .Property(EventProperty("OnGPSplinterEvent", &S::OnGPSplinterEvent))
          .Property(EventProperty("OnGPMove", &S::OnGPMove))
          .Property(EventProperty("OnGPSetKind", &S::OnGPSetKind))
          .Property(EventProperty("OnDXKeyDown", &S::OnDXKeyDown))
          .Property(EventProperty("OnGPMouseDown", &S::OnGPMouseDown))
          .Build();
  return info;
}

void TGPStructure::SetName(const std::string& name) {
  if (owner_ != nullptr && owner_->HasChild(this)) owner_->ValidateRename(this, name_, name);
  name_ = name;
}

void TGPStructure::AddEventBinding(int classId, uint32_t tag, TBindingHandler handler, uint8_t mode, int slot,
                                   const std::bitset<256>& classSet) {
  const uint8_t id = static_cast<uint8_t>(classId & 0xFF);
  for (const auto& b : bindings_) {
    const bool sameClass = b->classId == id || (classId >= 0 && classId < 256 && b->classSet.test(static_cast<size_t>(classId)));
    if (sameClass && b->slot == slot) return;
  }
  auto binding = std::make_unique<TEventBinding>();
  binding->classId = id;
  binding->tag = tag;
  binding->classSet = classSet;
  binding->slot = slot;
  binding->mode = mode;
  binding->handler = std::move(handler);
  bindings_.push_back(std::move(binding));
}

void TGPStructure::ApplyBindings(const TGPStructure* container, int poolKind, TGPStructure* structure) {
  if (container == nullptr || structure == nullptr) return;
  if (poolKind != kPoolObject && poolKind != kPoolWeapon) return;
  const int id = structure->classId_;
  for (const auto& b : container->bindings_) {
    const bool inSet = id >= 0 && id < 256 && b->classSet.test(static_cast<size_t>(id));
    if (!(b->mode == 2 || b->classId == id || inSet)) continue;
    const auto* notify = std::get_if<TNotifyEvent>(&b->handler);
    const auto* splinter = std::get_if<TSplinterEvent>(&b->handler);
    switch (b->slot) {
      case kSlotBeginVibration: if (notify) structure->OnGPBeginVibration = *notify; break;
      case kSlotVibration: if (notify) structure->OnGPVibration = *notify; break;
      case kSlotEndVibration: if (notify) structure->OnGPEndVibration = *notify; break;
      case kSlotSplinter: if (splinter) structure->OnGPSplinterEvent = *splinter; break;
      case kSlotMove: if (notify) structure->OnGPMove = *notify; break;
      case kSlotExtra6: if (notify) structure->OnExtra6 = *notify; break;
      case kSlotExtra7: if (notify) structure->OnExtra7 = *notify; break;
      case kSlotExtra8: if (notify) structure->OnExtra8 = *notify; break;
      default: break;
    }
  }
}

int TGPStructure::CompareKeys(const TGPStructure* a, const TGPStructure* b) {
  if (a->key_ < b->key_) return -1;
  if (a->key_ > b->key_) return 1;
  return 0;
}

TListStructure& TGPStructure::EnsureAttached() {
  if (!attached_) attached_ = std::make_unique<TListStructure>();
  return *attached_;
}

TGPStructure* TGPStructure::FindChild(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (TGPStructure* child : children_) {
    if (child != nullptr && SameTextIgnoringCase(child->name_, name)) return child;
  }
  return nullptr;
}

TGPStructure* TGPStructure::FindDescendant(const std::string& name) const {
  if (TGPStructure* child = FindChild(name)) return child;
  for (TGPStructure* child : children_) {
    if (child == nullptr) continue;
    if (TGPStructure* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

TGPStructure* TGPStructure::GetChild(int i) const {
  CheckListIndex(i, GetChildCount());
  return children_[static_cast<size_t>(i)];
}

void TGPStructure::AppendChild(TGPStructure* child) {
  if (child == nullptr || HasChild(child)) return;
  hasChildList_ = true;
  children_.push_back(child);
}

void TGPStructure::DetachChild(TGPStructure* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

bool TGPStructure::HasChild(const TGPStructure* child) const {
  return std::find(children_.begin(), children_.end(), child) != children_.end();
}

}  // namespace gp
