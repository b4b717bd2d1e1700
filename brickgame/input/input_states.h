#pragma once
// The game's input states from held keys, the mouse and the joystick, the way the kernel's
// input device reports them, and the per-step rules that turn them into moves and command keys.
#include <cstdint>

#include "brickgame/input/key_config.h"
#include "engine/core/structure.h"

namespace glendrix {

using gp::TDXInputStates;

// The set holding exactly one state.
inline TDXInputStates Only(int state) {
  TDXInputStates s;
  s.set(static_cast<size_t>(state));
  return s;
}

// Command keys act once, on release, and only when exactly one state was pressed: while any state
// is held the latch takes the set and the step sees none; the step after everything is released
// gets the latched set as its command set.
class ReleasedKeyLatch {
 public:
  // Returns the command set of this step and clears `states` while anything is held.
  TDXInputStates Step(TDXInputStates& states);
  void Clear() { latch_.reset(); }

 private:
  TDXInputStates latch_;
};

// A move along one axis: 0 not given, 1 given by a key, 2 given by the mouse.
struct AxisMove {
  int16_t value = 0;
  uint16_t mode = 0;
  // Low 16 bits the value, high 16 bits the mode (the steering order's parameter).
  int32_t Packed() const { return static_cast<int32_t>((static_cast<uint32_t>(mode) << 16) | static_cast<uint16_t>(value)); }
};

struct MoveInput {
  TDXInputStates states;
  int mouseDx = 0, mouseDy = 0;
  bool mouseControl = false;
  int step = 1;
  bool paddleMovesVertically = false;  // a paddle exists with kind flag bit 2
  bool cursorLeftPressed = false;      // the sprite cursor is pressed with the left button
  bool cursorRightPressed = false;
};

struct Moves {
  AxisMove dx, dy;
  TDXInputStates states;
};

// The paddle's move request and the state set handed on.
Moves ReadMoves(const MoveInput& in);

// The special-weapon gauge (fd_Count_1) for one step.
struct GaugeState {
  int value = 0;
  bool chargeAllowed = false;
};
// Returns true when the special weapon fires this step (the gauge is then 0).
bool StepSpecialGauge(GaugeState& gauge, int maximum, bool button2Held, bool specialWeaponReady);

}  // namespace glendrix
