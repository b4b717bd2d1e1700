#include "ratgame/forms/timer_driver.h"

#include <algorithm>

namespace quirapo {

TimerDriver::TimerDriver(TimerSchedule& schedule) : schedule_(schedule) {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, [this] { Wake(); });
  schedule_.SetChangedHook([this] { Arm(); });
  Arm();
}

TimerDriver::~TimerDriver() { schedule_.SetChangedHook({}); }

void TimerDriver::Wake() {
  schedule_.RunDue();
  Arm();
}

void TimerDriver::Arm() {
  // While a tick runs (a message box may be open under it) the schedule is woken again only
  // once that tick has returned.
  if (schedule_.Serving()) return;
  std::optional<uint32_t> wait = schedule_.MsUntilNext();
  if (!wait) {
    wake_.stop();
    return;
  }
  wake_.start(static_cast<int>(std::min<uint32_t>(*wait, 1u << 30)));
}

}  // namespace quirapo
