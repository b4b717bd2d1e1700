#include "ratgame/timer_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quirapo {
namespace {

class TimerScheduleTest : public ::testing::Test {
 protected:
  // A timer that logs its name and the time of each tick.
  ScheduledTimer Logged(const std::string& name, uint32_t intervalMs, TimerPace pace) {
    return ScheduledTimer(schedule, intervalMs, pace, [this, name] { Log(name); });
  }
  void Log(const std::string& name) { log.push_back(name + "@" + std::to_string(clock.NowMs() - base)); }
  void Serve(uint32_t ms) {
    for (uint32_t i = 0; i < ms; ++i) {
      clock.Advance(1);
      schedule.RunDue();
    }
  }

  // A system tick is due every 55 ms from here.
  uint32_t base = 1000 * kSystemTickMs;
  platform::FakeClock clock{base};
  TimerSchedule schedule{clock};
  std::vector<std::string> log;
};

TEST_F(TimerScheduleTest, QuickTimersFireOnceASystemTickInTheOrderTheyWereStarted) {
  ScheduledTimer thirteen = Logged("13", 13, TimerPace::SystemTick);
  ScheduledTimer seven = Logged("7", 7, TimerPace::SystemTick);
  ScheduledTimer exact = Logged("exact", 40, TimerPace::Exact);
  ScheduledTimer slow = Logged("slow", 60, TimerPace::SystemTick);
  clock.Advance(50);
  seven.Start();
  thirteen.Start();
  exact.Start();
  slow.Start();
  Serve(170);
  EXPECT_EQ(log, (std::vector<std::string>{"exact@90", "7@110", "13@110", "slow@110", "exact@130", "7@165",
                                           "13@165", "exact@170", "exact@210", "7@220", "13@220", "slow@220"}));
  EXPECT_EQ(schedule.MsUntilNext(), 30u);  // the exact timer, at 250
}

TEST_F(TimerScheduleTest, ALateCallFiresEachTimerOnceAndTheExactOneKeepsItsStep) {
  ScheduledTimer second = Logged("second", 1000, TimerPace::Exact);
  ScheduledTimer quick = Logged("quick", 5, TimerPace::SystemTick);
  second.Start();
  quick.Start();
  clock.Advance(3500);
  schedule.RunDue();
  // Served in the order of their due times: the quick one at 55, the other at 1000.
  EXPECT_EQ(log, (std::vector<std::string>{"quick@3500", "second@3500"}));
  EXPECT_EQ(schedule.MsUntilNext(), 20u);  // the next system tick, at 3520
  log.clear();
  Serve(1500);
  std::vector<std::string> seconds;
  for (const std::string& entry : log)
    if (entry.rfind("second", 0) == 0) seconds.push_back(entry);
  EXPECT_EQ(seconds, (std::vector<std::string>{"second@4000", "second@5000"}));
}

TEST_F(TimerScheduleTest, TicksThatChangeTimersTakeEffectAtTheNextCall) {
  std::optional<ScheduledTimer> removed, self;
  ScheduledTimer first(schedule, 5, TimerPace::SystemTick, [&] {
    Log("first");
    schedule.RunDue();  // from inside a tick: does nothing
    removed.reset();
  });
  removed.emplace(Logged("removed", 5, TimerPace::SystemTick));
  self.emplace(schedule, 5, TimerPace::SystemTick, [&] {
    Log("self");
    self.reset();
  });
  ScheduledTimer restarted = Logged("restarted", 5, TimerPace::SystemTick);
  bool restart = true;
  ScheduledTimer restarter(schedule, 5, TimerPace::SystemTick, [&] {
    Log("restarter");
    if (restart) restarted.Start();
    restart = false;
    first.Stop();
  });
  first.Start();
  removed->Start();
  self->Start();
  restarter.Start();
  restarted.Start();
  Serve(55);
  EXPECT_EQ(log, (std::vector<std::string>{"first@55", "self@55", "restarter@55"}));
  EXPECT_FALSE(self);
  log.clear();
  Serve(55);
  EXPECT_EQ(log, (std::vector<std::string>{"restarter@110", "restarted@110"}));
  EXPECT_FALSE(schedule.Serving());

  restarter.Stop();
  restarted.Stop();
  EXPECT_EQ(schedule.MsUntilNext(), std::nullopt);
  // A new interval restarts a running timer; the same interval leaves it alone.
  restarted.Start();
  restarted.SetInterval(60);
  EXPECT_EQ(restarted.Interval(), 60u);
  EXPECT_EQ(schedule.MsUntilNext(), 110u);  // due at 170, served at the tick of 220
  Serve(30);
  restarted.SetInterval(60);
  EXPECT_EQ(schedule.MsUntilNext(), 80u);
}

TEST_F(TimerScheduleTest, TimersKeepTheirPaceAcrossTheWrapOfTheClock) {
  clock.Set(0xFFFFFFFFu - 100);
  base = clock.NowMs();
  ScheduledTimer quick = Logged("quick", 7, TimerPace::SystemTick);
  ScheduledTimer exact = Logged("exact", 30, TimerPace::Exact);
  quick.Start();
  exact.Start();
  Serve(300);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("exact", 0) == 0; }), 10);
  auto quickTicks = std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("quick", 0) == 0; });
  EXPECT_GE(quickTicks, 5);
  EXPECT_LE(quickTicks, 7);
}

}  // namespace
}  // namespace quirapo
