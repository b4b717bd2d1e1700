// The match-three game's whole board frame (background, 64 alpha-blended gems, effects, text and
// the buttons) drawn in software at 640 x 480 by the game itself, the same composition through
// pixman, and the loading of every asset. Run: ./dev bench matchthree_frame
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/dd_image.h"
#include "framework/graphics/dd_interface.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/game/board.h"
#include "matchthree/game/title_screen.h"
#include "matchthree/game/winqor_app.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/launcher.h"

namespace {

// The game without a window or a sound device, its files in a temporary folder.
// The clock outlives the application, whose destructor still reads it (a saved game's play time).
struct FakeClockHolder {
  platform::FakeClock clock{10000};
};

class BenchGame : private FakeClockHolder, public winqor::WinQorApp {
 public:
  BenchGame() {
    SetClock(&clock);
    SetDisplay(std::make_unique<platform::FakeDisplay>());
    SetAudioDevice(platform::MakeNullAudioDevice());
    SetLauncher(std::make_unique<platform::RecordingLauncher>());
    SetDataFolder(Folder());
  }
  static std::string Folder() {
    static std::string folder = [] {
      char pattern[] = "/tmp/winqor-bench-XXXXXX";
      return std::string(mkdtemp(pattern));
    }();
    return folder;
  }
  // Init and every asset, on this thread.
  void Load() {
    Init();
    LoadAssets();
    loaded_ = true;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(10);
      AdvanceOneStep();
    }
  }
  using FakeClockHolder::clock;
};

void SetUpEnvironment() {
  setenv("GAMES_PROGRAM_DIR", WINQOR_DATA_DIR, 1);
  setenv("XDG_CONFIG_HOME", (BenchGame::Folder() + "/config").c_str(), 1);
}

// A game on its main screen with a board at rest. Effects 1 adds a hovered gem, a selection, a hint's
// sparkles and rising points; effects 2 also a banner, whose wave picture is new in every frame.
std::unique_ptr<BenchGame> GameOnBoard(int effects) {
  SetUpEnvironment();
  auto game = std::make_unique<BenchGame>();
  game->SeedRandom(3);
  game->Load();
  game->ShowMainScreen();
  game->Steps(400);
  if (effects > 0) {
    winqor::BoardLogic& b = game->GetBoard()->Logic();
    b.MouseMove(winqor::GetColumnX(3) + 20, winqor::GetRowY(3) + 20);
    b.MouseDown(winqor::GetColumnX(5) + 20, winqor::GetRowY(6) + 20, 1);
    b.ShowHint();
    b.floatingTexts.push_back({300, 200, 110, -1, 120});
    b.floatingTexts.push_back({420, 260, 10, 3, 60});
    if (effects > 1) b.ShowBigText("EXCELLENT!", 400);
    game->Steps(20);
  }
  return game;
}

void BM_BoardFrame(benchmark::State& state) {
  auto game = GameOnBoard(static_cast<int>(state.range(0)));
  Vexa::WidgetManager* wm = game->GetWidgetManager();
  for (auto _ : state) {
    wm->DirtyEverything();
    benchmark::DoNotOptimize(wm->PaintDirtyWidgets());
    benchmark::ClobberMemory();
  }
}

// The same composition through pixman: the background copied and the 64 gems of the real gem
// sheet laid over it.
void BM_BoardFramePixman(benchmark::State& state) {
  auto game = GameOnBoard(0);
  auto toPixman = [](const uint32_t* bits, size_t n) {
    std::vector<uint32_t> out(n);
    for (size_t i = 0; i < n; ++i) {
      const uint32_t v = bits[i], a = v >> 24;
      out[i] = a << 24 | ((v & 0xFF) * a / 255) << 16 | (((v >> 8) & 0xFF) * a / 255) << 8 | ((v >> 16) & 0xFF) * a / 255;
    }
    return out;
  };
  Vexa::DDImage* background = game->GetBoard()->Background();
  Vexa::DDImage* sheet = game->GetPicture(winqor::pic::kGemSheet);
  std::vector<uint32_t> bg = toPixman(background->GetPixelBuffer(), background->PixelCount());
  std::vector<uint32_t> gems = toPixman(sheet->GetPixelBuffer(), sheet->PixelCount());
  pixman_image_t* bgImage = pixman_image_create_bits(PIXMAN_x8r8g8b8, 640, 480, bg.data(), 640 * 4);
  pixman_image_t* gemImage =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, sheet->GetWidth(), sheet->GetHeight(), gems.data(), sheet->GetWidth() * 4);
  std::vector<uint32_t> frame(640 * 480);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, 640, 480, frame.data(), 640 * 4);
  const winqor::BoardLogic& b = game->GetBoard()->Logic();
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, bgImage, nullptr, dst, 0, 0, 0, 0, 0, 0, 640, 480);
    for (const auto& row : b.grid) {
      for (const auto& gem : row) {
        if (!gem) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, gemImage, nullptr, dst, 2, 104 * gem->color, 0, 0,
                                 static_cast<int>(gem->x), static_cast<int>(gem->y), 49, 49);
      }
    }
    benchmark::ClobberMemory();
  }
  for (pixman_image_t* image : {bgImage, gemImage, dst}) pixman_image_unref(image);
}

void BM_LoadAllAssets(benchmark::State& state) {
  SetUpEnvironment();
  for (auto _ : state) {
    BenchGame game;
    game.Load();
    benchmark::DoNotOptimize(game.GetPicture(winqor::pic::kGemSheet));
  }
}

}  // namespace

BENCHMARK(BM_BoardFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFramePixman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAllAssets)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
