// The game on the timers it runs on in the program: the real schedule on a fake clock, served
// millisecond by millisecond.
#include "ratgame/game_timers.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"
#include "ratgame/tests/fake_host.h"
#include "ratgame/tests/scripted_random.h"

namespace quirapo {
namespace {

class GameTimersTest : public ::testing::Test {
 protected:
  // Phase 1 starts 1000 ms before a system tick: the one-second clock's first tick, and every
  // eleventh after it, falls on a system tick.
  static constexpr uint32_t kStart = 2000 * kSystemTickMs - 1000;

  GameTimersTest()
      : clock(kStart), schedule(clock), game(clock, random, host, RecordsFile(dir / "highrat.dat")),
        timers(schedule, game) {
    host.onTimersChanged = [this] { timers.Follow(); };
    game.Load();
  }

  uint32_t SinceStart() { return clock.NowMs() - kStart; }
  void RunUntil(uint32_t sinceStart) {
    while (SinceStart() < sinceStart) {
      clock.Advance(1);
      schedule.RunDue();
    }
  }

  // Serves the timers until the rat is idle again: the ticks it moved on and the time it ran.
  struct Run {
    int ticks = 0;
    uint32_t ms = 0;
  };
  Run RunOut(int index) {
    const Rat& rat = game.state().rats[index];
    Run run;
    uint32_t start = clock.NowMs();
    while (rat.state != 0 && run.ms < 10'000) {
      int left = rat.left;
      clock.Advance(1);
      schedule.RunDue();
      run.ms = clock.NowMs() - start;
      if (rat.left == left) continue;
      ++run.ticks;
      EXPECT_EQ(std::abs(rat.left - left), 3 * rat.speed) << "three steps a tick, at " << run.ms << " ms";
    }
    return run;
  }

  TempFolder dir;
  platform::FakeClock clock;
  ScriptedRandom random;  // no turns, no further runs unless a test asks for one
  FakeHost host;
  TimerSchedule schedule;
  Game game;
  GameTimers timers;
};

TEST_F(GameTimersTest, RunsStartedByTheOneSecondClockCrossTheStripsOnTheSystemTick) {
  // The phase starts with both rats running right from 615; both are out before the first second.
  RunUntil(999);
  ASSERT_EQ(game.state().rats[0].state, 0);
  ASSERT_EQ(game.state().rats[1].state, 0);
  ASSERT_EQ(game.state().enteredCount, 1);

  // Coin 2 and a 1 for rat 1: it runs right from -615 and enters at the right, 75 steps later.
  random.PushDraw(2, 2);
  random.PushDraw(3, 1);
  RunUntil(1000);
  ASSERT_EQ(game.state().rats[0].state, 1);
  ASSERT_EQ(game.state().rats[0].left, -615);
  Run rat1 = RunOut(0);
  EXPECT_EQ(rat1.ticks, 25);
  EXPECT_EQ(rat1.ms, 1375u);
  EXPECT_EQ(game.state().rats[0].left, -615 + 75 * 40);
  EXPECT_EQ(game.state().enteredCount, 2);

  // Coin 1 and a 2 for rat 2: it runs left from 1890 and enters at the left, 63 steps later.
  RunUntil(12'000 - 1);
  ASSERT_EQ(game.state().rats[1].state, 0);
  random.PushDraw(2, 1);
  random.PushDraw(3, 2);
  RunUntil(12'000);
  ASSERT_EQ(game.state().rats[1].state, 2);
  ASSERT_EQ(game.state().rats[1].left, 1890);
  Run rat2 = RunOut(1);
  EXPECT_EQ(rat2.ticks, 21);
  EXPECT_EQ(rat2.ms, 1155u);
  EXPECT_EQ(game.state().rats[1].left, 1890 - 63 * 40);
  EXPECT_EQ(game.state().enteredCount, 3);
}

TEST_F(GameTimersTest, OneSecondClockCountsFrom180ToZeroIn180Seconds) {
  while (SinceStart() < 180'000) {
    EXPECT_EQ(game.state().label1, std::to_string(180 - SinceStart() / 1000)) << SinceStart() << " ms";
    ASSERT_EQ(host.shopShown, 0) << SinceStart() << " ms";
    clock.Advance(1);
    schedule.RunDue();
  }
  EXPECT_EQ(game.state().label1, "0");
  EXPECT_EQ(host.shopShown, 1);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(timers.RatTimerActive(i));
  EXPECT_FALSE(timers.GeralActive());
}

TEST_F(GameTimersTest, PhaseTwoStartsOnTheNextSystemTickAndTheBonusCountsEvery100Ms) {
  // A late wake-up serves the one-second clock once: at 0 it opens the shop.
  clock.Advance(180'000);
  schedule.RunDue();
  ASSERT_EQ(host.shopShown, 1);
  game.LeaveShop();
  uint32_t left = clock.NowMs();
  while (game.state().background != Background::Inside && clock.NowMs() - left < 1000) {
    clock.Advance(1);
    schedule.RunDue();
  }
  ASSERT_EQ(game.state().background, Background::Inside);
  EXPECT_EQ(clock.NowMs() % kSystemTickMs, 0u);
  EXPECT_LE(clock.NowMs() - left, kSystemTickMs + Game::kTimerIntervalsMs[0]);

  // One rat entered; hitting it clears the phase, and the 180 seconds left are counted into the
  // money every 100 ms: 5 at a time down to 5 (35 ticks), then 1 at a time (5 ticks).
  game.mutableState().enteredCount = 1;
  game.ClickRat(0);
  ASSERT_TRUE(timers.BonusActive());
  const long money = game.state().money;
  auto counted = [](int ticks) { return ticks <= 35 ? 5 * ticks : 175 + (ticks - 35); };
  const uint32_t cleared = clock.NowMs();
  for (int tick = 1; tick <= 40; ++tick) {
    while (clock.NowMs() - cleared < tick * 100u) {
      ASSERT_EQ(game.state().money, money + counted(tick - 1)) << clock.NowMs() - cleared << " ms";
      clock.Advance(1);
      schedule.RunDue();
    }
    EXPECT_EQ(game.state().money, money + counted(tick)) << "tick " << tick;
  }
  EXPECT_EQ(game.state().label1, "0");
  EXPECT_TRUE(host.messages.empty());
  RunUntil(SinceStart() + 100);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Quirapo | Parabéns, você concluiu a fase do game Quirapo");
  EXPECT_EQ(game.state().phase, 1);
  EXPECT_FALSE(timers.BonusActive());
}

}  // namespace
}  // namespace quirapo
