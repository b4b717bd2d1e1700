#include "engine/kernel/timer_schedule.h"

namespace gp {

void TTimerSchedule::Restart(uint32_t now) {
  startTime_ = now;
  nextDue_ = now + interval_;
}

uint32_t TTimerSchedule::TimeToWait(uint32_t now) {
  const int32_t remaining = static_cast<int32_t>(nextDue_ - now);
  if (remaining >= 1) return static_cast<uint32_t>(remaining);
  const int64_t lateness = -static_cast<int64_t>(remaining);
  if (static_cast<int64_t>(interval_) * kBacklogIntervals < lateness) nextDue_ = now;
  return 0;
}

void TTimerSchedule::EndTick() {
  ++tickCount_;
  int32_t elapsed = static_cast<int32_t>(nextDue_ - lastRateTime_);
  if (elapsed < 1) elapsed = 1;
  if (elapsed >= 1000) {
    ticksPerSecond_ = tickCount_ * 1000.0 / elapsed;
    tickCount_ = 0;
    lastRateTime_ = nextDue_;
  }
}

}  // namespace gp
