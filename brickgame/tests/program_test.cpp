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
#include "engine/core/game_data.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "temp_folder.h"

namespace glendrix {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program folder laid out as the build lays out the game's (its archive, its music and, when
// asked, the level sets), and data and settings folders of its own.
struct ProgramFolders {
  TempFolder dir;
  explicit ProgramFolders(bool withArchive = true, bool withLevelSets = false) {
    fs::create_directories(dir / "program/Resource");
    const std::string built = GLENDRIX_RESOURCE_DIR;
    if (withArchive) {
      fs::copy_file(built + "/Glendrix.gpr", dir / "program/Resource/Glendrix.gpr");
      fs::copy(built + "/MIDI", dir / "program/Resource/MIDI", fs::copy_options::recursive);
    }
    if (withLevelSets) {
      for (const char* name : {"Classic.lv", "Classic.gpr", "Training.lv", "Training.gpr"})
        fs::copy_file(built + "/" + name, fs::path(dir / "program/Resource") / name);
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

void PushMouse(uint32_t type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// A player's way from the logo through the main menu's "New game" into the first level of the
// real "Classic" set, with keys and the mouse pushed as SDL events: any key ends the logo, Enter
// opens "New game", a click on the name field and letters type a name, Enter ends the name (and
// does not start the game), Enter starts it, Enter answers the level's opening message, Space
// launches the ball, and Left keeps the paddle away from it until a life is lost.
TEST(GlendrixProgram, APlayerStartsANewGameFromTheMenuAndLosesALife) {
  ProgramFolders folders(true, true);
  enum Phase { kLogo, kMenu, kNewGame, kName, kEndName, kStart, kOpening, kLaunch, kPlay, kDone };
  Phase phase = kLogo;
  std::vector<std::string> seen;
  std::vector<std::pair<Clock::time_point, SDL_Event>> later;  // events pushed after a while
  auto at = [&](int ms, SDL_Event e) { later.push_back({Clock::now() + std::chrono::milliseconds(ms), e}); };
  auto key = [&](SDL_Keycode k, int downAfter = 0, int upAfter = 120) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.state = SDL_PRESSED;
    at(downAfter, e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    at(downAfter + upAfter, e);
  };
  int livesAtStart = -1, livesNow = -1;
  std::string playerName, levelSet;
  Clock::time_point start = Clock::now(), phaseStart = start;
  auto next = [&](Phase p) {
    phase = p;
    phaseStart = Clock::now();
  };
  ProgramOptions options;
  options.onLoopPass = [&](TDlg_Glendrix& form) {
    const auto now = Clock::now();
    for (auto it = later.begin(); it != later.end();) {
      if (it->first <= now) {
        SDL_PushEvent(&it->second);
        it = later.erase(it);
      } else {
        ++it;
      }
    }
    if (now - start > std::chrono::seconds(90)) {
      form.Close();
      return;
    }
    gp::TGPKernel* kernel = form.Kernel();
    if (kernel == nullptr || !later.empty() || now - phaseStart < std::chrono::milliseconds(300)) return;
    const std::string active = kernel->ActiveForm() != nullptr ? kernel->ActiveForm()->Name() : std::string();
    if (seen.empty() || seen.back() != active) seen.push_back(active);
    auto lives = [&] { return gp::VariantToInt(gp::TryGetValue(kernel->Variables().refs.fd_Life)); };
    switch (phase) {
      case kLogo:
        if (active == "Logo") key(SDLK_SPACE), next(kMenu);
        break;
      case kMenu:
        if (active == "MainPanel") key(SDLK_RETURN), next(kNewGame);
        break;
      case kNewGame:
        if (active == "NewGames") {
          // The name field stands at (64, 160), 232 x 30.
          PushMouse(SDL_MOUSEMOTION, 180, 175);
          SDL_Event e{};
          e.type = SDL_MOUSEBUTTONDOWN;
          e.button.button = SDL_BUTTON_LEFT;
          e.button.x = 180;
          e.button.y = 175;
          at(100, e);
          e.type = SDL_MOUSEBUTTONUP;
          at(250, e);
          next(kName);
        }
        break;
      case kName:
        for (int i = 0; i < 20; ++i) key(SDLK_BACKSPACE, i * 60, 30);
        key(SDLK_z, 1300, 30);
        key(SDLK_o, 1400, 30);
        key(SDLK_e, 1500, 30);
        key(SDLK_RETURN, 1700);  // ends the name only
        next(kEndName);
        break;
      case kEndName:
        if (active == "NewGames") key(SDLK_RETURN), next(kStart);
        else next(kDone);
        break;
      case kStart:
        if (active == "MessageBox") {
          playerName = form.PlayerName();
          levelSet = form.Game()->Session().levelSetPath;
          livesAtStart = lives();
          key(SDLK_RETURN);
          next(kOpening);
        }
        break;
      case kOpening:
        if (kernel->State() == gp::kStatePlay) key(SDLK_SPACE), next(kLaunch);
        break;
      case kLaunch: {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_LEFT;
        SDL_PushEvent(&e);
        next(kPlay);
        break;
      }
      case kPlay:
        livesNow = lives();
        if (livesNow < livesAtStart) {
          PushKey(SDL_KEYUP, SDLK_LEFT);
          next(kDone);
        }
        break;
      case kDone:
        form.Close();
        break;
    }
  };
  EXPECT_EQ(RunGlendrix(options), 0);
  EXPECT_EQ(phase, kDone) << "panels seen: " << ::testing::PrintToString(seen);
  EXPECT_EQ(playerName, "ZOE");
  EXPECT_EQ(fs::path(levelSet).filename(), "Classic.lv");
  EXPECT_GT(livesAtStart, 0);
  EXPECT_EQ(livesNow, livesAtStart - 1);
  EXPECT_FALSE(fs::exists(folders.dir / "data/Exception.Log"))
      << platform::ReadWholeFile(folders.dir / "data/Exception.Log").value_or("");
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
