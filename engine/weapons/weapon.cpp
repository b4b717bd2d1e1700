#include "engine/weapons/weapon.h"

#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/world/nation.h"

namespace gp {

TGPWeapon::TGPWeapon(TGPStructure* owner, int classId)
    : TGPStructure(owner, classId), structure_(std::make_unique<TGPWeaponStructure>()) {
  lastVolley_ = 0;
  classId_ = classId;
  UseContainerOf(owner);
  loaded_ = LoadWeaponClass(kernel_, *structure_, classId) != nullptr;
  CreateSkin();
}

TGPWeapon::~TGPWeapon() = default;

void TGPWeapon::SetOwner(TGPStructure* owner) {
  TGPStructure::SetOwner(owner);
  UseContainerOf(owner);
}

void TGPWeapon::UseContainerOf(TGPStructure* owner) {
  auto* carrier = dynamic_cast<TGPObject*>(owner);
  TGPStructure* nation = carrier != nullptr ? carrier->HomeNation() : nullptr;
  container_ = nation != nullptr ? nation : owner;
}

const reflect::ClassInfo& TGPWeapon::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPWeapon>("TGPWeapon", &TGPStructure::StaticClass()).Build();
  return info;
}

TGPObject* TGPWeapon::Carrier() const { return dynamic_cast<TGPObject*>(owner_); }

TGPStructure* TGPWeapon::TakePhantom(TGPObject& carrier, int classId) {
  return kernel_ != nullptr ? kernel_->NewObject(kPoolPhantom, &carrier, classId) : nullptr;
}

void TGPWeapon::CreateSkin() {
  TGPObject* carrier = Carrier();
  if (structure_->IDSkinType != 1 || carrier == nullptr) return;
  TGPStructure* skin = TakePhantom(*carrier, structure_->IDSkinClass);
  skin_ = skin;
  if (skin == nullptr) return;
  if (auto* sprite = dynamic_cast<TGPSprite*>(skin)) sprite->AttachTo(carrier, 5);
  skin->SetVibration(6, 1);
}

void TGPWeapon::TakeSkin() {
  TGPObject* carrier = Carrier();
  if (structure_->IDSkinType != 1 || carrier == nullptr) return;
  TGPStructure* skin = TakePhantom(*carrier, structure_->IDSkinClass);
  skin_ = skin;
  if (skin == nullptr) return;
  skin->SetVibration(6, 1);
  skin->SetVibration(9, structure_->SkinOffX);
  skin->SetVibration(10, structure_->SkinOffY);
}

void TGPWeapon::ReleaseSkin() {
  TGPStructure* skin = skin_.Get();
  skin_.Reset();
  if (skin != nullptr && kernel_ != nullptr) kernel_->ReleaseObject(kPoolPhantom, skin);
}

void TGPWeapon::Fire() {
  try {
    Volley();
  } catch (...) {
    // A volley that fails part way stays as far as it got; the game goes on.
  }
}

}  // namespace gp
