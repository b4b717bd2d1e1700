#include "platform/keys.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

namespace {

namespace vk = platform::vk;

TEST(Keys, SdlKeysToVirtualKeys) {
  struct Case {
    SDL_Keycode key;
    int vk;
  } cases[] = {
      {SDLK_a, 65}, {SDLK_z, 90}, {SDLK_0, 48}, {SDLK_9, 57}, {SDLK_F1, 112}, {SDLK_F12, 123}, {SDLK_F24, 135},
      {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_KP_0, 96}, {SDLK_KP_9, 105},
      {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18},
      {SDLK_RETURN, 13}, {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_SPACE, 32},
      {SDLK_DELETE, 46}, {SDLK_PAUSE, 19}, {SDLK_KP_PLUS, 107}, {SDLK_MINUS, 189}, {SDLK_UNKNOWN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::VirtualKeyFromSdlKey(c.key), c.vk) << SDL_GetKeyName(c.key);
}

TEST(Keys, ScancodesRoundTripForEveryMappedVirtualKey) {
  for (int code = 1; code < 256; ++code) {
    int sc = platform::SdlScancodeFromVirtualKey(code);
    if (sc == SDL_SCANCODE_UNKNOWN) continue;
    int back = platform::VirtualKeyFromSdlScancode(sc);
    bool sided = code >= vk::LShift && code <= vk::RMenu;
    EXPECT_EQ(back, sided ? vk::Shift + (code - vk::LShift) / 2 : code) << code;
  }
  EXPECT_EQ(platform::SdlScancodeFromVirtualKey(vk::Shift), SDL_SCANCODE_LSHIFT);
  EXPECT_EQ(platform::SdlScancodeFromVirtualKey(vk::KeyA), SDL_SCANCODE_A);
}

}  // namespace
