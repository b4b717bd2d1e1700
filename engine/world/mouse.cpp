#include "engine/world/mouse.h"

#include "engine/data/animation.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/kind_flags.h"

namespace gp {
namespace {

TOneCursor* CursorOf(TGPKernel* kernel, int kind) {
  const auto& find = ObjectClasses().cursor;
  return find ? find(kernel, kind) : nullptr;
}

}  // namespace

TGPMouse::TGPMouse(TGPKernel* kernel, int kind) : TGPSprite(kernel, kind) {
  if (kernel != nullptr && ObjectClasses().makeImageRegistry) {
    registry_ = ObjectClasses().makeImageRegistry(kernel, TImageRegistryKind::kCursor);
  }
  SetAnimation(CursorOf(kernel, kind));
  returnCounter_ = 0;
}

TOneCursor* TGPMouse::Description() const { return dynamic_cast<TOneCursor*>(current_); }

void TGPMouse::SetIDClass(int kind) {
  if (kind == classId_) {
    returnCounter_ = 0;
    return;
  }
  classId_ = kind;
  animationSet_ = nullptr;
  SetAnimation(CursorOf(kernel_, kind));
}

void TGPMouse::SetAnimation(reflect::TComponent* description) {
  auto* cursor = dynamic_cast<TOneCursor*>(description);
  if (cursor == nullptr || description == current_) return;
  current_ = description;
  rollTick_ = static_cast<uint8_t>(2 * cursor->HTicksPerChange);
  SetPatternWidth(cursor->PatternWidth);
  SetPatternHeight(cursor->PatternHeight);
  returnCounter_ = 0;
  frame_ = 0;
}

int TGPMouse::NextFrame() {
  ++tickCounter_;
  if (tickCounter_ < rollTick_) {
    ++tickCounter_;
    if (rollTick_ != 255) return frame_;
  }
  tickCounter_ = 0;
  if (const TOneCursor* cursor = Description(); cursor != nullptr && cursor->TimeLifes > 0) {
    if (returnCounter_ < cursor->TimeLifes) {
      ++returnCounter_;
    } else {
      SetIDClass(cursor->RetIDName);
    }
  }
  const TOneCursor* now = Description();
  const int frames = now != nullptr ? now->LinesWidth : 0;
  frame_ = frame_ + 1 > frames - 1 ? 0 : frame_ + 1;
  return frame_;
}

void TGPMouse::Draw() {
  if (HasKind(kKindHidden) || registry_ == nullptr || current_ == nullptr) return;
  if (registry_->Find(current_) == nullptr) return;
  // The frame may switch the kind: draw it from the kind it belongs to.
  const int frame = NextFrame();
  const TOneCursor* cursor = Description();
  TPictureCollectionItem* item = cursor != nullptr ? registry_->Find(current_) : nullptr;
  if (item == nullptr) return;
  const int mx = kernel_ != nullptr ? kernel_->MouseX() : 0;
  const int my = kernel_ != nullptr ? kernel_->MouseY() : 0;
  registry_->DrawFrame(item, frame, mx - cursor->OffsetX, my - cursor->OffsetY);
}

void TGPMouse::Show(TGPStructure* opener, uint8_t state) {
  (void)opener;
  (void)state;
  SetKind(-kKindHidden);
  pendingClick = false;
}

void TGPMouse::Hide() {
  SetKind(kKindHidden);
  pendingClick = false;
}

void TGPMouse::SetCursorTarget(int kind, TGPStructure* sprite) {
  SetIDClass(kind);
  spriteUnder_ = sprite;
}

}  // namespace gp
