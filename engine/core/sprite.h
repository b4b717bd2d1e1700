#pragma once
// Structures drawn from an animation, with 16.16 positions: effects, map cells, game objects, the
// mouse cursor and every widget derive from these two.
#include <cstdint>

#include "engine/core/fixed_point.h"
#include "engine/core/structure.h"

namespace gp {

namespace reflect {
class TComponent;
}
struct TStructureSlide;
class TPictureCollectionItem;  // an image registry's entry

class TGPSprite : public TGPStructure {
 public:
  static constexpr int kMirrorHeight = 512;

  TGPSprite(TGPStructure* owner, int classId);
  ~TGPSprite() override;

  void SetIDClass(int id) override;
  // An animation description (objects', cursors' or effects'); nil or the current one does nothing.
  virtual void SetAnimation(reflect::TComponent* description);
  // Animation n (1-based) of the set; a sprite still without an animation is not drawable.
  virtual void SelectAnimation(int n);
  virtual bool AttachTo(TGPStructure* target, int mode);
  // Screen position from the map position and the map's origin, wrapping around a map larger
  // than the view.
  void UpdateScreenPosition() override;

  // Rounded positions; SetX/SetY take whole pixels (ERangeError outside 16 bits).
  int32_t GetX() const { return x_.Rounded(); }
  void SetX(int32_t x);
  int32_t GetY() const;
  void SetY(int32_t y);
  int32_t GetDepth() const { return depth_.Rounded(); }
  TFixed& FixedX() { return x_; }
  TFixed& FixedY() { return y_; }
  TFixed& FixedDepth() { return depth_; }
  TFixed OldY() const { return oldY_; }
  int MapColumn() const { return mapColumn_; }
  int MapRow() const { return mapRow_; }
  void SetMapCell(int column, int row) { mapColumn_ = column; mapRow_ = row; }

  reflect::TComponent* CurrentAnimation() const { return current_; }
  void SetCurrentAnimation(reflect::TComponent* description) { current_ = description; }
  TStructureSlide* AnimationSet() const { return animationSet_; }
  void SetAnimationSet(TStructureSlide* set) { animationSet_ = set; }
  TPictureCollectionItem* ImageItem() const { return imageItem_; }
  void SetImageItem(TPictureCollectionItem* item) { imageItem_ = item; }
  uint8_t TickCounter() const { return tickCounter_; }
  void SetTickCounter(uint8_t c) { tickCounter_ = c; }
  uint8_t RollTick() const { return rollTick_; }
  void SetRollTick(uint8_t r) { rollTick_ = r; }
  uint8_t cellsWide = 0, cellsHigh = 0;

  // The game's mirror switch: while on, Y reads as the mirror height minus Y.
  static void SetMirrorSwitch(bool on);
  static bool MirrorSwitch();

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 protected:
  TPictureCollectionItem* imageItem_ = nullptr;
  TStructureSlide* animationSet_ = nullptr;
  reflect::TComponent* current_ = nullptr;
  uint8_t tickCounter_ = 0;
  uint8_t rollTick_ = 0;
  TFixed x_, y_, depth_, oldY_;
  int mapColumn_ = 0, mapRow_ = 0;

  // One step of the frame clock: true when the frame changes now. The counter goes up twice a step
  // until it reaches the roll tick (a roll tick of 255 changes the frame every step).
  bool StepFrameClock() {
    ++tickCounter_;
    if (tickCounter_ < rollTick_) {
      ++tickCounter_;
      if (rollTick_ != 255) return false;
    }
    tickCounter_ = 0;
    return true;
  }
};

class TGPMoveSprite : public TGPSprite {
 public:
  TGPMoveSprite(TGPStructure* owner, int classId);
  // Loads the sheets of every animation ahead of their use (game objects and effects).
  virtual void PreloadImages() {}

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  double speedScaleX = 1.0, speedScaleY = 1.0;
  int frameRow = 0;
  TRect collision;  // insets within the pattern
};

}  // namespace gp
