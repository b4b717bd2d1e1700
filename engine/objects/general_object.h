#pragma once
// General object descriptions: the speeds, toughness, score value, weapons, script and free
// parameters of one game object class, shared by every object of the class in a nation.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/component.h"

namespace gp {

class TGPKernel;

inline constexpr int kWeaponListSize = 256;

class TGPGeneralObject : public reflect::TComponent {
 public:
  TGPGeneralObject() = default;
  explicit TGPGeneralObject(int32_t classId) : classId_(classId) {}

  int32_t ClassId() const { return classId_; }

  uint8_t Media = 0, CPBMoving = 0, TicksPerRotate = 0;
  bool ProcessingEvents = false;
  std::string MDName;
  int32_t MinSpeed = 0, MaxSpeed = 0;
  double MaxSpeedUp = 0;
  int32_t Toughness = 0, PriceForDeath = 0;
  uint8_t DefaultSlide = 0;
  int32_t MinDamage = 0, MaxDamage = 0;
  bool ConnectWeapon = false;
  int32_t CurrentWeapon = 0, SizeWeapon = 0;
  std::string IDWeapon;
  uint8_t Rotate = 0;
  int32_t RangeOfReview = 0;
  int32_t AddParamInt1 = 0, AddParamInt2 = 0, AddParamInt3 = 0, AddParamInt4 = 0;

  // Filled from IDWeapon by ParseWeaponList.
  std::array<int32_t, kWeaponListSize> weapons{};
  // The class of weapon list entry i; 0 outside the list.
  int32_t WeaponAt(int i) const;

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 private:
  int32_t classId_ = 0;
};

// Splits IDWeapon into lines: SizeWeapon := the line count, entry i := the number on line i.
// EConvertError for a line that is not a number; lines past the 256th are ignored.
void ParseWeaponList(TGPGeneralObject& description);

// Reads the description of a class: from the archive collection "GeneralObject_Unit" when the
// kernel has an open game archive, else from the resource folder's "<name>.go". Nothing for a
// class without a name or a missing item; read failures propagate.
std::unique_ptr<TGPGeneralObject> LoadGeneralDescription(TGPKernel* kernel, int32_t classId);

// The descriptions loaded for one nation, in load order.
class TGPGeneralObjects {
 public:
  TGPGeneralObject* Get(int i) const;  // EListError outside
  int Count() const { return static_cast<int>(items_.size()); }
  // The listed description of the class, else loaded (through the object classes' loader) and
  // appended; nullptr when none can be had.
  TGPGeneralObject* FindOrLoad(TGPKernel* kernel, int32_t classId);
  TGPGeneralObject* Find(int32_t classId) const;
  void Add(std::unique_ptr<TGPGeneralObject> description);
  void Clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<TGPGeneralObject>> items_;
};

}  // namespace gp
