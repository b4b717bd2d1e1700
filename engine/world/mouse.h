#pragma once
// The sprite mouse cursor drawn last in every frame: its class id is the cursor kind, each kind's
// description gives the sheet, hot spot, speed and an optional automatic return to another kind.
#include <memory>

#include "engine/core/sprite.h"
#include "engine/kernel/world.h"
#include "engine/objects/object_classes.h"

namespace gp {

class TOneCursor;

class TGPMouse : public TGPSprite, public IMouseCursor {
 public:
  TGPMouse(TGPKernel* kernel, int kind);

  // --- IMouseCursor ---
  TGPStructure& AsStructure() override { return *this; }
  void SetCursorKind(int kind) override { SetIDClass(kind); }

  void SetIDClass(int kind) override;
  void SetAnimation(reflect::TComponent* description) override;
  void Draw() override;
  int NextFrame();
  using TGPSprite::Show;
  void Show(TGPStructure* opener, uint8_t state) override;
  void Hide() override;
  // Sets the kind and remembers the sprite under the cursor.
  void SetCursorTarget(int kind, TGPStructure* sprite);
  TGPStructure* SpriteUnderCursor() const { return spriteUnder_.Get(); }

  int Kind() const { return classId_; }
  int ReturnCounter() const { return returnCounter_; }
  TOneCursor* Description() const;

 private:
  std::unique_ptr<IImageRegistry> registry_;
  int returnCounter_ = 0;
  THandle<TGPStructure> spriteUnder_;
};

}  // namespace gp
