#pragma once
// The kernel's input device on SDL: held keys (as virtual-key codes) through the key assignment,
// relative mouse motion, mouse buttons 1 and 2 and the first joystick's axes and buttons, turned
// into the game's 36 input states once a step.
#include <bitset>
#include <cstdint>

#include <SDL.h>

#include "brickgame/input/key_config.h"
#include "engine/core/structure.h"
#include "engine/kernel/devices.h"

namespace glendrix {

class SdlInputDevice : public gp::IInputDevice {
 public:
  SdlInputDevice();
  ~SdlInputDevice() override;
  SdlInputDevice(const SdlInputDevice&) = delete;
  SdlInputDevice& operator=(const SdlInputDevice&) = delete;

  // The window's events (keys, mouse motion and buttons, joystick); others are ignored.
  void HandleEvent(const SDL_Event& event);

  // The states of this step; the mouse deltas gathered since the last call.
  gp::TDXInputStates Update(int& mouseDx, int& mouseDy);

  void SetKeyboardEnabled(bool on) { keyboard_ = on; }
  void SetAssignment(const KeyAssignList& keys) { keys_ = keys; }
  const KeyAssignList& Assignment() const { return keys_; }
  KeyAssignList& Assignment() { return keys_; }
  void SetMouseEnabled(bool on);
  bool MouseEnabled() const { return mouse_; }
  // Opens the first joystick; false when there is none.
  bool SetJoystickEnabled(bool on);
  bool JoystickEnabled() const { return joystick_ != nullptr; }
  bool KeyHeld(int virtualKey) const;
  // A key the window reported by its virtual-key code (the form's key events).
  void KeyDown(int virtualKey) { SetKey(virtualKey, true); }
  void KeyUp(int virtualKey) { SetKey(virtualKey, false); }
  // The key is neither held nor counted as pressed (a control took it).
  void ForgetKey(int virtualKey) {
    if (virtualKey > 0 && virtualKey < 256) held_[static_cast<size_t>(virtualKey)] = pressed_[static_cast<size_t>(virtualKey)] = false;
  }
  // Forgets held keys and buttons (the window lost the focus).
  void ReleaseAll();

 private:
  // A key pressed and released between two steps still counts as held for one step.
  void SetKey(int virtualKey, bool held) {
    if (virtualKey <= 0 || virtualKey >= 256) return;
    held_[static_cast<size_t>(virtualKey)] = held;
    if (held) pressed_[static_cast<size_t>(virtualKey)] = true;
  }

  bool keyboard_ = true;
  bool mouse_ = true;
  KeyAssignList keys_ = DefaultKeyAssignList();
  std::bitset<256> held_;
  std::bitset<256> pressed_;  // went down since the last step
  bool mouseButton_[2] = {false, false};
  bool mousePressed_[2] = {false, false};
  int dx_ = 0, dy_ = 0;
  SDL_Joystick* joystick_ = nullptr;
  int axisX_ = 0, axisY_ = 0;
  std::bitset<32> joyButtons_;
};

}  // namespace glendrix
