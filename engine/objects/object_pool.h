#pragma once
// The object pool: game objects that left play wait here to be handed out again by class id.
#include <vector>

#include "engine/kernel/pools.h"

namespace gp {

class TGPObject;

class TStackObject : public IStructurePool {
 public:
  TStackObject() = default;
  ~TStackObject() override;
  TStackObject(const TStackObject&) = delete;
  TStackObject& operator=(const TStackObject&) = delete;

  // --- IStructurePool ---
  TGPStructure* Take(TGPStructure* owner, int classId, bool respectLimit) override;
  void Put(TGPStructure* structure) override;
  void Clear() override;

  // A pooled object of the class, or a new one made by the owner's nation (the owner is a
  // nation or a game object whose nation counts for the limit); nullptr without a nation or
  // when the limit is reached and respected.
  TGPObject* Get(TGPStructure* owner, int classId, bool respectLimit);
  void Release(TGPObject* object);
  int Count() const { return static_cast<int>(items_.size()); }
  TGPObject* GetItem(int i) const;  // EListError outside
  bool Contains(const TGPObject* object) const;

 private:
  std::vector<TGPObject*> items_;
};

}  // namespace gp
