#include "brickgame/app/input_device.h"

namespace glendrix {

TKeyAssignList DefaultKeyAssignList() {
  TKeyAssignList list{};
  const int32_t keys[] = {38, 40, 37, 39, 32, 16, 'P', 119, 121, 123, 120, 113, 114,
                          118, 27, 112, 13, '1', '2', '3', '8', '9', '7'};
  for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i) list[i][0] = keys[i];
  return list;
}

gp::TDXInputStates TDXInput::States() const {
  gp::TDXInputStates states;
  if (!keyboardEnabled) return states;
  for (int s = 0; s < kInputStates; ++s) {
    for (int32_t key : assignment_[static_cast<size_t>(s)]) {
      if (key != 0 && held_.count(key) != 0) states.set(static_cast<size_t>(s));
    }
  }
  return states;
}

gp::TDXInputStates TReleasedKeys::Step(gp::TDXInputStates& held) {
  gp::TDXInputStates released;
  if (held.any()) {
    latch_ = held;
    held.reset();
  } else if (latch_.any()) {
    released = latch_;
    latch_.reset();
  }
  return released;
}

}  // namespace glendrix
