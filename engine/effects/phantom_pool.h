#pragma once
// The phantom pool (the kernel's pool 1): idle phantoms wait here, by class id, for the next
// request. It owns the idle phantoms.
#include <vector>

#include "engine/kernel/pools.h"
#include "engine/reflect/reflect.h"

namespace gp {

class TGPPhantom;

class TStackPhantom : public IStructurePool {
 public:
  TStackPhantom() = default;
  ~TStackPhantom() override;
  TStackPhantom(const TStackPhantom&) = delete;
  TStackPhantom& operator=(const TStackPhantom&) = delete;

  // --- IStructurePool ---
  TGPStructure* Take(TGPStructure* owner, int classId, bool respectLimit) override;
  void Put(TGPStructure* structure) override;
  // Frees every idle phantom.
  void Clear() override;

  // The first idle phantom of the class id (Carrion cleared, visible, given the owner, reset),
  // else a new one of `phantomClass` (a TGPPhantom when none is given or the class makes no
  // phantom).
  TGPPhantom* Take(TGPStructure* owner, int classId, const reflect::ClassInfo* phantomClass);
  // Ignored for nil or an idle phantom; otherwise the phantom becomes idle and leaves its owner's
  // child and attached lists.
  void Put(TGPPhantom* phantom);
  // Takes an idle phantom out of the pool without handing it out (a phantom made visible again).
  void Remove(TGPPhantom* phantom);
  bool Contains(const TGPPhantom* phantom) const;
  TGPPhantom* Get(int i) const;  // EListError outside
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<TGPPhantom*> items_;  // owned
};

// Installs the phantom pool as the kernel's pool 1 and registers the effect classes.
void InstallEffects(TGPKernel& kernel);
// Enters TGPEffects, TGPPhantom and TGPPhantomMove in the name table (idempotent).
void RegisterEffectClasses();
// The kernel's phantom pool; nullptr when pool 1 is another kind of pool.
TStackPhantom* PhantomPool(const TGPKernel* kernel);

}  // namespace gp
