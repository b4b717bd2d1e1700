#pragma once
// The whole game in the test's process: SDL's dummy video and audio drivers, the generated data
// of the build, a fake clock that the test advances, and every file the game writes (settings,
// saved game, high scores) in a temporary folder. Input goes in as the window side queues it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/input_record.h"
#include "framework/controls/button_widget.h"
#include "framework/controls/dialog_button.h"
#include "framework/controls/hyperlink_widget.h"
#include "framework/dialogs/dialog.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/dd_interface.h"
#include "matchthree/game/board.h"
#include "matchthree/game/title_screen.h"
#include "matchthree/game/winqor_app.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "temp_folder.h"
#include "tools/winqor_assets/canvas.h"

namespace winqor::testing {

// A temporary folder that holds the data and settings folders; the environment points there
// while it lives, and the working folder comes back afterwards.
class GameEnvironment {
 public:
  // With `ownProgramFolder` the game reads a copy of the generated data that the test may damage.
  explicit GameEnvironment(bool ownProgramFolder = false) {
    dataFolder_ = root_ / "data";
    std::filesystem::create_directories(dataFolder_);
    programFolder_ = WINQOR_DATA_DIR;
    if (ownProgramFolder) {
      programFolder_ = root_ / "program";
      std::filesystem::copy(WINQOR_DATA_DIR, programFolder_, std::filesystem::copy_options::recursive);
    }
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) cwd_ = cwd;
    setenv("GAMES_PROGRAM_DIR", programFolder_.c_str(), 1);
    setenv("GAMES_DATA_DIR", dataFolder_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  ~GameEnvironment() {
    if (!cwd_.empty() && chdir(cwd_.c_str()) != 0) {
    }
    unsetenv("GAMES_PROGRAM_DIR");
    unsetenv("GAMES_DATA_DIR");
    unsetenv("XDG_CONFIG_HOME");
  }
  const std::string& DataFolder() const { return dataFolder_; }
  const std::string& ProgramFolder() const { return programFolder_; }

 private:
  TempFolder root_;  // removed with everything in it after the rest
  std::string dataFolder_, programFolder_, cwd_;
};

// A screen picture: 640 x 480 pixels, red in the low byte.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline bool WriteFramePng(const Frame& frame, const std::string& path) {
  winqor_assets::Canvas canvas(frame.width, frame.height);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t p = frame.At(x, y);
      canvas.At(x, y) = {(p & 0xFF) / 255.f, ((p >> 8) & 0xFF) / 255.f, ((p >> 16) & 0xFF) / 255.f, 1};
    }
  }
  return winqor_assets::WritePng(path, canvas);
}

// The clock outlives the application, whose destructor still reads it (a saved game's play time).
struct FakeClockHolder {
  platform::FakeClock clock{10000};
};

class TestGame : private FakeClockHolder, public WinQorApp {
 public:
  explicit TestGame(const std::string& dataFolder) {
    SetClock(&clock);
    SetLauncher(std::make_unique<platform::RecordingLauncher>());
    SetDataFolder(dataFolder);
  }

  // One frame pass after `updates` fixed steps' worth of time (at most 9 updates run per pass).
  void Pass(int updates = 1) {
    DrainInputQueue();
    clock.Advance(static_cast<uint32_t>(10 * updates));
    RunFramePass(false);
  }
  // Runs passes of up to nine updates until `done` holds or `limit` updates have run.
  template <class Done>
  bool RunUntil(Done done, int limit) {
    for (int ran = 0; ran < limit; ran += 9) {
      if (done()) return true;
      Pass(9);
    }
    return done();
  }
  // Loads in the background as the run loop does and waits (in real time) for the play link. No pass
  // runs until the loading thread is done, so that the game's updates never depend on how long it took
  // (the board is made while it loads, and its update count decides when the beginner hint opens).
  bool LoadAndWaitForTitle() {
    LaunchLoader();
    for (int i = 0; i < 4000 && !IsLoaded(); ++i) usleep(2000);
    for (int i = 0; i < 4000 && !(GetTitleScreen() && GetTitleScreen()->PlayShown()); ++i) Pass(4);
    return GetTitleScreen() && GetTitleScreen()->PlayShown();
  }

