#pragma once
// The game's input component: the 36 input states (0 up, 1 down, 2 left, 3 right, 4 + k button
// k + 1), each with up to three keyboard keys (Windows virtual-key codes), read from the keys the
// window reports held.
#include <array>
#include <cstdint>
#include <set>

#include "engine/core/structure.h"
#include "engine/kernel/devices.h"

namespace glendrix {

inline constexpr int kInputStates = 36;
using TKeyAssignList = std::array<std::array<int32_t, 3>, kInputStates>;  // 432 bytes stored

// State numbers of the buttons: button n is state 3 + n.
constexpr int ButtonState(int button) { return 3 + button; }

// One key per state: arrows, Space, Shift, P, F8, F10, F12, F9, F2, F3, F7, Esc, F1, Enter, 1,
// 2, 3, 8, 9, 7.
TKeyAssignList DefaultKeyAssignList();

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

// Command keys act once, on release, and only alone: while states are held they are latched;
// the step after all were released the latched set comes back.
class TReleasedKeys {
 public:
  // Takes this step's held states (cleared when latched) and gives the released set.
  gp::TDXInputStates Step(gp::TDXInputStates& held);

 private:
  gp::TDXInputStates latch_;
};

}  // namespace glendrix
