#include "framework/graphics/dd_interface.h"

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/tests/dd_test_support.h"

namespace Vexa {
namespace {

TEST(DDInterfaceTest, ResultNames) {
  const std::pair<int, const char*> names[] = {
      {0, "RESULT_OK"}, {1, "RESULT_FAIL"}, {2, "RESULT_DD_CREATE_FAIL"}, {3, "RESULT_SURFACE_FAIL"},
      {4, "RESULT_EXCLUSIVE_FAIL"}, {5, "RESULT_DISPCHANGE_FAIL"}, {6, "RESULT_INVALID_COLORDEPTH"},
      {7, "RESULT_UNKNOWN"}, {-1, "RESULT_UNKNOWN"}};
  for (const auto& [value, name] : names) EXPECT_EQ(ResultToString(value), name);
}

TEST(DDInterfaceTest, EveryDisplayFailureHasItsResult) {
  const std::pair<platform::DisplayStatus, DDResult> cases[] = {
      {platform::DisplayStatus::DeviceFailed, RESULT_DD_CREATE_FAIL},
      {platform::DisplayStatus::ExclusiveFailed, RESULT_EXCLUSIVE_FAIL},
      {platform::DisplayStatus::ModeChangeFailed, RESULT_DISPCHANGE_FAIL},
      {platform::DisplayStatus::SurfaceFailed, RESULT_SURFACE_FAIL},
      {platform::DisplayStatus::Failed, RESULT_FAIL},
  };
  for (const auto& [status, result] : cases) {
    MemoryImageRegistry registry;
    platform::FakeDisplay display;
    DDInterface dd(&registry);
    display.QueueOpenResult(status);
    EXPECT_EQ(dd.Init(&display, false), result);
    EXPECT_FALSE(display.LastWindowed());
    EXPECT_FALSE(dd.IsInitialised());
    EXPECT_EQ(dd.GetScreenImage(), nullptr);
    EXPECT_FALSE(dd.Present());  // nothing is touched after a failed set-up
    EXPECT_EQ(display.PresentCount(), 0);
  }
}

TEST(DDInterfaceTest, TwentyFourBitDesktopIsRefused) {
  MemoryImageRegistry registry;
  platform::FakeDisplay display;
  display.SetFormat(platform::DisplayFormat{24, 0xFF0000, 0xFF00, 0xFF});
  DDInterface dd(&registry);
  EXPECT_EQ(dd.Init(&display, true), RESULT_INVALID_COLORDEPTH);
  EXPECT_FALSE(dd.Present());
}

TEST(DDInterfaceTest, FormatShiftsBitsAndSaturationTables) {
  FakeScreen screen(PixelFormat::Rgb565());
  ASSERT_EQ(screen.result, RESULT_OK);
  EXPECT_EQ(screen.dd.RedLayout().shift, 11);
  EXPECT_EQ(screen.dd.RedLayout().bits, 5);
  EXPECT_EQ(screen.dd.GreenLayout().shift, 5);
  EXPECT_EQ(screen.dd.GreenLayout().bits, 6);
  EXPECT_EQ(screen.dd.RedTable().size(), 63u);
  EXPECT_EQ(screen.dd.GreenTable().size(), 127u);
  EXPECT_EQ(screen.dd.BlueTable().size(), 63u);
  EXPECT_EQ(screen.dd.RedTable()[40], 31);
  EXPECT_EQ(screen.dd.RedTable()[20], 20);
  EXPECT_EQ(screen.dd.MapColor(0xFF0000FF), 0xF800u);

  FakeScreen wide(PixelFormat::Xrgb8888());
  EXPECT_EQ(wide.dd.BlueLayout().shift, 0);
  EXPECT_EQ(wide.dd.RedLayout().shift, 16);
  EXPECT_EQ(wide.dd.RedLayout().bits, 8);
  EXPECT_EQ(wide.dd.MapColor(0xFF332211), 0x112233u);
}

TEST(DDInterfaceTest, PresentsTheScreenImage) {
  for (const PixelFormat& format : kBothFormats) {
    FakeScreen screen(format, 4, 2);
    ASSERT_EQ(screen.result, RESULT_OK);
    Graphics g(screen.Screen());
    g.SetColor(Color::White);
    g.FillRect(1, 1, 1, 1);
    EXPECT_TRUE(screen.dd.Present());
    const size_t bytes = format.BytesPerPixel();
    ASSERT_EQ(screen.display.LastFrame().size(), 8 * bytes);
    EXPECT_EQ(screen.display.LastFrame()[5 * bytes], 0xFF);  // the filled pixel, rows without padding
    EXPECT_EQ(screen.display.LastFrame()[4 * bytes], 0x00);
    screen.display.SetPresentResult(false);
    EXPECT_FALSE(screen.dd.Present());
  }
}

TEST(DDInterfaceTest, ReinitialisingKeepsPicturesAndRebuildsTheirSurfaces) {
  FakeScreen screen(PixelFormat::Xrgb8888());
  auto picture = screen.Picture(2, 1, {0xFF0000FF, 0xFF00FF00});
  ASSERT_NE(picture->GetSurface(), nullptr);
  EXPECT_TRUE(screen.dd.HasImage(picture.get()));

  // The display comes back at 16 bits: the surface is rebuilt in the new format.
  screen.display.SetFormat(DisplayFormatOf(PixelFormat::Rgb565()));
  ASSERT_EQ(screen.dd.Init(&screen.display, false), RESULT_OK);
  ASSERT_TRUE(picture->HasSurface());
  EXPECT_EQ(picture->GetSurface()->Format(), PixelFormat::Rgb565());
  EXPECT_EQ(picture->GetSurface()->PixelAt(0, 0), 0xF800u);

  // A failed set-up leaves the pictures without surfaces but with their pixels.
  screen.display.QueueOpenResult(platform::DisplayStatus::ExclusiveFailed);
  EXPECT_EQ(screen.dd.Init(&screen.display, false), RESULT_EXCLUSIVE_FAIL);
  EXPECT_FALSE(picture->HasSurface());
  EXPECT_EQ(picture->GetPixelBuffer()[1], 0xFF00FF00u);
  picture.reset();
  EXPECT_EQ(screen.registry.Count(), 0u);
}

}  // namespace
}  // namespace Vexa