  void Input(Vexa::InputKind kind, int x, int y, uint32_t wParam = 0) {
    Vexa::InputRecord r;
    r.kind = kind;
    r.x = x, r.y = y, r.wParam = wParam;
    QueueInput(r);
  }
  // A window-timer message as the running loop queues it (the browser watch runs on these).
  void TimerMessage() {
    loopRunning_ = true;
    Input(Vexa::InputKind::Timer, 0, 0);
  }
  void Click(int x, int y) {
    Input(Vexa::InputKind::MouseMove, x, y);
    Input(Vexa::InputKind::LButtonDown, x, y);
    Input(Vexa::InputKind::LButtonUp, x, y);
    Pass();
  }
  void ClickWidget(const Vexa::Widget* w) {
    ASSERT_NE(w, nullptr);
    Click(w->X() + w->Width() / 2, w->Y() + w->Height() / 2);
  }
  void ClickGem(int col, int row) { Click(GetColumnX(col) + 24, GetRowY(row) + 24); }

  Frame Screen() {
    Frame f;
    Vexa::DDImage* screen = GetDDInterface()->GetScreenImage();
    f.width = screen->GetWidth();
    f.height = screen->GetHeight();
    const uint32_t* bits = screen->GetPixelBuffer();
    f.pixels.assign(bits, bits + screen->PixelCount());
    return f;
  }

  // The loading counters as the loading thread leaves them.
  void SetLoading(int done, int total, bool loaded) {
    loadingStarted_ = true;
    loadingTotal_ = total;
    loadingDone_ = done;
    loaded_ = loaded;
  }

  using FakeClockHolder::clock;
};

// Starts the game and clicks "CLICK HERE TO PLAY!".
inline void StartAndPlay(TestGame& game) {
  game.Init();
  ASSERT_NE(game.GetTitleScreen(), nullptr);
  ASSERT_TRUE(game.LoadAndWaitForTitle());
  game.ClickWidget(game.GetTitleScreen()->PlayLink());
  ASSERT_EQ(game.GetTitleScreen(), nullptr);
  ASSERT_NE(game.GetBoard(), nullptr);
}

// Waits until the board rests and takes input.
inline bool Settle(TestGame& game) {
  return game.RunUntil([&] { return game.GetBoard() && game.GetBoard()->Logic().state == STATE_IDLE; }, 3000);
}

// Lets the board run past the start of play (its 150th update), where the beginner hint may open over
// the top rows, and closes the hint, so that clicks reach the board whatever its update count was.
inline void PassTheBeginnerHint(TestGame& game) {
  ASSERT_TRUE(game.RunUntil([&] { return game.GetBoard() && game.GetBoard()->UpdateCount() > 150; }, 400));
  game.CloseDialog(dialog::kBeginnerHint);
}

// One swap that scores, by two clicks: the gem that moves, then the cell it moves to.
inline void PlayOneSwap(TestGame& game) {
  PassTheBeginnerHint(game);
  ASSERT_TRUE(Settle(game));
  BoardLogic& b = game.GetBoard()->Logic();
  Move m;
  ASSERT_TRUE(b.FindMove(&m, 0, true, true));
  const int before = b.score;
  game.ClickGem(m.fromCol, m.fromRow);
  ASSERT_EQ(b.selected, b.At(m.fromCol, m.fromRow));
  game.ClickGem(m.col, m.row);
  EXPECT_TRUE(b.state == STATE_SWAPPING || b.state == STATE_CLEARING);
  ASSERT_TRUE(Settle(game));
  EXPECT_GT(b.score, before);
  EXPECT_FALSE(b.noMoveYet);
}

inline void ClickDialogButton(TestGame& game, int dialogId, bool first) {
  Vexa::Dialog* d = game.GetDialog(dialogId);
  ASSERT_NE(d, nullptr) << dialogId;
  game.ClickWidget(first ? static_cast<Vexa::Widget*>(d->GetFirstButton()) : d->GetSecondButton());
  game.Pass();
}

}  // namespace winqor::testing
