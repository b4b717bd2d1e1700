// The SDL display under SDL's dummy video driver, alone and under a DDInterface.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstring>
#include <vector>

#include "framework/graphics/dd_image.h"
#include "framework/graphics/dd_interface.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_registry.h"

namespace Vexa {
namespace {

TEST(SdlDisplayTest, NothingToPresentWithoutAWindow) {
  platform::SdlDisplay display;
  EXPECT_EQ(display.Open(true, 640, 480), platform::DisplayStatus::DeviceFailed);
  const uint32_t pixel = 0;
  EXPECT_FALSE(display.Present(&pixel, 4));
}

TEST(SdlDisplayTest, WindowedAndFullScreenFramesReachTheWindow) {
  platform::SdlDisplay display;
  ASSERT_TRUE(display.CreateWindow("test", true, 64, 64, 640, 480));
  EXPECT_NE(display.WindowId(), 0u);
  MemoryImageRegistry registry;
  DDInterface dd(&registry);
  for (bool windowed : {true, false, true}) {
    ASSERT_EQ(dd.Init(&display, windowed), RESULT_OK) << windowed;
    if (!windowed) {
      EXPECT_EQ(dd.GetBitsPerPixel(), 16);
    }
    Graphics g(dd.GetScreenImage());
    g.SetColor(Color(200, 100, 50));
    g.FillRect(0, 0, 640, 480);
    EXPECT_TRUE(dd.Present());
  }
  display.ShowWindow();
  dd.Cleanup();
  EXPECT_FALSE(dd.Present());
}

// Under the dummy driver the software renderer draws into the window's own surface, which shows what
// reached the screen.
TEST(SdlDisplayTest, APresentOfABandUploadsOnlyItsRows) {
  platform::SdlDisplay display;
  ASSERT_TRUE(display.CreateWindow("test", true, 64, 64, 64, 48));
  ASSERT_EQ(display.Open(true, 64, 48), platform::DisplayStatus::Ok);
  ASSERT_EQ(display.Format().bitsPerPixel, 32);
  std::vector<uint32_t> frame(64 * 48, 0x00FF0000);
  ASSERT_TRUE(display.PresentRows(frame.data(), 64 * 4, 10, 5)) << "the first frame goes up whole";
  std::fill(frame.begin(), frame.end(), 0x000000FF);
  ASSERT_TRUE(display.PresentRows(frame.data(), 64 * 4, 10, 5));
  SDL_Surface* shown = SDL_GetWindowSurface(display.Window());
  ASSERT_NE(shown, nullptr);
  auto shownAt = [&](int x, int y) {
    uint32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch + x * 4, 4);
    uint8_t r, g, b;
    SDL_GetRGB(v, shown->format, &r, &g, &b);
    return std::array<int, 3>{r, g, b};
  };
  EXPECT_EQ(shownAt(3, 9), (std::array<int, 3>{255, 0, 0})) << "above the band: the first frame";
  EXPECT_EQ(shownAt(3, 10), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(shownAt(60, 14), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(shownAt(3, 15), (std::array<int, 3>{255, 0, 0})) << "below the band";
  EXPECT_TRUE(display.PresentRows(frame.data(), 64 * 4, 0, 0)) << "nothing to upload, shown again";
}

}  // namespace
}  // namespace Vexa
