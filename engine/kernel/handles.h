#pragma once
// Checked handles: a reference to a structure that reads as gone once the structure went back to
// its pool (or was freed), and never as the object that later reuses it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gp {

class TGPStructure;

// A slot number and the generation the slot had when the handle was taken.
struct TStructureHandle {
  uint32_t slot = 0;        // 0: the empty handle
  uint32_t generation = 0;
  bool IsEmpty() const { return slot == 0; }
  friend bool operator==(const TStructureHandle&, const TStructureHandle&) = default;
};

// The process-wide table of live structures (main thread only). Every structure holds one slot
// for its lifetime; returning it to a pool or freeing it moves the slot to a new generation.
class THandleTable {
 public:
  static THandleTable& Instance();

  uint32_t Register(TGPStructure* structure);   // a new slot for a new structure
  void Unregister(uint32_t slot);               // the structure is freed
  void Invalidate(uint32_t slot);               // the structure went back to its pool
  TStructureHandle HandleOf(uint32_t slot) const;
  TGPStructure* Resolve(const TStructureHandle& handle) const;
  size_t LiveCount() const { return live_; }
  // The lifetime number of a slot: it changes only when the slot is taken by a new structure, not
  // when its structure goes back to a pool.
  uint32_t LifeOf(uint32_t slot) const;
  // The structure of the slot while it is still the one that had `life`, pooled or not.
  TGPStructure* ResolveLife(uint32_t slot, uint32_t life) const;

 private:
  struct Slot {
    TGPStructure* structure = nullptr;
    uint32_t generation = 1;
    uint32_t life = 0;
  };
  std::vector<Slot> slots_{1};  // slot 0 is never used
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

// A typed checked handle.
template <typename T>
class THandle {
 public:
  THandle() = default;
  THandle(std::nullptr_t) {}  // NOLINT: an empty handle reads as nil
  explicit THandle(TStructureHandle raw) : raw_(raw) {}
  THandle(T* object);  // NOLINT: taking a handle is as easy as storing a pointer

  // The object, or nullptr when the handle is empty or the object has gone back to its pool.
  T* Get() const;
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return raw_.IsEmpty(); }
  void Reset() { raw_ = {}; }
  TStructureHandle Raw() const { return raw_; }
  friend bool operator==(const THandle&, const THandle&) = default;

 private:
  TStructureHandle raw_;
};

}  // namespace gp
