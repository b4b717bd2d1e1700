#include "framework/app/sdl_input.h"

#include <SDL.h>

#include "platform/codepage.h"
#include "platform/keys.h"

namespace Vexa {
namespace {

InputRecord Record(InputKind kind, uint32_t wParam = 0, int x = 0, int y = 0) {
  InputRecord r;
  r.kind = kind;
  r.wParam = wParam;
  r.x = x;
  r.y = y;
  return r;
}

// The character Windows delivers with a key press that SDL reports as no text.
int CharacterOfKey(const SDL_KeyboardEvent& key) {
  bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_c: return ctrl ? 3 : -1;
    case SDLK_v: return ctrl ? 22 : -1;
    case SDLK_x: return ctrl ? 24 : -1;
    case SDLK_z: return ctrl ? 26 : -1;
    default: return -1;
  }
}

}  // namespace

TranslatedEvent TranslateSdlEvent(const SDL_Event& event, unsigned mainWindowId) {
  TranslatedEvent out;
  switch (event.type) {
    case SDL_QUIT: out.records.push_back(Record(InputKind::Close)); break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != mainWindowId) break;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) out.records.push_back(Record(InputKind::Close));
      else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.records.push_back(Record(InputKind::ActivateApp, 1));
      else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.records.push_back(Record(InputKind::ActivateApp, 0));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      out.records.push_back(Record(InputKind::MouseMove,
                                   (event.motion.state & SDL_BUTTON_LMASK) ? InputRecord::kButtonLeft : 0,
                                   event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_LEFT)
        out.records.push_back(Record(down ? InputKind::LButtonDown : InputKind::LButtonUp, 0, event.button.x, event.button.y));
      else if (event.button.button == SDL_BUTTON_RIGHT)
        out.records.push_back(Record(down ? InputKind::RButtonDown : InputKind::RButtonUp, 0, event.button.x, event.button.y));
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_KeyboardEvent& key = event.key;
      if ((key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT)) {
        if (!key.repeat) out.altEnter = true;
        break;
      }
      int vk = platform::VirtualKeyFromSdlKey(key.keysym.sym);
      if (vk != 0) out.records.push_back(Record(InputKind::KeyDown, static_cast<uint32_t>(vk)));
      int c = CharacterOfKey(key);
      if (c >= 0) out.records.push_back(Record(InputKind::Char, static_cast<uint32_t>(c)));
      break;
    }
    case SDL_KEYUP: {
      int vk = platform::VirtualKeyFromSdlKey(event.key.keysym.sym);
      if (vk != 0) out.records.push_back(Record(InputKind::KeyUp, static_cast<uint32_t>(vk)));
      break;
    }
    case SDL_TEXTINPUT: {
      std::string bytes = platform::FromUtf8(event.text.text, platform::CodePage::Cp1252);
      for (unsigned char c : bytes) out.records.push_back(Record(InputKind::Char, c));
      break;
    }
    default: break;
  }
  return out;
}

}  // namespace Vexa
