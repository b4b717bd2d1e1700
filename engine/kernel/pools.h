#pragma once
// The kernel's three pools (phantoms, game objects, weapons): objects leave play into them and
// are handed out again by class id, never freed while the level runs.
#include "engine/core/structure.h"

namespace gp {

class IStructurePool {
 public:
  virtual ~IStructurePool() = default;
  // A pooled structure of the class (or a new one) for the owner; nullptr when none can be given
  // (the owner's object limit, with respectLimit, is reached).
  virtual TGPStructure* Take(TGPStructure* owner, int classId, bool respectLimit) = 0;
  // Takes the structure back; a structure already pooled is ignored.
  virtual void Put(TGPStructure* structure) = 0;
  // Frees every pooled structure.
  virtual void Clear() = 0;
};

}  // namespace gp
