#pragma once
// The weapon pool (the kernel's pool 3): weapons that left their carrier wait here by class id.
#include <vector>

#include "engine/kernel/pools.h"

namespace gp {

class TGPWeapon;

class TStackWeapon : public IStructurePool {
 public:
  TStackWeapon() = default;
  ~TStackWeapon() override;
  TStackWeapon(const TStackWeapon&) = delete;
  TStackWeapon& operator=(const TStackWeapon&) = delete;

  // --- IStructurePool ---
  TGPStructure* Take(TGPStructure* owner, int classId, bool respectLimit) override;
  void Put(TGPStructure* structure) override;
  void Clear() override;  // frees every idle weapon

  // An idle weapon of the class for the carrier (its skin phantom taken again), else a new one
  // with the carrier's nation's event bindings applied.
  TGPWeapon* Take(TGPStructure* carrier, int classId);
  // Ignored for nil or an idle weapon; otherwise it joins the pool and its skin phantom goes
  // back to the phantom pool.
  void Put(TGPWeapon* weapon);
  bool Contains(const TGPWeapon* weapon) const;
  TGPWeapon* Get(int i) const;  // EListError outside
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<TGPWeapon*> items_;  // owned
};

// Installs the weapon pool as the kernel's pool 3 and registers the weapon classes.
void InstallWeapons(TGPKernel& kernel);
// Enters TGPWeapon and TGPWeaponStructure in the name table (idempotent).
void RegisterWeaponClasses();

}  // namespace gp
