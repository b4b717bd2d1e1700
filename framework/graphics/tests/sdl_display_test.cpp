// The SDL display under SDL's dummy video driver, alone and under a DDInterface.
#include "platform/display.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Vexa
