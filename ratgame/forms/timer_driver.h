#pragma once
// Drives the program's timer schedule from Qt's event loop: one precise single-shot timer wakes
// the schedule when its next timer is due.
#include <QObject>
#include <QTimer>

#include "ratgame/timer_schedule.h"

namespace quirapo {

class TimerDriver final : public QObject {
 public:
  explicit TimerDriver(TimerSchedule& schedule);
  ~TimerDriver() override;

 private:
  void Wake();
  void Arm();

  TimerSchedule& schedule_;
  QTimer wake_;
};

}  // namespace quirapo
