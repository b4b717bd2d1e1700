#include "brickgame/input/kernel_input.h"

namespace glendrix {

void KernelInput::Step() {
  MoveInput in;
  in.states = host_.PollStates(in.mouseDx, in.mouseDy);
  in.mouseControl = mouseControl_;
  in.step = step_;
  in.paddleMovesVertically = host_.PaddleMovesVertically();
  in.cursorLeftPressed = host_.CursorPressedLeft();
  in.cursorRightPressed = host_.CursorPressedRight();
  Moves moves = ReadMoves(in);
  host_.MoveCursorBy(in.mouseDx, in.mouseDy);
  TDXInputStates& s = moves.states;
  const uint8_t state = host_.KernelState();
  if (state == 0 || host_.GameRunning()) {
    if (host_.PaddleInPlay()) {
      const bool b2 = s[Button(2)];
      if (!b2 && (moves.dx.value != 0 || moves.dy.value != 0))
        host_.SetPaddleOrder(moves.dx.mode, moves.dx.Packed(), moves.dy.Packed());
      GaugeState gauge = host_.Gauge();
      const bool special = b2 && host_.SpecialWeaponReady();
      const bool fire = StepSpecialGauge(gauge, host_.GaugeMaximum(), b2, special);
      host_.SetGauge(gauge);
      if (fire) host_.FireSpecialWeapon();
    }
    if (s[Button(1)]) {
      host_.FireAndLaunch();
    } else if (s[Button(2)]) {
      host_.LaunchOnly();
    }
  }
  Commands(latch_.Step(s));
}

void KernelInput::Commands(TDXInputStates c) {
  if (c.none()) return;
  if (c == Only(Button(6))) {
    host_.CloseProgram();
    return;
  }
  const uint8_t state = host_.KernelState();
  if (state == 0 || host_.GameRunning()) {
    if (c == Only(Button(3))) host_.TogglePause();
    if (c == Only(Button(4)) || c == Only(Button(17))) host_.TogglePanel("OptionPanel");
    if (c == Only(Button(12)) || c == Only(Button(14))) host_.TogglePanel("Help");
    if (state == 0 && (c == Only(Button(7)) || c == Only(Button(11)) || c == Only(Button(18))))
      host_.AskReturnToMainMenu();
  }
  host_.PassToFocusedForm(c);
  if (host_.KernelState() == 0 && (c == Only(Button(10)) || c == Only(Button(19)))) host_.TakeScreenShot();
}

bool PanelToggleGate::Allow() {
  const uint32_t now = clock_.NowMs();
  if (any_ && now - last_ < 500) return false;
  any_ = true;
  last_ = now;
  return true;
}

}  // namespace glendrix
