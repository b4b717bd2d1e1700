#include "engine/kernel/handles.h"

namespace gp {

THandleTable& THandleTable::Instance() {
  static THandleTable table;
  return table;
}

uint32_t THandleTable::Register(TGPStructure* structure) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  slots_[slot].structure = structure;
  ++slots_[slot].generation;
  ++slots_[slot].life;
  ++live_;
  return slot;
}

void THandleTable::Unregister(uint32_t slot) {
  if (slot == 0 || slot >= slots_.size() || slots_[slot].structure == nullptr) return;
  slots_[slot].structure = nullptr;
  ++slots_[slot].generation;
  free_.push_back(slot);
  --live_;
}

void THandleTable::Invalidate(uint32_t slot) {
  if (slot == 0 || slot >= slots_.size() || slots_[slot].structure == nullptr) return;
  ++slots_[slot].generation;
}

TStructureHandle THandleTable::HandleOf(uint32_t slot) const {
  if (slot == 0 || slot >= slots_.size() || slots_[slot].structure == nullptr) return {};
  return TStructureHandle{slot, slots_[slot].generation};
}

TGPStructure* THandleTable::Resolve(const TStructureHandle& handle) const {
  if (handle.slot == 0 || handle.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[handle.slot];
  return s.generation == handle.generation ? s.structure : nullptr;
}

uint32_t THandleTable::LifeOf(uint32_t slot) const {
  return slot < slots_.size() && slots_[slot].structure != nullptr ? slots_[slot].life : 0;
}

TGPStructure* THandleTable::ResolveLife(uint32_t slot, uint32_t life) const {
  if (slot == 0 || slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[slot];
  return s.life == life ? s.structure : nullptr;
}

}  // namespace gp
