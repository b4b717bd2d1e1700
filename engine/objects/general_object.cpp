#include "engine/objects/general_object.h"

#include "engine/data/class_lists.h"
#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/object_classes.h"
#include "engine/reflect/component_stream.h"
#include "engine/util/constants.h"
#include "engine/util/errors.h"
#include "engine/util/text.h"

namespace gp {

using reflect::ClassBuilder;
using reflect::ClassInfo;

const ClassInfo& TGPGeneralObject::StaticClass() {
  static const ClassInfo info = ClassBuilder<TGPGeneralObject>("TGPGeneralObject", &TComponent::StaticClass())
                                    .Field("Media", &TGPGeneralObject::Media)
                                    .Field("CPBMoving", &TGPGeneralObject::CPBMoving)
                                    .Field("TicksPerRotate", &TGPGeneralObject::TicksPerRotate)
                                    .Field("ProcessingEvents", &TGPGeneralObject::ProcessingEvents)
                                    .Field("MDName", &TGPGeneralObject::MDName)
                                    .Field("MinSpeed", &TGPGeneralObject::MinSpeed)
                                    .Field("MaxSpeed", &TGPGeneralObject::MaxSpeed)
                                    .Field("MaxSpeedUp", &TGPGeneralObject::MaxSpeedUp)
                                    .Field("Toughness", &TGPGeneralObject::Toughness)
                                    .Field("PriceForDeath", &TGPGeneralObject::PriceForDeath)
                                    .Field("DefaultSlide", &TGPGeneralObject::DefaultSlide)
                                    .Field("MinDamage", &TGPGeneralObject::MinDamage)
                                    .Field("MaxDamage", &TGPGeneralObject::MaxDamage)
                                    .Field("ConnectWeapon", &TGPGeneralObject::ConnectWeapon)
                                    .Field("CurrentWeapon", &TGPGeneralObject::CurrentWeapon)
                                    .Field("SizeWeapon", &TGPGeneralObject::SizeWeapon)
                                    .Field("IDWeapon", &TGPGeneralObject::IDWeapon)
                                    .Field("Rotate", &TGPGeneralObject::Rotate)
                                    .Field("RangeOfReview", &TGPGeneralObject::RangeOfReview)
                                    .Field("AddParamInt1", &TGPGeneralObject::AddParamInt1)
                                    .Field("AddParamInt2", &TGPGeneralObject::AddParamInt2)
                                    .Field("AddParamInt3", &TGPGeneralObject::AddParamInt3)
                                    .Field("AddParamInt4", &TGPGeneralObject::AddParamInt4)
                                    .Build();
  return info;
}

int32_t TGPGeneralObject::WeaponAt(int i) const {
  return i >= 0 && i < kWeaponListSize ? weapons[static_cast<size_t>(i)] : 0;
}

void ParseWeaponList(TGPGeneralObject& description) {
  std::vector<std::string> lines = SplitLines(description.IDWeapon);
  if (lines.size() > kWeaponListSize) lines.resize(kWeaponListSize);
  description.weapons.fill(0);
  description.SizeWeapon = static_cast<int32_t>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) description.weapons[i] = StrToInt(lines[i]);
}

std::unique_ptr<TGPGeneralObject> LoadGeneralDescription(TGPKernel* kernel, int32_t classId) {
  const std::string& name = ClassName(GlobalClassLists().units, classId);
  if (name.empty()) return nullptr;
  auto description = std::make_unique<TGPGeneralObject>(classId);
  if (TGPResource* archive = kernel != nullptr ? kernel->ResourceArchive() : nullptr) {
    if (!archive->SeekItem("GeneralObject_Unit", name)) return nullptr;
    reflect::ReadComponent(*archive, *description);
  } else {
    auto path = ResourceFilePath(Folders().resource, name, ".go");
    if (!path) return nullptr;
    TFileStream file(*path, fm::OpenRead | fm::ShareDenyWrite);
    reflect::ReadComponent(file, *description);
  }
  ParseWeaponList(*description);
  return description;
}

TGPGeneralObject* TGPGeneralObjects::Get(int i) const {
  CheckListIndex(i, Count());
  return items_[static_cast<size_t>(i)].get();
}

TGPGeneralObject* TGPGeneralObjects::Find(int32_t classId) const {
  for (const auto& d : items_) {
    if (d->ClassId() == classId) return d.get();
  }
  return nullptr;
}

void TGPGeneralObjects::Add(std::unique_ptr<TGPGeneralObject> description) {
  if (description) items_.push_back(std::move(description));
}

TGPGeneralObject* TGPGeneralObjects::FindOrLoad(TGPKernel* kernel, int32_t classId) {
  if (TGPGeneralObject* found = Find(classId)) return found;
  const auto& loader = ObjectClasses().loadGeneral;
  std::unique_ptr<TGPGeneralObject> loaded = loader ? loader(kernel, classId) : nullptr;
  if (!loaded) return nullptr;
  items_.push_back(std::move(loaded));
  return items_.back().get();
}

}  // namespace gp
