#include "brickgame/app/input_device.h"

namespace glendrix {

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

}  // namespace glendrix
