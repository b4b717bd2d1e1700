#pragma once
// Behaviour orders: the pooled record that holds the routine a game object runs every tick, and
// the pool the records come from.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/util/geometry.h"

namespace gp {

class TGPObject;
class TListStructure;

// pass 0: the ordinary tick; pass 1: the move-request pass, with the struck objects' area and list.
using TBehaviourRoutine = void (*)(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);

inline constexpr int kOrderKinds = 22;  // 0..21
inline constexpr uint8_t kOrderStatusNormal = 3;
inline constexpr uint8_t kOrderStatusLasting = 10;  // stays through EndCurrentOrder

struct TOrder {
  TOrder* next = nullptr;
  uint8_t tag = 0;
  uint8_t status = 0;
  TBehaviourRoutine routine = nullptr;
  int32_t paramB = 0;
  int32_t paramC = 0;
  std::array<int32_t, 3> spare1{};
  int32_t paramA = 0;
  int32_t spare2 = 0;
  uint8_t started = 0;
  int32_t counter = 0;
  std::array<int32_t, 4> spare3{};
  int kind = -1;  // the kind SetOrder installed

 private:
  friend class TListOrder;
  int poolIndex_ = -1;  // position in the pool while in use, -1 while free
};

// A pool of order records: records are reused in place and freed only with the pool.
class TListOrder {
 public:
  // The process-wide pool (main thread only).
  static TListOrder& Instance();

  // The record at the in-use count (it keeps the values of its last use), or a new one.
  TOrder* NewOrder();
  // Moves the record behind the ones in use. A record that is not in use (released twice, or not
  // from this pool) is ignored.
  void ReleaseOrder(TOrder* order);
  int InUse() const { return inUse_; }
  int Capacity() const { return static_cast<int>(records_.size()); }
  bool IsInUse(const TOrder* order) const;

 private:
  std::vector<std::unique_ptr<TOrder>> records_;
  int inUse_ = 0;
};

// The behaviour routine each order kind stores; kinds without one (0, 1, 2, and kinds whose
// routine is not installed) store none and run nothing.
TBehaviourRoutine BehaviourRoutine(int kind);
void SetBehaviourRoutine(int kind, TBehaviourRoutine routine);

}  // namespace gp
