#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "framework/app/image_utils.h"
#include "framework/crash/crash_reporter.h"
#include "framework/dialogs/dialog.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget_manager.h"
#include "platform/settings.h"
#include "test_app.h"

namespace {

struct SettingsFixture : ::testing::Test {
  SettingsFixture() { setenv("XDG_CONFIG_HOME", config.path().c_str(), 1); }
  ~SettingsFixture() override { unsetenv("XDG_CONFIG_HOME"); }
  platform::SettingsStore Store() { return platform::SettingsStore("SOFTWARE\\Tessaly\\Orvana"); }
  TempDir config, data;
};

TEST_F(SettingsFixture, VolumesRoundTripExactlyAndBadValuesReadAsDefaults) {
  struct Case {
    uint32_t stored;
    double read;
    uint32_t written;
  } cases[] = {{85, 0.85, 85}, {29, 0.29, 29}, {57, 0.57, 57}, {58, 0.58, 58}, {0, 0.0, 0}, {100, 1.0, 100},
               {101, 0.85, 85}, {4000000000u, 0.85, 85}};
  for (const auto& c : cases) {
    Store().WriteNumber("SfxVolume", c.stored);
    {
      TestApp app(data.path(), "Tessaly\\Orvana");
      app.LoadSettings();
      EXPECT_DOUBLE_EQ(app.GetSfxVolume(), c.read) << c.stored;
      app.SaveSettings();
    }
    EXPECT_EQ(Store().ReadNumber("SfxVolume"), c.written) << c.stored;
  }
}

TEST_F(SettingsFixture, InProgressTellsWhetherTheLastRunEndedCleanly) {
  Store().WriteString("ScreenMode", "not a number");
  {
    TestApp app(data.path(), "Tessaly\\Orvana");
    app.LoadSettings();
    EXPECT_TRUE(app.LastRunEndedCleanly());
    EXPECT_TRUE(app.IsWindowed()) << "a wrongly typed value leaves the default";
    EXPECT_EQ(Store().ReadNumber("InProgress"), 1u) << "marked as running at once";
  }
  EXPECT_EQ(Store().ReadNumber("InProgress"), 0u) << "a clean shutdown clears the mark";
  Store().WriteNumber("InProgress", 1);  // as a run that crashed leaves it
  TestApp crashed(data.path(), "Tessaly\\Orvana");
  crashed.LoadSettings();
  EXPECT_FALSE(crashed.LastRunEndedCleanly());
  EXPECT_TRUE(crashed.ShouldCheckForUpdates());
  crashed.Mute(true);
  crashed.SetMusicVolume(0.3);
  crashed.SaveSettings();
  EXPECT_EQ(Store().ReadNumber("InProgress"), 0u);
  EXPECT_EQ(Store().ReadNumber("Muted"), 1u);
  EXPECT_EQ(Store().ReadNumber("MusicVolume"), 30u);
  crashed.Mute(false);
  EXPECT_DOUBLE_EQ(crashed.GetMusicVolume(), 0.3) << "muting keeps the stored volumes";
}

TEST_F(SettingsFixture, WithoutARegistryPathNothingIsReadOrWritten) {
  TestApp app(data.path());
  app.LoadSettings();
  app.SaveSettings();
  EXPECT_TRUE(std::filesystem::is_empty(config.path()));
  EXPECT_EQ(app.LastUpdateCheckTime(), 0u);
  EXPECT_TRUE(app.ShouldCheckForUpdates());
  app.RecordUpdateCheckTime();
  EXPECT_FALSE(app.ShouldCheckForUpdates());
  app.LastUpdateCheckTime() -= 604801;
  EXPECT_TRUE(app.ShouldCheckForUpdates());
}

TEST_F(SettingsFixture, TheSupportAddressSettingReachesTheCrashReporter) {
  struct Case {
    const char* stored;  // null: no value stored
    std::string address;
  } cases[] = {{nullptr, "default@maker.example"}, {"help@maker.example", "help@maker.example"}, {"", ""}};
  for (const Case& c : cases) {
    if (c.stored) Store().WriteString("SupportAddress", c.stored);
    TestApp app(data.path(), "Tessaly\\Orvana");
    app.SetDefaultSupportAddress("default@maker.example");
    Vexa::SetCrashSupportAddress("stale");
    app.LoadSettings();
    EXPECT_EQ(app.SupportAddress(), c.address);
    EXPECT_EQ(Vexa::CrashSupportAddress(), c.address);
  }
  Vexa::SetCrashSupportAddress("");
}

// The loop's statistics and the loading time are for the developer: a player's stderr stays
// empty unless GAMES_DEBUG=1.
TEST(DebugOutput, TheRunsStatisticsReachStderrOnlyWithGamesDebug) {
  for (const char* debug : {static_cast<const char*>(nullptr), "0", "1"}) {
    if (debug) setenv("GAMES_DEBUG", debug, 1);
    else unsetenv("GAMES_DEBUG");
    TempDir dir;
    TestApp app(dir.path());
    app.Init();
    app.ShutdownRequested() = true;
    ::testing::internal::CaptureStderr();
    app.Start();
    const std::string written = ::testing::internal::GetCapturedStderr();
    if (debug && std::string(debug) == "1") {
      EXPECT_NE(written.find("Seconds       = "), std::string::npos) << written;
      EXPECT_NE(written.find("Screen Blt    = "), std::string::npos) << written;
      EXPECT_NE(written.find("Resource Loading Time: "), std::string::npos) << written;
    } else {
      EXPECT_EQ(written, "") << (debug ? debug : "unset");
    }
  }
  unsetenv("GAMES_DEBUG");
}

// The game's factory: plain dialogs that count their modal starts and ends.
class DialogApp : public TestApp {
 public:
  using TestApp::TestApp;
  Vexa::Dialog* BuildDialog(int id, bool modal, const std::string& header, const std::string& lines,
                            const std::string& footer, int mode) override {
    auto* d = new Vexa::Dialog(nullptr, nullptr, id, modal, header, lines, footer, mode);
    d->Resize(100, 100, 200, 100);
    return d;
  }
  void ModalStarted() override { ++modalStarts; }
  void ModalEnded() override { ++modalEnds; }
  void ButtonClicked(int id) override { clicked.push_back(id); }
  int modalStarts = 0;
  int modalEnds = 0;
  std::vector<int> clicked;
};

TEST(DialogTable, OpenCloseAndNestedModalDialogs) {
  TempDir dir;
  DialogApp app(dir.path());
  app.Init();
  Vexa::WidgetManager& wm = *app.GetWidgetManager();
  Vexa::Dialog* options = app.OpenDialog(2, true, "Options", "", "", 0);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(wm.GetModalBase(), options);
  Vexa::Dialog* confirm = app.OpenDialog(7, true, "Sure?", "", "", 1);
  EXPECT_EQ(wm.GetModalBase(), confirm);
  EXPECT_EQ(app.GetDialogCount(), 2);
  EXPECT_EQ(app.modalStarts, 2);

  EXPECT_TRUE(app.CloseDialog(7));
  EXPECT_FALSE(app.CloseDialog(7));
  EXPECT_EQ(app.modalEnds, 1);
  EXPECT_EQ(wm.GetModalBase(), options) << "the dialog below is modal again";
  EXPECT_FALSE(wm.HasWidget(confirm));

  Vexa::Dialog* again = app.OpenDialog(2, false, "Options", "", "", 0);
  EXPECT_NE(again, options);
  EXPECT_EQ(app.GetDialog(2), again) << "one dialog per id: the old one was closed first";
  EXPECT_EQ(app.modalEnds, 2);
  EXPECT_EQ(wm.GetModalBase(), nullptr);
  app.RunFramePass(false);  // the closed dialogs are deleted at the end of the pass

  again->ButtonClicked(2002);
  again->ButtonClicked(9);
  EXPECT_EQ(app.clicked, std::vector<int>{2002}) << "only the dialog's own button ids reach the application";
}

TEST(OpenURL, PendingLaunchesAndTheBrowserWatch) {
  TempDir dir;
  TestApp app(dir.path());
  app.Init();
  app.LoopRunning() = true;
  EXPECT_TRUE(app.OpenURL("https://example.org/a", false));
  EXPECT_TRUE(app.OpenURL("https://example.org/a", false));
  EXPECT_EQ(app.launcher->Opened().size(), 1u) << "a pending launch is not repeated";
  EXPECT_TRUE(app.OpenURL("https://example.org/b", false));
  EXPECT_EQ(app.launcher->Opened().size(), 2u);

  // No browser took the focus: after 8 s since the launch and 5 s of a smooth timer it failed.
  Vexa::InputRecord timer;
  timer.kind = Vexa::InputKind::Timer;
  for (int t = 0; t < 790; ++t) {
    app.clock.Advance(10);
    app.QueueInput(timer);
    app.DrainInputQueue();
  }
  EXPECT_TRUE(app.OpeningURL());
  for (int t = 0; t < 20; ++t) {
    app.clock.Advance(10);
    app.QueueInput(timer);
    app.DrainInputQueue();
  }
  EXPECT_FALSE(app.OpeningURL());

  // An opener that ended with an error ends the watch at the next timer message.
  app.launcher->SetOpenerState(platform::OpenerState::Failed);
  EXPECT_TRUE(app.OpenURL("https://example.org/c", false));
  app.QueueInput(timer);
  app.DrainInputQueue();
  EXPECT_FALSE(app.OpeningURL());
  app.launcher->SetOpenerState(platform::OpenerState::Running);

  EXPECT_FALSE(app.OpenURL("file:///etc/passwd", false)) << "the launcher refuses it";
  EXPECT_FALSE(app.OpeningURL());

  EXPECT_TRUE(app.OpenURL("https://example.org/buy", true));
  Vexa::InputRecord deactivate;
  deactivate.kind = Vexa::InputKind::ActivateApp;
  app.Active() = false;
  app.QueueInput(deactivate);
  app.DrainInputQueue();
  EXPECT_TRUE(app.QuittingToBrowser());
  EXPECT_TRUE(app.IsShutDown());
}

TEST(ImageHelpers, HueSaturationLightness) {
  struct Case {
    int h, s, l;
    Vexa::Color rgb;
  } cases[] = {{0, 0, 128, {128, 128, 128}}, {0, 255, 128, {255, 1, 1}}, {85, 255, 128, {0, 255, 1}},
               {0, 0, 0, {0, 0, 0}}, {255, 255, 255, {255, 255, 255}}};
  for (const auto& c : cases)
    EXPECT_EQ(Vexa::Color(Vexa::HSLToRGB(c.h, c.s, c.l)), c.rgb) << c.h << "," << c.s << "," << c.l;
}

TEST(ImageHelpers, BlendAndTint) {
  Vexa::MemoryImage a, b;
  a.Create(2, 1);
  b.Create(2, 1);
  a.GetPixelBuffer()[0] = 0xFF0000FF;
  a.GetPixelBuffer()[1] = 0x80808080;
  b.GetPixelBuffer()[0] = 0xFFFF0000;
  b.GetPixelBuffer()[1] = 0x00000000;
  std::unique_ptr<Vexa::MemoryImage> half(Vexa::BlendMemoryImages(a, {0, 0, 2, 1}, b, {0, 0, 2, 1}, 0.5, nullptr));
  EXPECT_EQ(half->GetPixelBuffer()[0], 0xFF7F007Fu);
  EXPECT_EQ(half->GetPixelBuffer()[1], 0x40404040u);

  // Every byte on its own, saturated ones among them, at the ends of the weights; outside the
  // first picture its pixels count as 0.
  Vexa::MemoryImage c, d;
  c.Create(3, 2);
  d.Create(3, 2);
  const uint32_t cs[] = {0xFFFFFFFF, 0x01FF7F00, 0x80FE0102, 0xFFFFFFFF, 0x12345678, 0x00FF00FF};
  const uint32_t ds[] = {0xFFFFFFFF, 0xFF00FF01, 0x7F7F7F7F, 0x00000000, 0x9ABCDEF0, 0xFF00FF00};
  std::copy(std::begin(cs), std::end(cs), c.GetPixelBuffer());
  std::copy(std::begin(ds), std::end(ds), d.GetPixelBuffer());
  for (double fraction : {0.0, 0.3, 0.5, 1.0}) {
    std::unique_ptr<Vexa::MemoryImage> mix(Vexa::BlendMemoryImages(c, {1, 0, 3, 2}, d, {0, 0, 3, 2}, fraction, nullptr));
    const uint32_t wb = static_cast<uint32_t>(fraction * 256), wa = 256 - wb;
    for (int i = 0; i < 6; ++i) {
      const int x = i % 3, y = i / 3;
      const uint32_t pa = x + 1 < 3 ? cs[y * 3 + x + 1] : 0, pb = ds[i];
      uint32_t expected = 0;
      for (int shift = 0; shift < 32; shift += 8)
        expected |= ((((pa >> shift) & 0xFF) * wa + ((pb >> shift) & 0xFF) * wb) >> 8) << shift;
      EXPECT_EQ(mix->GetPixelBuffer()[i], expected) << "fraction " << fraction << ", pixel " << i;
    }
  }

  std::unique_ptr<Vexa::MemoryImage> tinted(Vexa::TintMemoryImage(a, Vexa::Color(128, 255, 0, 255), nullptr));
  EXPECT_EQ(tinted->GetPixelBuffer()[0], 0xFE00007Fu) << "channel x component >> 8";
  std::unique_ptr<Vexa::MemoryImage> bright(Vexa::TintMemoryImage(a, Vexa::Color(510, 255, 255, 255), nullptr));
  EXPECT_EQ(bright->GetPixelBuffer()[1] & 0xFF, 0xFFu) << "over 255: / 255, limited to 255";
}

}  // namespace
