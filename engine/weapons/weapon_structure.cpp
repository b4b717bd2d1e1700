#include "engine/weapons/weapon_structure.h"

#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "engine/kernel/kernel.h"
#include "engine/reflect/component_stream.h"
#include "engine/util/constants.h"

namespace gp {

const reflect::ClassInfo& TGPWeaponStructure::StaticClass() {
  using W = TGPWeaponStructure;
  static const reflect::ClassInfo info = reflect::ClassBuilder<W>("TGPWeaponStructure", &TComponent::StaticClass())
                                             .Field("MinDamage", &W::MinDamage)
                                             .Field("MaxDamage", &W::MaxDamage)
                                             .Field("RamdomDamage", &W::RamdomDamage)
                                             .Field("SoundID", &W::SoundID)
                                             .Field("IDFlyType", &W::IDFlyType)
                                             .Field("IDFlyClass", &W::IDFlyClass)
                                             .Field("FlyTimeLifes", &W::FlyTimeLifes)
                                             .Field("IDActionType", &W::IDActionType)
                                             .Field("IDActionClass", &W::IDActionClass)
                                             .Field("ActionTimeLifes", &W::ActionTimeLifes)
                                             .Field("IDEffectsClass", &W::IDEffectsClass)
                                             .Field("FlagEffectClass", &W::FlagEffectClass)
                                             .Field("Direction", &W::Direction)
                                             .Field("OffX", &W::OffX)
                                             .Field("OffY", &W::OffY)
                                             .Field("TimeOfDelays", &W::TimeOfDelays)
                                             .Field("VelX", &W::VelX)
                                             .Field("VelY", &W::VelY)
                                             .Field("Recoil", &W::Recoil)
                                             .Field("ShareOfRecoil", &W::ShareOfRecoil)
                                             .Field("NumberOfStems", &W::NumberOfStems)
                                             .Field("AreaForStem", &W::AreaForStem)
                                             .Field("IDSkinType", &W::IDSkinType)
                                             .Field("IDSkinClass", &W::IDSkinClass)
                                             .Field("SkinOffX", &W::SkinOffX)
                                             .Field("SkinOffY", &W::SkinOffY)
                                             .Field("Distance", &W::Distance)
                                             .Field("Corky", &W::Corky)
                                             .Build();
  return info;
}

TGPWeaponStructure* LoadWeaponClass(TGPKernel* kernel, TGPWeaponStructure& structure, int classId) {
  const std::string name = WeaponClassName(classId);
  if (name.empty()) return nullptr;
  try {
    if (TGPResource* archive = kernel != nullptr ? kernel->ResourceArchive() : nullptr) {
      if (!archive->SeekItem("Classes_Weapons", name)) return nullptr;
      reflect::ReadComponent(*archive, structure);
    } else {
      auto path = ResourceFilePath(Folders().resource, name, ".wp");
      if (!path) return nullptr;
      TFileStream file(*path, fm::OpenRead | fm::ShareDenyWrite);
      reflect::ReadComponent(file, structure);
    }
  } catch (const std::exception&) {
    return nullptr;
  }
  return &structure;
}

}  // namespace gp
