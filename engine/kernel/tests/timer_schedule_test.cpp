#include <gtest/gtest.h>

#include "engine/kernel/timer.h"
#include "engine/kernel/timer_schedule.h"
#include "platform/clock.h"

namespace gp {
namespace {

// Runs the schedule over `blockedMs` of a blocked main thread starting at `now`, then returns how
// many ticks ran back to back (without a wait) once it was free again.
int BackToBackTicks(uint32_t interval, uint32_t blockedMs) {
  TTimerSchedule s;
  s.SetIntervalValue(interval);
  s.Restart(0);
  const uint32_t now = blockedMs;  // the first tick was due at `interval`, the main thread came back now
  int ticks = 0;
  while (s.TimeToWait(now) == 0) {
    s.BeginTick();
    s.EndTick();
    ++ticks;
  }
  return ticks;
}

TEST(TimerSchedule, CatchesUpOrDropsTheBacklog) {
  struct Case {
    uint32_t interval, blocked;
    int ticks;
  };
  const Case cases[] = {
      {20, 10, 0},    // not due yet
      {20, 20, 1},    // exactly due
      {20, 150, 7},   // 130 ms late: ticks at 20..140 run at once
      {20, 220, 11},  // 200 ms late is still 10 intervals: caught up
      {20, 250, 1},   // 230 ms late: restart from now, one tick, the rest dropped
      {22, 500, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(BackToBackTicks(c.interval, c.blocked), c.ticks) << c.blocked;
}

TEST(TimerSchedule, RateOverDueTimes) {
  TTimerSchedule s;
  s.SetIntervalValue(20);
  s.Restart(100000);  // a real clock is far from 0 when the game starts
  uint32_t now = 0;
  std::vector<double> rates;
  for (int i = 0; i < 120; ++i) {
    now = s.NextDue();
    ASSERT_EQ(s.TimeToWait(now), 0u);
    s.BeginTick();
    const double before = s.TicksPerSecond();
    s.EndTick();
    if (s.TicksPerSecond() != before) rates.push_back(s.TicksPerSecond());
  }
  // The first rate comes at the first tick (the last rate time starts at 0) and is far too low;
  // later ones are measured over 1000 ms of due times.
  ASSERT_GE(rates.size(), 2u);
  EXPECT_LT(rates[0], 50.0);
  EXPECT_DOUBLE_EQ(rates[1], 50.0);
}

TEST(Timer, IntervalChangesRestartTheSchedule) {
  platform::FakeClock clock(1000);
  TGPTimer timer(clock, {}, false);
  EXPECT_EQ(timer.Interval(), 20u);
  EXPECT_EQ(timer.NextDue(), 1020u);
  clock.Advance(5);
  timer.SetInterval(20);  // same value: no restart
  EXPECT_EQ(timer.NextDue(), 1020u);
  timer.SetInterval(22);
  EXPECT_EQ(timer.NextDue(), 1027u);
}

TEST(Timer, NoTickWhileTheApplicationIsInactive) {
  platform::FakeClock clock(0);
  TGPTimer timer(clock, {}, false);
  int ticks = 0, activations = 0, deactivations = 0;
  timer.SetHandler([&](TGPTimer*) { ++ticks; });
  timer.OnActivate = [&](TGPTimer*) { ++activations; };
  timer.OnDeactivate = [&](TGPTimer*) { ++deactivations; };
  EXPECT_FALSE(timer.NextWait().has_value());  // disabled
  timer.SetEnabled(true);
  clock.Advance(20);
  EXPECT_EQ(timer.NextWait(), std::optional<uint32_t>(0));
  timer.HandleAppActivation(false);
  EXPECT_EQ(deactivations, 1);
  clock.Advance(500);
  EXPECT_FALSE(timer.NextWait().has_value());  // waits without a time-out
  timer.HandleAppActivation(true);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(timer.NextWait(), std::optional<uint32_t>(20));  // restarted from now
  // Not active-only: the activation hook does nothing and ticks go on regardless.
  timer.SetActiveOnly(false);
  timer.HandleAppActivation(false);
  EXPECT_EQ(deactivations, 1);
  timer.SetActive(false);
  clock.Advance(20);
  EXPECT_EQ(timer.NextWait(), std::optional<uint32_t>(0));
  timer.RunDueTick();
  EXPECT_EQ(ticks, 1);
  // Active-only again while inactive disables the timer.
  timer.SetActiveOnly(true);
  EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, HandlerExceptionsGoToTheApplicationHandler) {
  platform::FakeClock clock(0);
  TGPTimer timer(clock, {}, false);
  int reported = 0;
  timer.OnException = [&](std::exception_ptr, TGPTimer*) { ++reported; };
  timer.SetHandler([](TGPTimer*) { throw std::runtime_error("tick failed"); });
  timer.SetEnabled(true);
  timer.RunDueTick();
  timer.RunDueTick();
  EXPECT_EQ(reported, 2);
}

}  // namespace
}  // namespace gp
