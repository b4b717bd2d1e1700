#pragma once
// An application for tests: no SDL window (a fake display), no sound device, a fake clock, and
// every file it writes in a temporary folder.
#include <filesystem>
#include <string>

#include "framework/app/vexa_app.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/launcher.h"
#include "temp_folder.h"

using TempDir = TempFolder;

class TestApp : public Vexa::VexaApp {
 public:
  explicit TestApp(const std::string& folder, const std::string& registryPath = "") {
    SetClock(&clock);
    auto display = std::make_unique<platform::FakeDisplay>();
    fakeDisplay = display.get();
    SetDisplay(std::move(display));
    SetAudioDevice(platform::MakeNullAudioDevice());
    auto launcher = std::make_unique<platform::RecordingLauncher>(std::vector<std::string>{folder});
    this->launcher = launcher.get();
    SetLauncher(std::move(launcher));
    SetDataFolder(folder);
    registryPath_ = registryPath;
  }

  // Direct access to what the frame-pass tests set up.
  uint32_t& LastUpdateTime() { return lastUpdateTime_; }
  uint32_t& LastPresentTick() { return lastPresentTick_; }
  bool& Windowed() { return windowed_; }
  std::atomic<bool>& Active() { return active_; }
  std::atomic<bool>& ShutdownRequested() { return shutdownRequested_; }
  bool QuittingToBrowser() const { return quittingToBrowser_; }
  bool OpeningURL() const { return openingURL_; }
  bool& LoopRunning() { return loopRunning_; }
  bool LastRunEndedCleanly() const { return lastRunEndedCleanly_; }
  uint32_t& LastUpdateCheckTime() { return lastUpdateCheckTime_; }
  void SetDefaultSupportAddress(const std::string& address) { supportAddress_ = address; }

  platform::FakeClock clock{100000};
  platform::FakeDisplay* fakeDisplay = nullptr;
  platform::RecordingLauncher* launcher = nullptr;
};
