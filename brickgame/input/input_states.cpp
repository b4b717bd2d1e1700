#include "brickgame/input/input_states.h"

namespace glendrix {

TDXInputStates ReleasedKeyLatch::Step(TDXInputStates& states) {
  TDXInputStates command;
  if (states.any()) {
    latch_ = states;
    states.reset();
  } else if (latch_.any()) {
    command = latch_;
    latch_.reset();
  }
  return command;
}

Moves ReadMoves(const MoveInput& in) {
  Moves m;
  const TDXInputStates& s = in.states;
  const auto step = static_cast<int16_t>(in.step);
  auto mouse = [](int delta) { return AxisMove{static_cast<int16_t>(delta), 2}; };
  if (s[kStateLeft]) {
    m.dx = {static_cast<int16_t>(-step), 1};
  } else if (!s[kStateRight] && in.mouseControl) {
    m.dx = mouse(in.mouseDx);
  }
  if (s[kStateRight]) {
    m.dx = {step, 1};
  } else if (!s[kStateLeft] && in.mouseControl) {
    m.dx = mouse(in.mouseDx);
  }
  if (in.paddleMovesVertically) {
    if (s[kStateUp]) {
      m.dy = {static_cast<int16_t>(-step), 1};
    } else if (in.mouseControl) {
      m.dy = mouse(in.mouseDy);
    }
    if (s[kStateDown]) m.dy = {step, 1};
  }
  m.states = s;
  if (in.cursorLeftPressed) m.states.set(Button(1));
  if (in.cursorRightPressed) m.states.set(Button(2));
  return m;
}

bool StepSpecialGauge(GaugeState& g, int maximum, bool button2Held, bool specialWeaponReady) {
  if (button2Held && specialWeaponReady) {
    if (g.chargeAllowed) {
      if (g.value < maximum) {
        ++g.value;
      } else {
        g.value = 0;
        return true;
      }
    } else if (g.value < 1) {
      g.chargeAllowed = true;
    } else {
      --g.value;
    }
  } else if (!button2Held) {
    if (g.value < 1) {
      g.chargeAllowed = true;
    } else {
      g.chargeAllowed = false;
      --g.value;
    }
  }
  return false;
}

}  // namespace glendrix
