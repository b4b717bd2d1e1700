#pragma once
// SDL events turned into the framework's input records, as the window procedure would have
// queued them: keys as virtual-key codes, typed text as code-page 1252 characters, and the
// characters Windows makes of Backspace, Tab, Enter, Escape and Ctrl+C/V/X/Z.
#include <vector>

#include "framework/app/input_record.h"

union SDL_Event;

namespace Vexa {

struct TranslatedEvent {
  std::vector<InputRecord> records;
  bool altEnter = false;  // Alt+Enter: the application switches the screen mode itself
};

TranslatedEvent TranslateSdlEvent(const SDL_Event& event, unsigned mainWindowId);

}  // namespace Vexa
