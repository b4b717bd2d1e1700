// The draw device: set-up, presenting centred and stretched with the window mapping, restoring
// after a display loss, the game window's events, and one run on SDL's dummy video driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/data/bitmap.h"
#include "engine/draw/draw_colors.h"
#include "engine/draw/draw_device.h"
#include "engine/draw/dx_form.h"
#include "engine/draw/picture_collection.h"

namespace gp {
namespace {

uint32_t FramePixel(const platform::FakeDisplay& display, int width, int x, int y) {
  uint32_t v = 0;
  std::memcpy(&v, display.LastFrame().data() + (static_cast<size_t>(y) * width + x) * 4, 4);
  return v;
}

struct DeviceFixture : ::testing::Test {
  platform::FakeDisplay display;
  T_DXForm form{display, 1024, 768};
  TGPDraw draw;
  void SetUp() override { draw.SetUpDevice(&form, 800, 600); }
};

TEST(DrawDevice, RefusesToBindWithoutAForm) {
  TGPDraw draw;
  try {
    draw.SetUpDevice(nullptr, 800, 600);
    FAIL();
  } catch (const EDirectDrawError& e) {
    EXPECT_STREQ(e.what(), "Only TLiteFrame class child may act as a TDirectDraw object owner.");
  }
}

TEST(DrawDevice, ReportsDisplaysItCannotUse) {
  platform::FakeDisplay display;
  T_DXForm form(display, 800, 600);
  TGPDraw draw;
  display.QueueOpenResult(platform::DisplayStatus::DeviceFailed);
  EXPECT_THROW(draw.SetUpDevice(&form, 800, 600), EDirectDrawError);
  display.SetFormat(platform::DisplayFormat{24, 0xFF0000, 0xFF00, 0xFF});
  EXPECT_THROW(draw.SetUpDevice(&form, 800, 600), EDirectDrawError);
  EXPECT_FALSE(display.IsOpen());
  EXPECT_EQ(draw.Present(), kDrawInvalidPointer);
}

TEST_F(DeviceFixture, PresentsCentredAndMapsTheWindow) {
  EXPECT_EQ(draw.DisplayRect(), (TRect{112, 84, 912, 684}));
  EXPECT_EQ(draw.GetDisplayLeft(), 112);
  draw.BackSurface()->SetPixel(0, 0, 0xAABBCC);
  draw.BackSurface()->SetPixel(799, 599, 0x112233);
  ASSERT_EQ(draw.Present(), kDrawOk);
  EXPECT_EQ(FramePixel(display, 1024, 112, 84), 0xAABBCCu);
  EXPECT_EQ(FramePixel(display, 1024, 911, 683), 0x112233u);
  EXPECT_EQ(FramePixel(display, 1024, 111, 84), 0u);
  // Mouse positions and warps go through the same mapping.
  EXPECT_EQ(draw.Mapping().WindowToBack(TPoint{112, 84}), (TPoint{0, 0}));
  EXPECT_EQ(draw.Mapping().WindowToBack(TPoint{512, 384}), (TPoint{400, 300}));
  EXPECT_EQ(draw.Mapping().WindowToBack(TPoint{0, 1000}), (TPoint{0, 599}));
  EXPECT_EQ(draw.Mapping().BackToWindow(TPoint{400, 300}), (TPoint{512, 384}));
}

TEST_F(DeviceFixture, PresentsStretchedOverTheClientArea) {
  form.SetClientSize(1600, 1200);
  draw.SetPlacement(kPlacementStretch);
  EXPECT_EQ(draw.DisplayRect(), (TRect{0, 0, 1600, 1200}));
  draw.BackSurface()->SetPixel(1, 1, 0x445566);
  ASSERT_EQ(draw.Present(), kDrawOk);
  ASSERT_EQ(display.LastFrame().size(), 1600u * 1200u * 4u);
  for (auto [x, y] : {std::pair{2, 2}, {3, 3}, {2, 3}}) EXPECT_EQ(FramePixel(display, 1600, x, y), 0x445566u);
  EXPECT_EQ(FramePixel(display, 1600, 4, 2), 0u);
  EXPECT_EQ(draw.Mapping().WindowToBack(TPoint{3, 3}), (TPoint{1, 1}));
  EXPECT_EQ(draw.Mapping().BackToWindow(TPoint{400, 300}), (TPoint{800, 600}));
}

TEST_F(DeviceFixture, WindowEventsResizeAndRecentre) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 800;
  e.window.data2 = 600;
  EXPECT_TRUE(form.HandleEvent(e));
  EXPECT_EQ(draw.DisplayRect(), (TRect{0, 0, 800, 600}));
  draw.BackSurface()->SetPixel(3, 4, 0x010101);
  ASSERT_EQ(draw.Present(), kDrawOk);
  EXPECT_EQ(FramePixel(display, 800, 3, 4), 0x010101u);
  int painted = 0;
  const int presents = display.PresentCount();
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  form.HandleEvent(e);
  EXPECT_EQ(display.PresentCount(), presents + 1);  // painting presents the back buffer
  (void)painted;
}

TEST_F(DeviceFixture, RestoresLostSurfacesAndReloadsTheirPictures) {
  TPictureCollection pictures(&draw);
  TPictureCollectionItem* item = pictures.Add("Ball");
  Picture p;
  p.width = p.height = 2;
  p.pixels = {0x10, 0x20, 0x30, 0x40};
  int reloads = 0;
  item->SetRestoreEvent([&](TDirectDrawSurface& s) {
    ++reloads;
    s.DrawPicture(p);
  });
  item->Surface()->SetSize(2, 2);
  item->Surface()->DrawPicture(p);
  item->BuildFrames();

  EXPECT_TRUE(draw.RestoreSurfaces());  // nothing lost: nothing done
  EXPECT_EQ(reloads, 0);
  draw.LoseSurfaces();
  EXPECT_EQ(draw.Present(), kDrawSurfaceLost);
  // Drawing a lost picture draws nothing and asks for a restore.
  EXPECT_EQ(draw.BackSurface()->Draw(0, 0, TRect{0, 0, 2, 2}, item->Surface(), false), kDrawSurfaceLost);
  ASSERT_TRUE(draw.RestoreSurfaces());
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(draw.SurfacesLost());
  item->DrawFrame(draw.BackSurface(), 0, 0, 0);
  EXPECT_EQ(draw.BackSurface()->Pixel(1, 1), 0x40u);
  EXPECT_EQ(draw.Present(), kDrawOk);
}

TEST_F(DeviceFixture, AFailedRestoreSkipsTheFrameUntilTheDisplayReturns) {
  display.SetPresentResult(false);
  EXPECT_EQ(draw.Present(), kDrawSurfaceLost);
  display.SetPresentResult(true);
  display.QueueOpenResult(platform::DisplayStatus::DeviceFailed);
  EXPECT_FALSE(draw.RestoreSurfaces());
  EXPECT_TRUE(draw.RestoreSurfaces());
  EXPECT_EQ(draw.Present(), kDrawOk);
}

TEST_F(DeviceFixture, ConvertsTheColourTableOnce) {
  EXPECT_EQ(DrawColors().red, 0xFF0000u);
  EXPECT_EQ(DrawColors().table[0], 0x1EDC1Eu);
  EXPECT_EQ(DrawColors().extra, 0x3C9E3Au);
  ResetDrawColors();
}

TEST(DrawDevice, WorksInSixteenBits) {
  platform::FakeDisplay display;
  display.SetFormat(platform::DisplayFormat{16, 0xF800, 0x07E0, 0x001F});
  T_DXForm form(display, 800, 600);
  TGPDraw draw;
  draw.SetUpDevice(&form, 800, 600);
  ResetDrawColors();
  TDirectDrawSurface sprite(&draw);
  sprite.SetSize(2, 1);
  sprite.SetTransparentColor(RGBColor(0, 0, 0));
  sprite.SetPixel(1, 0, sprite.ColorMatch(RGBColor(255, 255, 255)));
  draw.Clear(0x1234);
  draw.BackSurface()->Draw(10, 10, sprite.Bounds(), &sprite, true);
  EXPECT_EQ(draw.BackSurface()->Pixel(10, 10), 0x1234u);
  EXPECT_EQ(draw.BackSurface()->Pixel(11, 10), 0xFFFFu);
  ASSERT_EQ(draw.Present(), kDrawOk);
  EXPECT_EQ(display.LastFrame().size(), 800u * 600u * 2u);
}

TEST(DxForm, MinimisingMinimisesTheGameWindow) {
  platform::FakeDisplay display;
  T_DXForm form(display, 640, 480);
  form.SysCommand(0xF010);  // another command
  EXPECT_EQ(form.WindowState(), TWindowState::kNormal);
  form.SysCommand(T_DXForm::kScMinimize);
  EXPECT_EQ(form.WindowState(), TWindowState::kMinimized);
}

TEST(DrawDevice, DrawsThroughSdlUnderTheDummyDriver) {
  platform::SdlDisplay display;
  ASSERT_TRUE(display.CreateWindow("draw test", true, 0, 0, 1024, 768));
  T_DXForm form(display);
  TGPDraw draw;
  draw.SetUpDevice(&form, 800, 600);
  EXPECT_EQ(draw.DisplayRect(), (TRect{112, 84, 912, 684}));
  TDirectDrawSurface sprite(&draw);
  sprite.SetSize(32, 32);
  sprite.Fill(sprite.ColorMatch(RGBColor(255, 0, 0)));
  draw.Clear(0);
  draw.BackSurface()->Draw(100, 100, sprite.Bounds(), &sprite, false);
  EXPECT_EQ(draw.Present(), kDrawOk);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = display.WindowId();
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 800;
  e.window.data2 = 600;
  form.HandleEvent(e);
  EXPECT_EQ(draw.DisplayRect(), (TRect{0, 0, 800, 600}));
  EXPECT_EQ(draw.Present(), kDrawOk);
  ResetDrawColors();
}

}  // namespace
}  // namespace gp
