#pragma once
// Windows virtual-key codes, which the games and their stored key configurations use, and the
// table between them and SDL's keys.
#include <cstdint>

namespace platform {

namespace vk {
inline constexpr int Back = 8, Tab = 9, Clear = 12, Return = 13, Shift = 16, Control = 17, Menu = 18,
                     Pause = 19, Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35,
                     Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Select = 41, Print = 42,
                     Snapshot = 44, Insert = 45, Delete = 46, Help = 47, Key0 = 48, Key9 = 57, KeyA = 65,
                     KeyZ = 90, LWin = 91, RWin = 92, Apps = 93, Numpad0 = 96, Numpad9 = 105, Multiply = 106,
                     Add = 107, Separator = 108, Subtract = 109, Decimal = 110, Divide = 111, F1 = 112,
                     F24 = 135, NumLock = 144, Scroll = 145, LShift = 160, RShift = 161, LControl = 162,
                     RControl = 163, LMenu = 164, RMenu = 165, Oem1 = 186, OemPlus = 187, OemComma = 188,
                     OemMinus = 189, OemPeriod = 190, Oem2 = 191, Oem3 = 192, Oem4 = 219, Oem5 = 220,
                     Oem6 = 221, Oem7 = 222, Oem102 = 226;
}  // namespace vk

// The virtual key of an SDL key code (SDL_Keycode); left and right modifier keys give the
// common code (Shift 16, Ctrl 17, Alt 18). 0 for keys without one.
int VirtualKeyFromSdlKey(int32_t sdlKeycode);

// The virtual key of an SDL scan code (SDL_Scancode), by position on a US keyboard.
int VirtualKeyFromSdlScancode(int scancode);

// The SDL scan code (SDL_Scancode) that stands for a virtual key, for reading keyboard state;
// Shift, Ctrl and Alt give the left key. 0 (unknown) for codes without one.
int SdlScancodeFromVirtualKey(int virtualKey);

}  // namespace platform
