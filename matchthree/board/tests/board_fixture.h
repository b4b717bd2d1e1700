#pragma once
// A recording host and a board on scripted random numbers and a fake clock, for the rule tests.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "matchthree/board/board_logic.h"
#include "platform/clock.h"

namespace winqor::testing {

struct SoundEvent {
  int id;
  int pan;
  bool operator==(const SoundEvent&) const = default;
};

class FakeLoop final : public LoopingSound {
 public:
  FakeLoop(int id, std::vector<std::string>* log) : id_(id), log_(log) {}
  ~FakeLoop() override { log_->push_back("release " + std::to_string(id_)); }
  void PlayLooping() override { log_->push_back("loop " + std::to_string(id_)); }
  void SetVolume(double volume) override { lastVolume = volume; }
  double lastVolume = -1;

 private:
  int id_;
  std::vector<std::string>* log_;
};

class FakeHost final : public BoardHost {
 public:
  void AdvanceUpdateCount() override { ++updates; }
  int UpdateCount() const override { return updates; }
  void MarkDirty() override { ++dirty; }
  void MarkBeginnerArrowDirty() override { ++dirty; }
  void MarkHintPulseDirty() override { ++dirty; }
  void PlaySound(int id, int pan) override { sounds.push_back({id, pan}); }
  std::unique_ptr<LoopingSound> NewSoundInstance(int id) override {
    if (!soundDevice) return nullptr;
    auto loop = std::make_unique<FakeLoop>(id, &log);
    lastLoop = loop.get();
    return loop;
  }
  void BannerStarted(const std::string& text) override { banners.push_back(text); }
  void BuildNextBackground(int level) override { log.push_back("background " + std::to_string(level)); }
  void ShowNextBackground() override { log.push_back("show background"); }
  void CopyNextBackgroundStrip(int y, int height) override { strips.push_back({y, height}); }
  int DigitFontAscent() const override { return 20; }
  void OpenBeginnerHint() override { log.push_back("open hint"); }
  void CloseBeginnerHint() override { log.push_back("close hint"); }
  bool BeginnerHintWanted() const override { return hintWanted; }
  void ClearBeginnerHintWish() override { hintWanted = false; }
  int GamesPlayed() const override { return gamesPlayed; }
  void CountGamePlayed() override { ++gamesPlayed; }
  void StartNewBoard() override { log.push_back("new board"); }
  void ShowGameOver() override { log.push_back("game over screen"); }

  std::vector<int> SoundIds() const {
    std::vector<int> ids;
    for (const auto& s : sounds) ids.push_back(s.id);
    return ids;
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : log) {
      if (l == line) return true;
    }
    return false;
  }

  int updates = 0;
  int dirty = 0;
  bool soundDevice = true;
  bool hintWanted = false;
  int gamesPlayed = 10;
  FakeLoop* lastLoop = nullptr;
  std::vector<SoundEvent> sounds;
  std::vector<std::string> banners;
  std::vector<std::string> log;
  std::vector<std::pair<int, int>> strips;
};

// Values in the ranges the shipped difficulty file uses.
inline DifficultyValues TestDifficulty() {
  DifficultyValues d;
  d.normalPointsBase = 1000;
  d.normalPointsPerLevel = 250;
  d.normalMultiplierBase = 1;
  d.normalMultiplierPerLevel = 0.5;
  d.timedPointsBase = 800;
  d.timedPointsPerLevel = 100;
  d.timedMultiplierBase = 1;
  d.timedMultiplierPerLevel = 0.5;
  d.drainRateBase = 200;
  d.drainRatePerLevel = 20;
  d.drainAccelBase = 2;
  d.drainAccelPerLevel = 0.5;
  return d;
}

using Rows = std::array<const char*, kGridSize>;

class BoardTest : public ::testing::Test {
 protected:
  BoardLogic& Make(bool timed = false, uint32_t seed = 1) {
    random = std::make_unique<ScriptedRandom>(seed);
    board = std::make_unique<BoardLogic>(host, *random, clock, difficulty, timed);
    host.sounds.clear();
    host.banners.clear();
    host.log.clear();
    return *board;
  }

  // Lays gems at rest on their cells: a digit is a colour, '.' an empty cell. The board is idle.
  void Layout(const Rows& rows) {
    board->selected = board->swapA = board->swapB = nullptr;
    for (int r = 0; r < kGridSize; ++r) {
      for (int c = 0; c < kGridSize; ++c) {
        const char ch = rows[r][c];
        auto& cell = board->grid[r][c];
        if (ch == '.') {
          cell.reset();
          continue;
        }
        cell = std::make_unique<Gem>();
        cell->color = ch - '0';
        cell->col = c;
        cell->row = r;
        cell->x = GetColumnX(c);
        cell->y = GetRowY(r);
      }
    }
    board->state = STATE_IDLE;
  }

  // Updates until `done` holds; fails after `limit` updates.
  int RunUntil(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      board->Update();
    }
    ADD_FAILURE() << "condition not reached in " << limit << " updates";
    return limit;
  }
  void RunFor(int n) {
    for (int i = 0; i < n; ++i) board->Update();
  }
  // Moves the update counter past the start of play, so its cue does not mix into a test.
  void SkipStartOfPlay() {
    if (host.updates < 150) host.updates = 150;
  }

  FakeHost host;
  std::unique_ptr<ScriptedRandom> random;
  platform::FakeClock clock{5000};
  DifficultyValues difficulty = TestDifficulty();
  std::unique_ptr<BoardLogic> board;
};

// A full board without runs on which no swap makes one.
inline constexpr Rows kNoMoveRows = {
    "01230123", "45604560", "12341234", "56015601",
    "01230123", "45604560", "12341234", "56015601"};

// The same board with row 0 "00230123" and a 0 below the 2: swapping those two makes 000 in row 0.
inline constexpr Rows kSwapRows = {"00230123", "45004560", "12341234", "56015601",
                                   "01230123", "45604560", "12341234", "56015601"};

}  // namespace winqor::testing
