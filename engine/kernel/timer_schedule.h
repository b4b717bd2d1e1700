#pragma once
// The frame timer's schedule as pure logic: the next due time, catching up missed ticks, dropping
// a backlog of more than 10 intervals, and the ticks-per-second rate over the due times.
#include <cstdint>
#include <optional>

namespace gp {

class TTimerSchedule {
 public:
  static constexpr uint32_t kBacklogIntervals = 10;

  uint32_t Interval() const { return interval_; }
  void SetIntervalValue(uint32_t ms) { interval_ = ms; }
  uint32_t NextDue() const { return nextDue_; }
  uint32_t StartTime() const { return startTime_; }
  double TicksPerSecond() const { return ticksPerSecond_; }

  // Every change of the schedule: start time := now, next due := now + interval.
  void Restart(uint32_t now);
  // Milliseconds to wait before the next tick (0: due now). More than 10 intervals late, the
  // schedule restarts from now and the missed ticks are dropped.
  uint32_t TimeToWait(uint32_t now);
  // A tick is due: the next due time moves on by one interval (call before running the handler).
  void BeginTick() { nextDue_ += interval_; }
  // The tick ran: counts it and, once at least 1000 ms of due times have passed since the last
  // measurement, recomputes the rate.
  void EndTick();

 private:
  uint32_t interval_ = 20;
  uint32_t startTime_ = 0;
  uint32_t nextDue_ = 0;
  uint32_t tickCount_ = 0;
  uint32_t lastRateTime_ = 0;
  double ticksPerSecond_ = 0.0;
};

}  // namespace gp
