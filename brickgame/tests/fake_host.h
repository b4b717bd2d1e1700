#pragma once
// A host for the main form on fakes: a fake display, the null audio device, a fake clock, a
// recording launcher, settings and data in a temporary folder, and a log of what the form asked.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "brickgame/app/glendrix_host.h"
#include "engine/draw/dx_form.h"
#include "engine/music/fake_synthesiser.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/launcher.h"
#include "temp_folder.h"

namespace glendrix::testing {

class FakeHost : public IGlendrixHost {
 public:
  FakeHost() : form(display, 800, 600), audio(platform::MakeNullAudioDevice()), launcher({folder.path()}) {
    system.languageCode = "409";
    system.physicalTotal = 4ull << 30;
    system.processorType = 586;
    system.processorCount = 4;
    system.speed = 2400;
  }

  bool CheckSingleInstance() override {
    calls.push_back("guard");
    return first;
  }
  std::string ProgramFolder() override { return folder.path() + "/program/"; }
  // Copies these files or folders of the built game's resource folder into the program folder's.
  void CopyBuiltResources(std::initializer_list<const char*> names) {
    std::filesystem::create_directories(ProgramFolder() + "Resource");
    for (const char* name : names)
      std::filesystem::copy(std::string(GLENDRIX_RESOURCE_DIR) + "/" + name, ProgramFolder() + "Resource/" + name,
                            std::filesystem::copy_options::recursive);
  }
  std::string DataFolder() override {
    std::filesystem::create_directories(folder.path() + "/data");
    return folder.path() + "/data";
  }
  std::string ConfigRoot() override { return folder.path() + "/config"; }
  std::string Today() override { return "2026-12-24"; }
  gp::T_DXForm& Form() override {
    calls.push_back("display");
    return form;
  }
  SystemInfoRecord ReadSystemInfo(int parts) override {
    calls.push_back("system " + std::to_string(parts));
    return system;
  }
  void ShowMessage(const std::string& caption, const std::string& text) override {
    calls.push_back("message " + caption + ": " + text);
    messages.push_back(text);
    if (onMessage) onMessage();
  }
  platform::Clock& Clock() override { return clock; }
  platform::AudioDevice& Audio() override { return *audio; }
  gp::TSynthesiserFactory Synthesiser() override {
    return [](int) { return std::make_unique<gp::TFakeSynthesiser>(); };
  }
  platform::Launcher& Launcher() override { return launcher; }
  bool StartTimerThread() override { return false; }
  void MinimizeWindow() override { calls.push_back("minimise"); }
  void RestoreWindow() override { calls.push_back("restore"); }
  void Terminate() override {
    calls.push_back("terminate");
    terminated = true;
  }
  void ShowGameCursor(bool shown) override { calls.push_back(shown ? "cursor shown" : "cursor hidden"); }
  void RunModal(TDlg_GPMessage& box) override {
    calls.push_back("modal " + box.title);
    box.result = modalResult;
  }

  TempFolder folder;
  platform::FakeDisplay display;
  gp::T_DXForm form;
  std::unique_ptr<platform::AudioDevice> audio;
  platform::FakeClock clock{5000};
  platform::RecordingLauncher launcher;
  SystemInfoRecord system;
  bool first = true;
  bool terminated = false;
  int modalResult = kResultOk;
  std::function<void()> onMessage;
  std::vector<std::string> calls;
  std::vector<std::string> messages;
};

}  // namespace glendrix::testing
