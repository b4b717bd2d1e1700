// The glendrix program started headless under SDL's dummy drivers on the game's own archive.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "brickgame/app/main_form.h"
#include "engine/draw/draw_device.h"
#include "engine/draw/dx_form.h"
#include "brickgame/app/program.h"
#include "brickgame/input/key_config.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "temp_folder.h"

namespace glendrix {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program folder with the game's archive, and data and settings folders of its own.
struct ProgramFolders {
  TempFolder dir;
  explicit ProgramFolders(bool withArchive = true) {
    fs::create_directories(dir / "program/Resource");
    if (withArchive) {
      fs::copy_file(std::string(GLENDRIX_RESOURCE_DIR) + "/Glendrix.gpr", dir / "program/Resource/Glendrix.gpr");
    }
    setenv("GAMES_PROGRAM_DIR", (dir / "program").c_str(), 1);
    setenv("GAMES_DATA_DIR", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  }
  ~ProgramFolders() {
    unsetenv("GAMES_PROGRAM_DIR");
    unsetenv("GAMES_DATA_DIR");
    unsetenv("XDG_CONFIG_HOME");
  }
};

void PushKey(uint32_t type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The pixels the window shows (the renderer's output), as 0x00RRGGBB.
std::vector<uint32_t> WindowPixels(TDlg_Glendrix& form) {
  SDL_Window* window = form.Draw() && form.Draw()->Form() ? form.Draw()->Form()->Window() : nullptr;
  SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
  int w = 0, h = 0;
  if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return {};
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), w * 4) != 0) return {};
  return pixels;
}

TEST(GlendrixProgram, StartsToTheLogoAndShutsDownCleanlyOnF12) {
  ProgramFolders folders;
  bool logoShown = false, f12Down = false, timedOut = false;
  long lit = 0;
  std::vector<uint32_t> shown;
  Clock::time_point start = Clock::now(), pressed;
  ProgramOptions options;
  options.onLoopPass = [&](TDlg_Glendrix& form) {
    if (Clock::now() - start > std::chrono::seconds(20)) {
      timedOut = true;
      form.Close();
      return;
    }
    gp::TGPKernel* kernel = form.Kernel();
    if (kernel == nullptr) return;
    gp::TGPStructure* logo = kernel->FindChild("Logo");
    gp::TGPStructure* main = kernel->FindChild("MainPanel");
    if (!logoShown && ((logo && logo->Visible()) || (main && main->Visible()))) {
      logoShown = true;
      PushKey(SDL_KEYDOWN, SDLK_F12);
      f12Down = true;
      pressed = Clock::now();
    } else if (f12Down && Clock::now() - pressed > std::chrono::milliseconds(150)) {
      f12Down = false;
      // The logo's picture is on the back buffer by now.
      const gp::Picture frame = form.Draw()->BackSurface()->ToPicture();
      lit = std::count_if(frame.pixels.begin(), frame.pixels.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; });
      shown = WindowPixels(form);
      PushKey(SDL_KEYUP, SDLK_F12);
    }
  };
  EXPECT_EQ(RunGlendrix(options), 0);
  EXPECT_TRUE(logoShown);
  EXPECT_FALSE(timedOut);
  EXPECT_GT(lit, 800 * 600 / 4);
  // What reached the window is the whole picture, not a stretched corner of it.
  ASSERT_EQ(shown.size(), 800u * 600u);
  EXPECT_GT(std::set<uint32_t>(shown.begin(), shown.end()).size(), 16u);
  EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; }), 800 * 600 / 4);
  // A clean run leaves no exception log, and its settings were written back.
  EXPECT_FALSE(fs::exists(folders.dir / "data/Exception.Log"))
      << platform::ReadWholeFile(folders.dir / "data/Exception.Log").value_or("");
  EXPECT_TRUE(fs::exists(folders.dir / "config/Carvo Games/Glendrix.conf"));
  // The key configuration goes to its copy in the data folder, which the next start reads.
  const auto keys = platform::ReadWholeFile(folders.dir / "data/KeyConfig.dat");
  ASSERT_TRUE(keys);
  const auto config = glendrix::ParseKeyConfigFile(*keys);
  ASSERT_TRUE(config);
  EXPECT_FALSE(config->failed);
  EXPECT_EQ(config->keys, glendrix::DefaultKeyAssignList());
}

TEST(GlendrixProgram, TheQuitQuestionIsAnsweredInsideTheGameWindow) {
  ProgramFolders folders;
  bool asked = false;
  int answer = -1;
  Clock::time_point start = Clock::now();
  ProgramOptions options;
  options.onLoopPass = [&](TDlg_Glendrix& form) {
    if (Clock::now() - start > std::chrono::seconds(20)) {
      form.Close();
      return;
    }
    if (asked || form.Kernel() == nullptr || !form.Kernel()->Timer().Enabled()) return;
    asked = true;
    PushKey(SDL_KEYDOWN, SDLK_RETURN);  // answered by the box's own loop
    answer = form.RunMessageBox("Quit?", "Leave the game?", 10, 1, 10);
    if (answer == kResultOk) form.Close();
  };
  EXPECT_EQ(RunGlendrix(options), 0);
  EXPECT_TRUE(asked);
  EXPECT_EQ(answer, kResultOk);
}

pid_t Start() {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(GLENDRIX_PROGRAM, GLENDRIX_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The exit code of the process, or -1 when it has not ended within the time.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

TEST(GlendrixProgram, ASecondStartWakesTheFirstAndTheTerminateCommandEndsIt) {
  ProgramFolders folders;
  const pid_t first = Start();
  ASSERT_GT(first, 0);
  // The first copy is up once it has recorded its folder in the settings.
  const auto end = Clock::now() + std::chrono::seconds(20);
  while (!fs::exists(folders.dir / "config/Carvo Games/Glendrix.conf") && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const pid_t second = Start();
  EXPECT_EQ(WaitFor(second, std::chrono::seconds(10)), 0);
  // The first copy still runs, and ends cleanly on the terminate command.
  EXPECT_EQ(WaitFor(first, std::chrono::milliseconds(200)), -1);
  platform::SingleInstanceGuard probe(InstanceName());
  ASSERT_FALSE(probe.IsFirst());
  EXPECT_TRUE(probe.SendToFirst(kTerminateCommand));
  const int code = WaitFor(first, std::chrono::seconds(10));
  if (code == -1) kill(first, SIGKILL), waitpid(first, nullptr, 0);
  EXPECT_EQ(code, 0);
}

TEST(GlendrixProgram, WithoutItsArchiveItSaysSoAndEndsWithCode2) {
  ProgramFolders folders(false);
  const pid_t pid = Start();
  ASSERT_GT(pid, 0);
  const int code = WaitFor(pid, std::chrono::seconds(20));
  if (code == -1) kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(platform::ReadWholeFile(folders.dir / "data/Exception.Log").value_or(""),
            "Class EMainForm with message 'The game archive Glendrix.bif cannot be opened.'.\r\n");
}

}  // namespace
}  // namespace glendrix
