#include "engine/effects/effect.h"

#include <algorithm>

#include "engine/data/animation.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/object_classes.h"

namespace gp {

TGPEffects::TGPEffects(TGPStructure* owner, int classId) : TGPMoveSprite(owner, classId) {
  SetAnimation(FindRecord(classId));
  cycle_ = 0;
}

const reflect::ClassInfo& TGPEffects::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPEffects>("TGPEffects", &TGPMoveSprite::StaticClass()).Build();
  return info;
}

TOneEffects* TGPEffects::FindRecord(int classId) const {
  const auto& lookUp = ObjectClasses().effect;
  return lookUp ? lookUp(kernel_, classId) : nullptr;
}

void TGPEffects::SetIDClass(int id) {
  if (id == classId_) {
    cycle_ = 0;
    return;
  }
  classId_ = id;
  SetAnimation(FindRecord(id));
}

void TGPEffects::SetAnimation(reflect::TComponent* description) {
  auto* record = dynamic_cast<TOneEffects*>(description);
  if (record == nullptr || record == record_) return;
  record_ = record;
  current_ = record;
  // The roll tick is a byte: 2 x the frame delay, held below 255 (which means "every call").
  rollTick_ = static_cast<uint8_t>(std::min(2 * static_cast<int>(record->HTicksPerChange), 254));
  SetPatternWidth(record->PatternWidth);
  SetPatternHeight(record->PatternHeight);
  cycle_ = 0;
  frame_ = 0;
}

void TGPEffects::SelectAnimation(int n) {
  if (n == 1) SetAnimation(FindRecord(classId_));
  if (current_ == nullptr) drawable_ = 0;
}

bool TGPEffects::AttachTo(TGPStructure* target, int mode) {
  TGPMoveSprite::AttachTo(target, mode);
  if (attachMode_ == -1 || target == nullptr || dynamic_cast<TGPKernel*>(target) != nullptr) return true;
  int tx, ty, tw, th;
  if (auto* map = dynamic_cast<IGameMap*>(target)) {
    tx = map->ScrollOrigin().x;
    ty = map->ScrollOrigin().y;
    tw = map->PixelSize().x;
    th = map->PixelSize().y;
  } else if (auto* sprite = dynamic_cast<TGPSprite*>(target)) {
    tx = sprite->GetX();
    ty = sprite->GetY();
    tw = target->PatternWidth();
    th = target->PatternHeight();
  } else {
    return true;
  }
  if (mode == 3 || mode == 5) {
    SetX(tx + tw / 2 - patternWidth_ / 2);
    SetY(ty + th / 2 - patternHeight_ / 2);
  } else if (mode == 4) {
    SetX(tx + tw / 2 - patternWidth_ / 2);
    SetY(ty + th);
  }
  return true;
}

bool TGPEffects::FrameTick() { return StepFrameClock(); }

void TGPEffects::AdvanceFrame() {
  const int frames = record_ != nullptr ? record_->LinesWidth : 0;
  frame_ = frame_ + 1 > frames - 1 ? 0 : frame_ + 1;
}

// With the roll tick 2 x d the frame changes on every (d + 1)-th call. At each change a cycle
// is counted; after TimeLifes cycles the effect switches to its follow-up class.
int TGPEffects::NextFrame() {
  if (!FrameTick()) return frame_;
  if (record_ != nullptr && record_->TimeLifes > 0) {
    if (cycle_ < record_->TimeLifes) {
      ++cycle_;
    } else {
      SetIDClass(record_->RetIDName);
    }
  }
  AdvanceFrame();
  return frame_;
}

}  // namespace gp
