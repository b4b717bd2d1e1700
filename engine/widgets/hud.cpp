#include "engine/widgets/hud.h"

#include <algorithm>

#include "engine/core/shared_routines.h"
#include "engine/data/animation.h"
#include "engine/effects/effect.h"
#include "engine/kernel/kernel.h"

namespace gp {

// ---------------------------------------------------------------- TGPPanel

TGPPanel::TGPPanel(TGPStructure* owner, int classId) : TGPGameInterface(owner, classId) {
  const AnimationSource source = kernel_ != nullptr ? kernel_->ArchiveSource() : AnimationSource{};
  TOneInterface* description = GlobalAnimationLists().FindInterfacePanel(&source, classId);
  SetAnimation(description);
  if (description != nullptr && description->Position == 0) {
    left_ = description->Left;
    top_ = description->Top;
    SetPatternHeight(description->PatternHeight);
    SetPatternWidth(description->PatternWidth);
  }
}

const reflect::ClassInfo& TGPPanel::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPPanel>("TGPPanel", &TGPGameInterface::StaticClass()).Build();
  return info;
}

void TGPPanel::SelectAnimation(int n) {
  if (animationSet_ != nullptr && n >= 1 && n <= kSlidesPerObject) {
    SetAnimation(&animationSet_->slides[static_cast<size_t>(n - 1)]);
  }
}

void TGPPanel::Draw() {
  IWidgetGraphics* graphics = WidgetGraphics();
  if (!shown_ || graphics == nullptr) return;
  IWidgetPicture* picture = graphics->PanelPicture(*this);
  if (picture == nullptr) return;
  const TPoint p = GetScreenPos();
  picture->DrawFrame(0, p.x, p.y);
  for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->Draw();
  if (kernel_ != nullptr && (kernel_->options & kOptionPanelHoverCursor) != 0 && kernel_->Mouse() != nullptr &&
      PointInRect(TPoint{kernel_->MouseX(), kernel_->MouseY()},
                  TRect{p.x, p.y, p.x + patternWidth_, p.y + patternHeight_})) {
    kernel_->SetCursorKind(2);
    kernel_->Mouse()->widgetUnder = this;
  }
}

// ---------------------------------------------------------------- stamps

TGPStampWidget::TGPStampWidget(TGPStructure* owner, int classId) : TGPGameInterface(owner, classId) {
  if (kernel_ != nullptr) stamp_ = kernel_->NewObject(kPoolPhantom, this, classId);
  visible_ = true;
}

TGPStampWidget::~TGPStampWidget() {
  if (stamp_ != nullptr && kernel_ != nullptr) kernel_->ReleaseObject(kPoolPhantom, stamp_);
  stamp_ = nullptr;
}

void TGPStampWidget::SetIDClass(int id) {
  classId_ = id;
  if (stamp_ != nullptr) stamp_->SetIDClass(id);
}

int TGPStampWidget::StampFrames() const {
  if (auto* effect = dynamic_cast<IStampEffect*>(stamp_)) return effect->StampFrameCount();
  if (auto* phantom = dynamic_cast<TGPEffects*>(stamp_); phantom != nullptr && phantom->Record() != nullptr) {
    return phantom->Record()->LinesWidth;
  }
  return 0;
}

int TGPStampWidget::StampNextFrame() {
  if (auto* effect = dynamic_cast<IStampEffect*>(stamp_)) return effect->NextFrame();
  if (auto* phantom = dynamic_cast<TGPEffects*>(stamp_)) return phantom->NextFrame();
  return stamp_->Frame();
}

void TGPStampWidget::PlaceStamp(int x, int y, int frame) {
  stamp_->SetFrameIndex(frame);
  if (auto* effect = dynamic_cast<IStampEffect*>(stamp_)) {
    effect->PlaceStamp(x, y);
  } else if (auto* sprite = dynamic_cast<TGPSprite*>(stamp_)) {
    sprite->SetX(x);
    sprite->SetY(y);
  } else {
    stamp_->SetScreenPos(x, y);
  }
}

void TGPStampWidget::DrawStamp() {
  if (auto* effect = dynamic_cast<IStampEffect*>(stamp_)) {
    effect->DrawEffect();
  } else if (auto* phantom = dynamic_cast<TGPEffects*>(stamp_)) {
    phantom->DrawEffect(this);
  } else {
    stamp_->Draw();
  }
}

void TGPStampWidget::BindVariable(TGPField*& reference, TGPFieldType kind) {
  if (kind == TGPFieldType::ftNo) return;
  if (reference == nullptr && kernel_ != nullptr) reference = kernel_->Variables().AddField(this, kind);
  field_ = reference;
}

