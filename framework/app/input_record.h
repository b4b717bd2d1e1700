#pragma once
// What the window side hands to the main loop: one record per window message the framework
// handles, kept in arrival order and handled first to last.
#include <cstdint>

namespace Vexa {

enum class InputKind {
  MouseMove,     // wParam: kButtonLeft when the left button is held
  LButtonDown,
  LButtonUp,
  RButtonDown,
  RButtonUp,
  Close,         // the window was asked to close
  ActivateApp,   // wParam: 1 became active, 0 inactive
  KeyDown,       // wParam: virtual-key code
  KeyUp,
  Char,          // wParam: the character byte (code page 1252)
  Timer,         // the 10 ms window timer
};

enum class InputWindow { Main, Invisible };

struct InputRecord {
  static constexpr uint32_t kButtonLeft = 0x0001;

  InputKind kind = InputKind::Timer;
  InputWindow window = InputWindow::Main;
  uint32_t wParam = 0;
  int x = 0;
  int y = 0;
};

}  // namespace Vexa
