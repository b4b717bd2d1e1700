#pragma once
// Effects: animated sprites without game logic (explosions, sparks, auras, floating texts). An
// effect plays the description of its class from the effects class list and, when it has run its
// cycles, hands over to a follow-up class.
#include <cstdint>

#include "engine/core/sprite.h"

namespace gp {

class TOneEffects;

class TGPEffects : public TGPMoveSprite {
 public:
  // Takes the description of the class (a class without one keeps none and draws nothing).
  TGPEffects(TGPStructure* owner, int classId);

  // The same class restarts the cycle count; another class takes its description (a class
  // without one keeps the current description).
  void SetIDClass(int id) override;
  // A TOneEffects; nil or the current one changes nothing. Otherwise roll tick := 2 x
  // HTicksPerChange, the pattern size from the description, cycle counter and frame := 0.
  void SetAnimation(reflect::TComponent* description) override;
  // n = 1: the description of the effect's class.
  void SelectAnimation(int n) override;
  // Modes 3 and 5 centre the effect on the target (the map's origin and size, or a sprite's
  // position and pattern), mode 4 puts it centred under the target. Always true.
  bool AttachTo(TGPStructure* target, int mode) override;
  // The next frame index (see the frame timing in effect.cpp).
  virtual int NextFrame();
  // Draws the effect for a target; effects themselves draw nothing.
  virtual void DrawEffect(TGPStructure* target) { (void)target; }

  TOneEffects* Record() const { return record_; }
  int CycleCounter() const { return cycle_; }

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 protected:
  // One step of the frame clock: true when the frame changes now.
  bool FrameTick();
  // The frame after the current one, wrapping after the description's last frame.
  void AdvanceFrame();
  // The description of an effect class through the object classes' look-up.
  TOneEffects* FindRecord(int classId) const;

  TOneEffects* record_ = nullptr;
  int cycle_ = 0;
};

}  // namespace gp
