#include "platform/keys.h"

#include <SDL_keyboard.h>

#include <array>

namespace platform {
namespace {

struct KeyEntry {
  int virtualKey;
  SDL_Scancode scancode;
  SDL_Keycode keycode;
};

constexpr KeyEntry kFixedKeys[] = {
    {vk::Back, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE},
    {vk::Tab, SDL_SCANCODE_TAB, SDLK_TAB},
    {vk::Clear, SDL_SCANCODE_CLEAR, SDLK_CLEAR},
    {vk::Return, SDL_SCANCODE_RETURN, SDLK_RETURN},
    {vk::Return, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER},
    {vk::Shift, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT},
    {vk::Shift, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT},
    {vk::Control, SDL_SCANCODE_LCTRL, SDLK_LCTRL},
    {vk::Control, SDL_SCANCODE_RCTRL, SDLK_RCTRL},
    {vk::Menu, SDL_SCANCODE_LALT, SDLK_LALT},
    {vk::Menu, SDL_SCANCODE_RALT, SDLK_RALT},
    {vk::Pause, SDL_SCANCODE_PAUSE, SDLK_PAUSE},
    {vk::Capital, SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK},
    {vk::Escape, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
    {vk::Space, SDL_SCANCODE_SPACE, SDLK_SPACE},
    {vk::Prior, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP},
    {vk::Next, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN},
    {vk::End, SDL_SCANCODE_END, SDLK_END},
    {vk::Home, SDL_SCANCODE_HOME, SDLK_HOME},
    {vk::Left, SDL_SCANCODE_LEFT, SDLK_LEFT},
    {vk::Up, SDL_SCANCODE_UP, SDLK_UP},
    {vk::Right, SDL_SCANCODE_RIGHT, SDLK_RIGHT},
    {vk::Down, SDL_SCANCODE_DOWN, SDLK_DOWN},
    {vk::Select, SDL_SCANCODE_SELECT, SDLK_SELECT},
    {vk::Snapshot, SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN},
    {vk::Insert, SDL_SCANCODE_INSERT, SDLK_INSERT},
    {vk::Delete, SDL_SCANCODE_DELETE, SDLK_DELETE},
    {vk::Help, SDL_SCANCODE_HELP, SDLK_HELP},
    {vk::LWin, SDL_SCANCODE_LGUI, SDLK_LGUI},
    {vk::RWin, SDL_SCANCODE_RGUI, SDLK_RGUI},
    {vk::Apps, SDL_SCANCODE_APPLICATION, SDLK_APPLICATION},
    {vk::Multiply, SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY},
    {vk::Add, SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS},
    {vk::Separator, SDL_SCANCODE_KP_COMMA, SDLK_KP_COMMA},
    {vk::Subtract, SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS},
    {vk::Decimal, SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD},
    {vk::Divide, SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE},
    {vk::NumLock, SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR},
    {vk::Scroll, SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK},
    {vk::Oem1, SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON},
    {vk::OemPlus, SDL_SCANCODE_EQUALS, SDLK_EQUALS},
    {vk::OemComma, SDL_SCANCODE_COMMA, SDLK_COMMA},
    {vk::OemMinus, SDL_SCANCODE_MINUS, SDLK_MINUS},
    {vk::OemPeriod, SDL_SCANCODE_PERIOD, SDLK_PERIOD},
    {vk::Oem2, SDL_SCANCODE_SLASH, SDLK_SLASH},
    {vk::Oem3, SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE},
    {vk::Oem4, SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET},
    {vk::Oem5, SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH},
    {vk::Oem6, SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET},
    {vk::Oem7, SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE},
    {vk::Oem102, SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS},
};

constexpr SDL_Scancode kDigitScancodes[10] = {SDL_SCANCODE_0, SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3,
                                              SDL_SCANCODE_4, SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7,
                                              SDL_SCANCODE_8, SDL_SCANCODE_9};
constexpr SDL_Scancode kNumpadScancodes[10] = {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2,
                                               SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5,
                                               SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_8,
                                               SDL_SCANCODE_KP_9};
constexpr SDL_Keycode kNumpadKeycodes[10] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                             SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};

SDL_Scancode FunctionScancode(int n) {  // n = 0 for F1
  if (n < 12) return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + n);
  return static_cast<SDL_Scancode>(SDL_SCANCODE_F13 + (n - 12));
}

SDL_Keycode FunctionKeycode(int n) {
  static constexpr SDL_Keycode keys[24] = {SDLK_F1,  SDLK_F2,  SDLK_F3,  SDLK_F4,  SDLK_F5,  SDLK_F6,
                                           SDLK_F7,  SDLK_F8,  SDLK_F9,  SDLK_F10, SDLK_F11, SDLK_F12,
                                           SDLK_F13, SDLK_F14, SDLK_F15, SDLK_F16, SDLK_F17, SDLK_F18,
                                           SDLK_F19, SDLK_F20, SDLK_F21, SDLK_F22, SDLK_F23, SDLK_F24};
  return keys[n];
}

}  // namespace

int VirtualKeyFromSdlKey(int32_t sdlKeycode) {
  SDL_Keycode key = sdlKeycode;
  if (key >= SDLK_a && key <= SDLK_z) return vk::KeyA + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return vk::Key0 + (key - SDLK_0);
  for (int i = 0; i < 10; ++i) {
    if (key == kNumpadKeycodes[i]) return vk::Numpad0 + i;
  }
  for (int i = 0; i < 24; ++i) {
    if (key == FunctionKeycode(i)) return vk::F1 + i;
  }
  for (const KeyEntry& e : kFixedKeys) {
    if (e.keycode == key) return e.virtualKey;
  }
  return 0;
}

int VirtualKeyFromSdlScancode(int scancode) {
  auto sc = static_cast<SDL_Scancode>(scancode);
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return vk::KeyA + (sc - SDL_SCANCODE_A);
  for (int i = 0; i < 10; ++i) {
    if (sc == kDigitScancodes[i]) return vk::Key0 + i;
    if (sc == kNumpadScancodes[i]) return vk::Numpad0 + i;
  }
  for (int i = 0; i < 24; ++i) {
    if (sc == FunctionScancode(i)) return vk::F1 + i;
  }
  for (const KeyEntry& e : kFixedKeys) {
    if (e.scancode == sc) return e.virtualKey;
  }
  return 0;
}

int SdlScancodeFromVirtualKey(int virtualKey) {
  if (virtualKey >= vk::KeyA && virtualKey <= vk::KeyZ) return SDL_SCANCODE_A + (virtualKey - vk::KeyA);
  if (virtualKey >= vk::Key0 && virtualKey <= vk::Key9) return kDigitScancodes[virtualKey - vk::Key0];
  if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad9) return kNumpadScancodes[virtualKey - vk::Numpad0];
  if (virtualKey >= vk::F1 && virtualKey <= vk::F24) return FunctionScancode(virtualKey - vk::F1);
  switch (virtualKey) {
    case vk::LShift: return SDL_SCANCODE_LSHIFT;
    case vk::RShift: return SDL_SCANCODE_RSHIFT;
    case vk::LControl: return SDL_SCANCODE_LCTRL;
    case vk::RControl: return SDL_SCANCODE_RCTRL;
    case vk::LMenu: return SDL_SCANCODE_LALT;
    case vk::RMenu: return SDL_SCANCODE_RALT;
    default: break;
  }
  for (const KeyEntry& e : kFixedKeys) {
    if (e.virtualKey == virtualKey) return e.scancode;
  }
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace platform
