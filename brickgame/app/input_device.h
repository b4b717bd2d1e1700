#pragma once
// The game's input component: the 36 input states (0 up, 1 down, 2 left, 3 right, 4 + k button
// k + 1), each with up to three keyboard keys (Windows virtual-key codes), read from the keys the
// window reports held.
#include <array>
#include <cstdint>
#include <set>

#include "brickgame/input/input_states.h"
#include "brickgame/input/key_config.h"
#include "engine/core/structure.h"
#include "engine/kernel/devices.h"

namespace glendrix {

// The assignment, its defaults and the state numbers are the key configuration's
// (brickgame/input/key_config.h).
inline constexpr int kInputStates = kInputStateCount;
using TKeyAssignList = KeyAssignList;
constexpr int ButtonState(int button) { return Button(button); }

class TDXInput : public gp::IInputDevice {
 public:
  TDXInput() : assignment_(DefaultKeyAssignList()) {}

  void KeyDown(int virtualKey) { held_.insert(virtualKey); }
  void KeyUp(int virtualKey) { held_.erase(virtualKey); }
  // The window lost the keyboard: nothing is held any more.
  void ReleaseAll() { held_.clear(); }

  // The states whose keys are held now.
  gp::TDXInputStates States() const;

  bool keyboardEnabled = true;
  const TKeyAssignList& Assignment() const { return assignment_; }
  void SetAssignment(const TKeyAssignList& list) { assignment_ = list; }

 private:
  TKeyAssignList assignment_;
  std::set<int> held_;
};

// The released-key latch of the input step.
using TReleasedKeys = ReleasedKeyLatch;

}  // namespace glendrix
