#pragma once
// Weapon classes: what a weapon fires (projectile class, stems, spacing, delay), its fire, muzzle
// and skin phantoms and its sound, read from the archive collection "Classes_Weapons" or from a
// ".wp" component stream in the resource folder.
#include <cstdint>
#include <string>

#include "engine/reflect/component.h"

namespace gp {

class TGPKernel;

class TGPWeaponStructure : public reflect::TComponent {
 public:
  uint8_t MinDamage = 0, MaxDamage = 0;
  bool RamdomDamage = false;
  int32_t SoundID = 0;
  uint8_t IDFlyType = 0;
  int32_t IDFlyClass = 0;
  uint8_t FlyTimeLifes = 0;
  uint8_t IDActionType = 0;
  int32_t IDActionClass = 0;
  uint8_t ActionTimeLifes = 0;
  int32_t IDEffectsClass = 0;
  bool FlagEffectClass = false;
  uint8_t Direction = 0;
  int32_t OffX = 0, OffY = 0;
  uint16_t TimeOfDelays = 0;
  int32_t VelX = 0, VelY = 0;
  bool Recoil = false;
  int32_t ShareOfRecoil = 0;
  uint8_t NumberOfStems = 0;
  uint8_t AreaForStem = 0;
  uint8_t IDSkinType = 0;
  int32_t IDSkinClass = 0;
  int32_t SkinOffX = 0, SkinOffY = 0;
  int32_t Distance = 0;
  bool Corky = false;

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }
};

// Reads weapon class `classId` (named by WeaponClassName, constants.h) into `structure`: from the
// kernel's game archive when it has one,
// else from the resource folder's "<name>.wp". Nullptr for a class id outside 1..8 or any
// failure (the structure keeps what was read).
TGPWeaponStructure* LoadWeaponClass(TGPKernel* kernel, TGPWeaponStructure& structure, int classId);

}  // namespace gp