// ---------------------------------------------------------------- TGPProgress

TGPProgress::TGPProgress(TGPStructure* owner, TGPField*& variable, TGPFieldType kind, int classId)
    : TGPStampWidget(owner, classId) {
  BindVariable(variable, kind);
}

const reflect::ClassInfo& TGPProgress::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPProgress>("TGPProgress", &TGPGameInterface::StaticClass()).Build();
  return info;
}

void TGPProgress::SetRangeMax(int value) {
  rangeMax_ = value;
  const int frames = StampFrames();
  rangeStep_ = frames > 0 ? (rangeMax_ - rangeMin_) / frames : 0;
}

void TGPProgress::Draw() {
  if (rangeStep_ == 0 || stamp_ == nullptr || !shown_) return;
  const int value = field_ != nullptr ? VariantToInt(field_->GetValue()) : 0;
  const TPoint p = GetScreenPos();
  PlaceStamp(p.x, p.y, value / rangeStep_);
  const int last = std::max(0, StampFrames() - 1);
  stamp_->SetFrameIndex(std::clamp(StampNextFrame(), 0, last));
  DrawStamp();
}

// ---------------------------------------------------------------- TGPCount

TGPCount::TGPCount(TGPStructure* owner, int classId) : TGPStampWidget(owner, classId) {
  ownerWidget_ = dynamic_cast<TGPInterface*>(owner);
}

TGPCount::TGPCount(TGPStructure* owner, TGPField*& variable, int classId) : TGPStampWidget(owner, classId) {
  BindVariable(variable, TGPFieldType::ftInteger);
}

const reflect::ClassInfo& TGPCount::StaticClass() {
  static const reflect::ClassInfo info = reflect::ClassBuilder<TGPCount>("TGPCount", &TGPGameInterface::StaticClass())
                                             .Field("MinValue", &TGPCount::minValue_)
                                             .Field("MaxValue", &TGPCount::maxValue_)
                                             .Build();
  return info;
}

void TGPCount::Draw() {
  if (!shown_ || stamp_ == nullptr) return;
  int value = minValue_;
  if (field_ != nullptr) value = field_->Kind() == TGPFieldType::ftInteger ? VariantToInt(field_->GetValue()) : 0;
  const TPoint p = GetScreenPos();
  PlaceStamp(p.x, p.y, 0);
  const int n = std::min(maxValue_, std::max(value, minValue_));
  const int step = stamp_->PatternWidth();
  // Stamps past the display's right edge are not drawn (a huge value must not stall the frame).
  const int right = kernel_ != nullptr ? kernel_->GetDisplayWidth() : 0;
  for (int i = 0; i < n; ++i) {
    const int64_t x = p.x + static_cast<int64_t>(i) * step;
    if (i > 0 && (step <= 0 || x > right)) break;
    PlaceStamp(static_cast<int>(x), p.y, 0);
    DrawStamp();
  }
}

// ---------------------------------------------------------------- TGPIcon

const reflect::ClassInfo& TGPIcon::StaticClass() {
  static const reflect::ClassInfo info = reflect::ClassBuilder<TGPIcon>("TGPIcon", &TGPCount::StaticClass()).Build();
  return info;
}

void TGPIcon::Draw() {
  if (!shown_ || stamp_ == nullptr) return;
  if (field_ != nullptr && field_->Kind() == TGPFieldType::ftInteger) {
    const int index = VariantToInt(field_->GetValue());
    const int id = index >= 1 && index <= static_cast<int>(icons_.size()) ? icons_[static_cast<size_t>(index - 1)]
                                                                          : stamp_->ClassId();
    if (id != stamp_->ClassId()) stamp_->SetIDClass(id);
  }
  const TPoint p = GetScreenPos();
  PlaceStamp(p.x, p.y, stamp_->Frame());
  DrawStamp();
}

// ---------------------------------------------------------------- TGPCountArray

TGPCountArray::TGPCountArray(TGPStructure* owner, TGPField*& variable, TGPFieldType kind, int classId)
    : TGPCount(owner, classId) {
  BindVariable(variable, kind);
}

const reflect::ClassInfo& TGPCountArray::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPCountArray>("TGPCountArray", &TGPCount::StaticClass()).Build();
  return info;
}

void TGPCountArray::Draw() {
  if (!shown_ || stamp_ == nullptr || field_ == nullptr) return;
  const TPoint p = GetScreenPos();
  const int step = stamp_->PatternWidth();
  const int count = field_->GetCount();
  for (int i = 0; i < count; ++i) {
    PlaceStamp(p.x + step * i, p.y, VariantToInt(field_->GetElement(i)));
    DrawStamp();
  }
}

}  // namespace gp
