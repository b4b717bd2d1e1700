// Orders, kind flags, carried objects, weapons and effects of game objects.
#include <algorithm>
#include <cmath>

#include "engine/data/animation.h"
#include "engine/data/level_stream.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/class_groups.h"
#include "engine/util/random.h"
#include "engine/world/map.h"
#include "engine/world/nation.h"

namespace gp {

// ---------------------------------------------------------------- orders

void TGPObject::SetOrder(int kind, int32_t a, int32_t b, int32_t c, int32_t tag) {
  if (kind < 0 || kind >= kOrderKinds) return;
  TOrder* order = TListOrder::Instance().NewOrder();
  if (order == nullptr) return;
  const uint8_t tag7 = static_cast<uint8_t>(tag & 0x7F);
  order->tag = tag7;
  order->status = kOrderStatusNormal;
  order->next = nullptr;
  order->started = 0;
  order->kind = kind;
  order->routine = BehaviourRoutine(kind);
  switch (kind) {
    case 0:
      order->paramB = b;
      order->paramC = c;
      break;
    case 1:
      if (const TOneSlide* s = CurrentSlide()) SetFrame(turn * s->LinesWidth / 256);
      break;
    case 3:
      order->paramB = b;
      order->paramC = c;
      order->paramA = a;
      order->counter = 2;
      orderPhase = 0;
      break;
    case 4:
      order->paramB = b;
      order->paramC = c;
      orderPhase = 0;
      break;
    case 9: case 10: case 11: case 12: case 16: case 18:
      SetFrame(0);
      orderPhase = 0;
      break;
    case 13: case 14: case 19: case 20: case 21:
      order->status = kOrderStatusLasting;
      order->counter = 0;
      orderPhase = 0;
      break;
    case 15:
      if (TOneSlide* s = CurrentSlide()) s->orderParameter = 0x28030000;
      effectLimit = 0;
      effectTicks = 0;
      SetFrame(0);
      orderPhase = 0;
      break;
    case 2:
      break;
    default:  // 5, 6, 7, 8, 17
      orderPhase = 0;
      break;
  }
  ReleaseOrders();
  order_ = order;
  orderTag_ = tag7;
  if (kind == 5) SetDGCDirection(192 + static_cast<int>(std::trunc(RandomSigned(38, 1))));
}

void TGPObject::EndCurrentOrder() {
  if (order_ == nullptr || (order_->status != 2 && order_->status != kOrderStatusNormal)) return;
  TOrder* next = order_->next;
  TListOrder::Instance().ReleaseOrder(order_);
  order_ = next;
}

void TGPObject::ReleaseOrders() {
  TOrder* order = order_;
  order_ = nullptr;
  // A chain that loops back on itself ends at the first record already released.
  while (order != nullptr && TListOrder::Instance().IsInUse(order)) {
    TOrder* next = order->next;
    TListOrder::Instance().ReleaseOrder(order);
    order = next;
  }
  orderChainFlag = 0;
}

void TGPObject::ResetOrder() {
  imageItem_ = nullptr;
  const TOneSlide* s = CurrentSlide();
  if (s != nullptr && s->Ord_Default != 0) {
    SetOrder(s->Type_Ord_Default, -1, -1, -1, -1);
  } else {
    EndCurrentOrder();
  }
}

int TGPObject::Ord_Default() const {
  const TOneSlide* s = CurrentSlide();
  return s != nullptr ? s->Type_Ord_Default : 0;
}

int TGPObject::GetAnimationOrdDefault() const {
  const TOneSlide* s = CurrentSlide();
  return s != nullptr ? s->Ord_Default : 0;
}

// ---------------------------------------------------------------- weapons and effects

void TGPObject::TakeWeapon(int weaponClass) {
  if (kernel_ == nullptr) return;
  weapon_ = kernel_->NewObject(kPoolWeapon, this, weaponClass, true);
  ownsWeapon_ = true;
}

void TGPObject::ReleaseWeapon() {
  TGPStructure* weapon = weapon_.Get();
  weapon_.Reset();
  const bool owned = ownsWeapon_;
  ownsWeapon_ = false;
  if (owned && weapon != nullptr && kernel_ != nullptr) kernel_->ReleaseObject(kPoolWeapon, weapon);
}

void TGPObject::SetWeaponLink(TGPStructure* weapon) {
  ReleaseWeapon();
  weapon_ = weapon;
}

void TGPObject::Revive() {
  killed_ = false;
  alive_ = true;
  if (!ownsWeapon_) weapon_.Reset();
}

void TGPObject::NextWeapon() {
  if (general_ == nullptr || general_->SizeWeapon <= 0) return;
  const TGPGeneralObject& g = *general_;
  const int size = std::min(g.SizeWeapon, kWeaponListSize);
  TGPStructure* weapon = weapon_.Get();
  int next = g.WeaponAt(0);
  if (weapon != nullptr) {
    next = weapon->ClassId();
    for (int i = 0; i < size; ++i) {
      if (g.WeaponAt(i) == weapon->ClassId()) {
        if (i + 1 < size) next = g.WeaponAt(i + 1);
        break;
      }
    }
  }
  if ((weapon == nullptr || weapon->ClassId() != next) && next != 8) {
    ReleaseWeapon();
    TakeWeapon(next);
  }
}

void TGPObject::AttachEffect(int classId, int mode) {
  if (kernel_ == nullptr) return;
  TGPStructure* effect = kernel_->NewObject(kPoolPhantom, this, classId, true);
  if (effect == nullptr) return;
  if (auto* sprite = dynamic_cast<TGPSprite*>(effect)) sprite->AttachTo(this, mode);
  EnsureAttached().Add(effect);
  effect->Show();
}

void TGPObject::RemoveAttached(int classId) {
  if (!attached_) return;
  std::vector<TGPStructure*> matching;
  for (TGPStructure* s : attached_->Raw()) {
    if (s != nullptr && s->ClassId() == classId) matching.push_back(s);
  }
  for (TGPStructure* s : matching) {
    if (kernel_ != nullptr) kernel_->ReleaseObject(kPoolPhantom, s);
    attached_->Remove(s);
  }
}

void TGPObject::ReleaseAttached() { TGPStructure::Clear(); }

void TGPObject::SetOnChildAdded(TListStructure::TOnAdd handler) { EnsureAttached().SetOnAdd(std::move(handler)); }

// ---------------------------------------------------------------- kind flags

void TGPObject::SetKind(int32_t v) {
  auto* carrier = dynamic_cast<TGPObject*>(owner_);
  TGPMap* map = TGPMap::Of(kernel_);
  if (v > 0) {
    if ((v & kKindHeld) != 0) {
      if (carrier == nullptr) return;
      if (map != nullptr) map->UnregisterObject(this);
      SetY(carrier->GetY() - patternHeight_ + collision.left);
      carrier->AddHeld(this);
    } else if ((v & kKindHeldRandom) != 0) {
      if (carrier == nullptr) return;
      if (map != nullptr) map->UnregisterObject(this);
      const TRect b = carrier->GetBounds();
      SetX(b.left + b.Width() / 2 +
           static_cast<int32_t>(RoundEven(RandomSigned(DivTrunc(b.Width() - 16, 2), 1))));
      if (MirrorSwitch()) {
        SetY(carrier->GetY() + carrier->PatternHeight() - collision.left);
      } else {
        SetY(carrier->GetY() - patternHeight_ + collision.left);
      }
      carrier->AddHeld(this);
    } else if ((v & kKindSpeedUp) != 0) {
      SetDGCSpeed(GetDGCSpeed() * SuperSpeedup(GameDifficulty(kernel_)));
    } else if (classId_ == kPaddleClass) {
      const uint32_t before = kind_;
      if ((v & kKindArmed) != 0) NextWeapon();
      if ((v & kKindFreePaddle) != 0 && (before & kKindFreePaddle) == 0) {
        if (general_ != nullptr) general_->Media = 2;
        AttachEffect(4, 3);
      }
      if ((v & kKindCatch) != 0 && (before & kKindCatch) == 0) AttachEffect(8, 5);
      if ((v & kKindSlowAccel) != 0 && (before & kKindSlowAccel) == 0) AttachEffect(9, 5);
      if ((v & kKindFrozen) != 0 && (before & kKindFrozen) == 0) ObjectTuning().freezeCounter = 0;
    }
    ChangeKindBits(v);
    return;
  }
  const uint32_t c = static_cast<uint32_t>(-static_cast<int64_t>(v));
  const bool all = v == -kKindClearAll;
  if ((c & kKindCarrying) != 0) {
    LaunchHeld();
  } else if ((c & (kKindHeld | kKindHeldRandom)) != 0) {
    if (carrier == nullptr) return;
    carrier->RemoveHeld(this);
    SelectAnimation(DefaultSlide());
    ApplyLevelDescription();
    kind_ &= ~static_cast<uint32_t>(kKindHeld | kKindHeldRandom);
  } else if (classId_ == kPaddleClass) {
    if ((c & kKindArmed) != 0 || all) ReleaseWeapon();
    if ((c & kKindFreePaddle) != 0 || all) {
      if (general_ != nullptr) general_->Media = 0;
      RemoveAttached(4);
    }
    if ((c & kKindCatch) != 0 || all) RemoveAttached(8);
    if ((c & kKindSlowAccel) != 0 || all) RemoveAttached(9);
  }
  if (all) kind_ = 0;
  ChangeKindBits(v);
}

// ---------------------------------------------------------------- carried objects

int TGPObject::AddHeld(TGPStructure* structure) {
  auto* object = dynamic_cast<TGPObject*>(structure);
  if (object == nullptr) return -1;
  auto it = std::find(held_.begin(), held_.end(), object);
  if (it != held_.end()) return static_cast<int>(it - held_.begin()) + 1;
  object->heldOffsetX = object->GetX() - GetX() - collision.left;
  object->heldOffsetY = object->GetY() - GetY();
  object->SetX(GetX() + static_cast<int32_t>(RoundEven(object->heldOffsetX)));
  object->SetY(GetY() + static_cast<int32_t>(RoundEven(object->heldOffsetY)));
  object->kind_ |= kKindHeld;
  object->SetOwner(this);
  object->EndCurrentOrder();
  held_.push_back(object);
  kind_ |= kKindCarrying;
  return 0;
}

void TGPObject::RemoveHeld(TGPStructure* structure) {
  auto* object = dynamic_cast<TGPObject*>(structure);
  if (object == nullptr) return;
  held_.erase(std::remove(held_.begin(), held_.end(), object), held_.end());
  object->kind_ &= ~static_cast<uint32_t>(kKindHeld);
  if (held_.empty()) kind_ &= ~static_cast<uint32_t>(kKindCarrying);
}

void TGPObject::Launch(TGPObject& held) {
  const TRect b = GetBounds();
  const double cx = b.left + b.Width() / 2.0;
  const double hx = held.GetX() + held.PatternWidth() / 2.0;
  const double factor = ObjectTuning().currentSpeedFactor;
  const double min = held.GetDGCMinSpeed();
  const double ratio = patternWidth_ > 0 ? (cx - hx) * 3 / patternWidth_ : 0.0;
  const double vy = -min * factor;
  const double vx = cx > hx ? -min * (ratio + 1.0) : min * (1.0 - ratio);
  held.SetDGCDirection(AngleOf(vy, vx));
  held.orderPhase = 5;
  const int row = held.frameRow;
  const TOneSlide* slide = held.CurrentSlide();
  held.SetOrder(slide != nullptr ? slide->Type_Ord_Default : 0, -1, -1, -1, -1);
  held.SetKind(-kKindHeld);
  RemoveHeld(&held);  // also when its owner is no longer this carrier
  held.SetFrame(row);
  held.SetDGCSpeed(min * factor);
}

void TGPObject::LaunchHeld() {
  const std::vector<TGPObject*> snapshot = held_;
  for (TGPObject* h : snapshot) {
    if (std::find(held_.begin(), held_.end(), h) != held_.end()) Launch(*h);
  }
}

void TGPObject::FireAndLaunch(bool fire) {
  if (AnimationCondition() != 4) return;
  if (fire) {
    if (auto* weapon = dynamic_cast<IObjectWeapon*>(weapon_.Get())) weapon->Fire();
  }
  if (classId_ == kPaddleClass) LaunchHeld();
}

// ---------------------------------------------------------------- crowds

void TGPObject::SelectInCrowd(bool b) {
  TGPNation* nation = HomeNation();
  if (nation == nullptr) return;
  if (b) {
    nation->CrowdOf().Select(this, true);
  } else {
    nation->CrowdOf().Deselect(this, true);
  }
}

// ---------------------------------------------------------------- level descriptions

bool TGPObject::ApplyLevelDescription() {
  if (!levelDescription_) return false;
  const std::shared_ptr<TGPGObj> keep = levelDescription_;
  AssignLevelDescription(*keep, *this);
  return true;
}

void AssignLevelDescription(const TGPGObj& d, TGPObject& object) {
  if (TGPGeneralObject* g = object.General()) {
    g->Media = d.Media;
    g->CPBMoving = d.CPBMoving;
    g->TicksPerRotate = d.TicksPerRotate;
    g->MaxSpeed = d.MaxSpeed;
    g->MaxSpeedUp = d.MaxSpeedUp;
    g->ConnectWeapon = d.ConnectWeapon != 0;
    g->CurrentWeapon = d.CurrentWeapon;
    g->SizeWeapon = d.SizeWeapon;
    g->IDWeapon = d.IDWeapon;
    g->DefaultSlide = d.DefaultSlide;
    g->Toughness = d.Toughness;
    g->Rotate = d.Rotate;
    g->PriceForDeath = d.PriceForDeath;
    g->MinDamage = d.MinDamage;
    g->MaxDamage = d.MaxDamage;
    g->AddParamInt1 = d.AddParamInt1;
    g->AddParamInt2 = d.AddParamInt2;
    g->AddParamInt3 = d.AddParamInt3;
    ParseWeaponList(*g);
  }
  object.SetFrame(d.frame);
  object.toughness = d.Toughness;
  object.TGPStructure::SetKind(d.AddParamInt2);
  object.SetDGCMinSpeed(d.MinSpeed / 1.5);
  object.SetDGCMaxSpeed(d.MaxSpeed / 1.5);
  object.SetAcceleration(d.MaxSpeedUp / 1.5);
  object.SetDGCSpeed(d.MinSpeed / 1.5);
  if (d.defaultOrderType == 0) {
    if (TOneSlide* s = object.CurrentSlide()) s->Ord_Default = 0;
  } else {
    object.SelectAnimation(object.DefaultSlide());
    if (TOneSlide* s = object.CurrentSlide()) {
      s->Ord_Default = 1;
      s->Type_Ord_Default = d.defaultOrderType;
    }
    object.SetOrder(d.defaultOrderType, -1, -1, -1, -1);
  }
  if (TOneSlide* s = object.CurrentSlide()) s->orderParameter = d.orderParameter;
  const TGPKernel* kernel = object.Kernel();
  if (d.active != 0 || (kernel != nullptr && kernel->selectionMode == 4)) {
    object.SetKind(-kKindHidden);
  } else {
    object.SetKind(kKindHidden);
  }
}

}  // namespace gp
