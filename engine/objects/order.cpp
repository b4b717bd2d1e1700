#include "engine/objects/order.h"

#include "engine/objects/simple_routines.h"

namespace gp {

TListOrder& TListOrder::Instance() {
  static TListOrder pool;
  return pool;
}

TOrder* TListOrder::NewOrder() {
  if (inUse_ >= static_cast<int>(records_.size())) records_.push_back(std::make_unique<TOrder>());
  TOrder* order = records_[static_cast<size_t>(inUse_)].get();
  order->poolIndex_ = inUse_;
  ++inUse_;
  return order;
}

bool TListOrder::IsInUse(const TOrder* order) const {
  return order != nullptr && order->poolIndex_ >= 0 && order->poolIndex_ < inUse_ &&
         records_[static_cast<size_t>(order->poolIndex_)].get() == order;
}

void TListOrder::ReleaseOrder(TOrder* order) {
  if (inUse_ <= 0 || !IsInUse(order)) return;
  const int from = order->poolIndex_;
  const int last = inUse_ - 1;
  if (from != last) {
    std::swap(records_[static_cast<size_t>(from)], records_[static_cast<size_t>(last)]);
    records_[static_cast<size_t>(from)]->poolIndex_ = from;
  }
  order->poolIndex_ = -1;
  order->next = nullptr;
  --inUse_;
}

namespace {

std::array<TBehaviourRoutine, kOrderKinds>& Routines() {
  static std::array<TBehaviourRoutine, kOrderKinds> routines = [] {
    std::array<TBehaviourRoutine, kOrderKinds> r{};
    r[13] = &TimedLifeRoutine;
    r[20] = &VanishRoutine;
    return r;
  }();
  return routines;
}

}  // namespace

TBehaviourRoutine BehaviourRoutine(int kind) {
  return kind >= 3 && kind < kOrderKinds ? Routines()[static_cast<size_t>(kind)] : nullptr;
}

void SetBehaviourRoutine(int kind, TBehaviourRoutine routine) {
  if (kind >= 3 && kind < kOrderKinds) Routines()[static_cast<size_t>(kind)] = routine;
}

}  // namespace gp
