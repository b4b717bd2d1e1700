#include "engine/effects/phantom.h"

#include "engine/core/published.h"
#include "engine/data/animation.h"
#include "engine/effects/phantom_pool.h"
#include "engine/kernel/kernel.h"

namespace gp {

TGPPhantom::TGPPhantom(TGPStructure* owner, int classId) : TGPEffects(owner, classId) {
  if (record_ != nullptr) {
    positionMode = record_->SystemCoordinate;
    life = record_->TimeLifes;
  }
  EnterOwner();
}

const reflect::ClassInfo& TGPPhantom::StaticClass() {
  using P = TGPPhantom;
  using reflect::OrdType;
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<P>("TGPPhantom", &TGPEffects::StaticClass())
          .Property(OrdinalProperty<P>(
              "X", OrdType::SWord, [](const P& p) { return p.GetX(); }, [](P& p, int64_t v) { p.SetX(static_cast<int32_t>(v)); }))
          .Property(OrdinalProperty<P>(
              "Y", OrdType::SWord, [](const P& p) { return p.GetY(); }, [](P& p, int64_t v) { p.SetY(static_cast<int32_t>(v)); }))
          .Field("OffX", &P::OffX)
          .Field("OffY", &P::OffY)
          .Property([] {
            reflect::PropertyInfo carrion;
            carrion.name = "Carrion";
            carrion.kind = reflect::TypeKind::Enumeration;
            carrion.ordType = OrdType::UByte;
            carrion.enumNames = {"False", "True"};
            carrion.getOrd = [](const reflect::Reflected& o) -> int64_t { return static_cast<const P&>(o).Carrion() ? 1 : 0; };
            carrion.setOrd = [](reflect::Reflected& o, int64_t v) { static_cast<P&>(o).SetCarrion(v != 0); };
            return carrion;
          }())
          .Build();
  return info;
}

const reflect::ClassInfo& TGPPhantomMove::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPPhantomMove>("TGPPhantomMove", &TGPPhantom::StaticClass()).Build();
  return info;
}

TStackPhantom* TGPPhantom::Pool() const { return PhantomPool(kernel_); }

void TGPPhantom::SetOwner(TGPStructure* owner) {
  TGPEffects::SetOwner(owner);
  EnterOwner();
}

void TGPPhantom::EnterOwner() {
  if (owner_ == nullptr) return;
  if (!owner_->HasChild(this)) owner_->AppendChild(this);
  if (TListStructure* list = owner_->Attached()) list->Add(this);
}

void TGPPhantom::LeaveOwner() {
  if (owner_ == nullptr) return;
  owner_->DetachChild(this);
  if (TListStructure* list = owner_->Attached()) list->Remove(this);
}

void TGPPhantom::SetCarrion(bool b) {
  if (b == carrion_) return;
  carrion_ = b;
  if (!b || kernel_ == nullptr || kernel_->Pool(kPoolPhantom) == nullptr) return;
  kernel_->ReleaseObject(kPoolPhantom, this);
  carrion_ = false;
}

void TGPPhantom::Reset() {
  frame_ = 0;
  carrion_ = false;
  tickCounter_ = 0;
  cycle_ = 0;
  step_ = 0;
  TGPEffects::Reset();
}

void TGPPhantom::SetVibration(int code, int32_t value) {
  switch (code) {
    case 1: angle = value; return;
    case 2: SetX(value); return;
    case 3: SetY(value); return;
    case 4: radiusX = value; return;
    case 5: radiusY = value; return;
    case 6:
      visible_ = value != 0;
      if (value != 0) {
        if (TStackPhantom* pool = Pool()) pool->Remove(this);
        carrion_ = false;
        EnterOwner();
        frame_ = 0;
      }
      return;
    case 7: life = value; return;
    case 8: positionMode = value; return;
    case 9: OffX = value; return;
    case 10: OffY = value; return;
    default: return;
  }
}

void TGPPhantom::SetAnimation(reflect::TComponent* description) {
  TOneEffects* before = record_;
  TGPEffects::SetAnimation(description);
  if (record_ != before && record_ != nullptr) {
    positionMode = record_->SystemCoordinate;
    life = record_->TimeLifes;
  }
}

bool TGPPhantom::CountLife() {
  if (life == 0) return true;
  if (life > 0 && cycle_ + 1 < life) {
    ++cycle_;
    return true;
  }
  // The life is over (at once for a negative life): back to the pool, counters restarted.
  cycle_ = 0;
  tickCounter_ = 0;
  SetCarrion(true);
  return false;
}

int TGPPhantom::NextFrame() {
  if (record_ == nullptr) return frame_;
  const int frames = record_->LinesWidth;
  switch (record_->StyleImposition) {
    case TStyleImposition::siNo:
      if (rollTick_ != 0 && FrameTick()) AdvanceFrame();
      return frame_;
    case TStyleImposition::siScaling: {
      auto* host = dynamic_cast<TGPMoveSprite*>(owner_);
      const auto* hostSlide = host != nullptr ? dynamic_cast<const TOneSlide*>(host->CurrentAnimation()) : nullptr;
      if (hostSlide == nullptr) return -1;
      if (FrameTick()) step_ = step_ + 1 > record_->LinesHeight - 1 ? 0 : step_ + 1;
      frame_ = step_ * frames + (frames == hostSlide->LinesWidth ? host->frameRow : 0);
      return frame_;
    }
    case TStyleImposition::siStandart:
      if (!CountLife()) return -1;
      if (FrameTick()) {
        if (frame_ >= frames - 1) {
          if (life - cycle_ < frames - 1) {
            SetCarrion(true);
            return -1;
          }
          frame_ = 0;
        } else {
          ++frame_;
        }
      }
      return frame_;
    case TStyleImposition::siOffset:
      if (!CountLife()) return -1;
      if (FrameTick()) AdvanceFrame();
      return frame_;
  }
  return frame_;
}

}  // namespace gp
