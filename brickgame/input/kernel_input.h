#pragma once
// The kernel's per-step input callback of the main form: paddle moves, the special weapon, fire
// and launch, and the command keys (acting once, on release). The main form implements the host.
#include <cstdint>
#include <string>

#include "brickgame/input/input_states.h"
#include "platform/clock.h"

namespace glendrix {

class IKernelInputHost {
 public:
  virtual ~IKernelInputHost() = default;
  // The input device's state set and the mouse deltas since the last step.
  virtual TDXInputStates PollStates(int& mouseDx, int& mouseDy) = 0;
  virtual void MoveCursorBy(int dx, int dy) = 0;  // within 0..800 and 0..600
  virtual bool CursorPressedLeft() = 0;
  virtual bool CursorPressedRight() = 0;
  virtual uint8_t KernelState() = 0;
  virtual bool GameRunning() = 0;
  // The paddle exists and is in animation state 4 (in play).
  virtual bool PaddleInPlay() = 0;
  virtual bool PaddleMovesVertically() = 0;
  // The paddle's steering order: A the mode of dx, B and C the packed moves, tag 128.
  virtual void SetPaddleOrder(int32_t a, int32_t b, int32_t c) = 0;
  // The paddle's current weapon is the special kind (8).
  virtual bool SpecialWeaponReady() = 0;
  virtual void FireSpecialWeapon() = 0;
  virtual GaugeState Gauge() = 0;  // fd_Count_1 and the charge-allowed flag
  virtual void SetGauge(const GaugeState& gauge) = 0;
  virtual int GaugeMaximum() = 0;
  virtual void FireAndLaunch() = 0;
  virtual void LaunchOnly() = 0;
  // Command keys.
  virtual void CloseProgram() = 0;
  virtual void TogglePause() = 0;
  virtual void TogglePanel(const std::string& name) = 0;
  virtual void AskReturnToMainMenu() = 0;  // message 9, Ok returns to the main menu
  virtual void PassToFocusedForm(TDXInputStates& commands) = 0;
  virtual void TakeScreenShot() = 0;
};

class KernelInput {
 public:
  explicit KernelInput(IKernelInputHost& host) : host_(host) {}
  void Step();
  void SetMouseControl(bool on) { mouseControl_ = on; }
  bool MouseControl() const { return mouseControl_; }
  void SetMoveStep(int step) { step_ = step; }
  void ClearLatch() { latch_.Clear(); }

 private:
  void Commands(TDXInputStates commands);

  IKernelInputHost& host_;
  ReleasedKeyLatch latch_;
  bool mouseControl_ = true;
  int step_ = 1;
};

// TogglePanel and TogglePanelKind ignore a toggle that comes less than 500 ms after the
// previous one.
class PanelToggleGate {
 public:
  explicit PanelToggleGate(platform::Clock& clock) : clock_(clock) {}
  // True (and the time remembered) when a toggle may happen now.
  bool Allow();

 private:
  platform::Clock& clock_;
  bool any_ = false;
  uint32_t last_ = 0;
};

// 1 shown, 0 hidden, 255 ignored; `show` and `hide` do the kernel's ClickControl (or
// PressControl) and HideControl.
template <class Show, class Hide>
uint8_t TogglePanelByState(PanelToggleGate& gate, uint8_t kernelState, Show show, Hide hide) {
  if (!gate.Allow()) return 255;
  if (kernelState == 0) {
    show();
    return 1;
  }
  if (kernelState == 3 || kernelState == 4) {
    hide();
    return 0;
  }
  return 255;
}

}  // namespace glendrix
