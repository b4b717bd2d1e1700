#pragma once
// Nations: groups of game objects that share a key (bricks, prizes, wanderers, the paddle, balls
// and two more), each with its general descriptions, image registry, object limit and crowd.
#include <functional>
#include <memory>

#include "engine/core/structure.h"
#include "engine/kernel/world.h"
#include "engine/objects/general_object.h"
#include "engine/objects/object_classes.h"
#include "engine/objects/object_list.h"

namespace gp {

class TGPCrowd;
class TGPObject;

using TObjectCreatedEvent = std::function<void(TGPStructure* sender, TGPObject* object)>;

class TGPNation : public TGPStructure, public INation {
 public:
  // Joins the kernel's nation list when a kernel is given.
  TGPNation(TGPKernel* kernel, int classId);
  ~TGPNation() override;

  // --- INation ---
  TGPStructure& AsStructure() override { return *this; }
  void ResetNation() override { Reset(); }
  ICrowd* Crowd() override;

  void Move(uint8_t flag, const TRect& rect, TListStructure* list) override;
  void Draw() override;
  // Returns every object to the pool, then the structure's Clear.
  void Clear() override;
  // Releases every object with its effects, weapon and held list; empties the crowd, the
  // registry and the descriptions.
  void Reset() override;

  bool CanAddObject() const;
  TGPObject* FindObjectByClass(int classId) const;
  int ObjectLimit() const { return limit_; }
  void SetObjectLimit(int n);
  // A game object of the class from the pool at (x, y), snapped to the 64-pixel grid when asked.
  TGPObject* CreateObject(int x, int y, bool respectLimit, bool snap, int classId);
  // A new object for the pool when it has none of the class.
  TGPObject* NewInNation(int classId, bool respectLimit);

  TListGPObject& Objects() { return objects_; }
  const TListGPObject& Objects() const { return objects_; }
  TGPCrowd& CrowdOf() { return *crowd_; }
  TGPGeneralObjects& GeneralObjects() { return generals_; }
  IImageRegistry* Images() const { return images_.get(); }
  TObjectCreatedEvent OnObjectCreated;

 private:
  // Releases the first object; drops it from the list when the pool did not.
  void ReleaseFirst();
  void MakeImageRegistry();

  TGPGeneralObjects generals_;
  std::unique_ptr<IImageRegistry> images_;
  TListGPObject objects_;
  std::unique_ptr<TGPCrowd> crowd_;
  int limit_ = -1;
};

class TGPCrowd : public TGPStructure, public ICrowd {
 public:
  explicit TGPCrowd(TGPNation* nation);
  TGPStructure& AsStructure() override { return *this; }
  INation* Nation() override { return nation_; }
  void Select(IGameObject* object, bool add) override;
  void Deselect(IGameObject* object, bool single) override;
  void ClearCrowd() override { Clear(); }
  // Clears every member's selected flag and empties the list.
  void Clear() override;
  TListGPObject& Members() { return members_; }

 private:
  TGPNation* nation_;
  TListGPObject members_;
};

// Fills the kernel with the game's world: the object pool, the nation factory and the
// behaviour routines of the order kinds.
void InstallGameObjects(TGPKernel& kernel);

}  // namespace gp
