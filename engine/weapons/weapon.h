#pragma once
// Weapons carried by game objects: a weapon class read by class id, the volley it fires (a single
// shot or a spread of stems, with fire and muzzle phantoms and a sound) at most once per
// TimeOfDelays of its carrier's ticks, and an optional skin phantom on the carrier.
#include <cstdint>
#include <memory>

#include "engine/core/structure.h"
#include "engine/objects/object_classes.h"
#include "engine/weapons/weapon_structure.h"

namespace gp {

class TGPObject;

class TGPWeapon : public TGPStructure, public IObjectWeapon {
 public:
  // `owner` is the carrier (a game object, whose nation becomes the container) or a nation.
  // Reads the weapon class, then shows the skin phantom.
  TGPWeapon(TGPStructure* owner, int classId);
  ~TGPWeapon() override;

  // The carrier (or nation) becomes the owner; the carrier's nation the container.
  void SetOwner(TGPStructure* owner) override;
  // One volley when due; an exception inside leaves the volley as far as it got.
  void Fire() override;
  TPoolKind PoolKind() const override { return kPoolWeapon; }

  // With IDSkinType 1: a skin phantom of IDSkinClass for the carrier, centred on it and shown.
  void CreateSkin();
  // The skin phantom taken again for a reused weapon, placed by SkinOffX and SkinOffY.
  void TakeSkin();
  // The skin phantom back to the kernel's pool.
  void ReleaseSkin();
  TGPStructure* Skin() const { return skin_.Get(); }

  TGPObject* Carrier() const;
  TGPWeaponStructure& Structure() { return *structure_; }
  const TGPWeaponStructure& Structure() const { return *structure_; }
  int LastVolley() const { return lastVolley_; }
  // Whether the weapon class was read.
  bool ClassLoaded() const { return loaded_; }

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 private:
  void UseContainerOf(TGPStructure* owner);
  void Volley();
  void SpreadVolley(TGPObject& carrier);
  void SingleShot(TGPObject& carrier);
  // A phantom of the class for the carrier from the kernel's pool; nullptr when none is given.
  TGPStructure* TakePhantom(TGPObject& carrier, int classId);

  std::unique_ptr<TGPWeaponStructure> structure_;
  bool loaded_ = false;
  int lastVolley_ = 0;
  THandle<TGPStructure> skin_;
};

}  // namespace gp
