#pragma once
// The forms' timers: one schedule on the injected clock serves every timer of the program, one
// after another on the caller's thread. A timer is served either at its own interval or, as the
// quick timers of the old forms run time were, on the PC's system tick: checked once a tick, it
// fires at most once a tick however short its interval.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/clock.h"

namespace quirapo {

// The PC's timer tick of 18.2 Hz that served the quick timers.
inline constexpr uint32_t kSystemTickMs = 55;

enum class TimerPace {
  Exact,       // due every interval, late ticks are not made up
  SystemTick,  // served at the first system tick on or after it is due, at most once a tick
};

class TimerSchedule {
 public:
  using Id = uint32_t;

  explicit TimerSchedule(platform::Clock& clock) : clock_(clock) {}
  TimerSchedule(const TimerSchedule&) = delete;
  TimerSchedule& operator=(const TimerSchedule&) = delete;

  // A stopped timer; an interval of 0 counts as 1 ms.
  Id Add(uint32_t intervalMs, TimerPace pace, std::function<void()> tick);
  void Remove(Id id);
  // Starts the interval from now, also when the timer runs already.
  void Start(Id id);
  void Stop(Id id);
  bool IsActive(Id id) const;
  // A new interval restarts a running timer; the same interval changes nothing.
  void SetInterval(Id id, uint32_t intervalMs);
  uint32_t Interval(Id id) const;

  // Fires every running timer that is due now, each once: in the order of the times they are
  // served at, and timers served at the same time in the order they were started. A timer
  // started, restarted or stopped by one of these ticks waits for the next call. A call made
  // from inside a tick does nothing (no tick is entered while another runs).
  void RunDue();
  // Milliseconds until a timer is due (0 when one is due now); none when no timer runs.
  std::optional<uint32_t> MsUntilNext() const;
  // True while RunDue is firing ticks.
  bool Serving() const { return serving_; }

  // Called after a timer was added, started, stopped or given a new interval, so that whoever
  // drives the schedule can wake up in time.
  void SetChangedHook(std::function<void()> hook) { changed_ = std::move(hook); }

  platform::Clock& clock() { return clock_; }

 private:
  struct Timer {
    uint32_t interval = 1;
    TimerPace pace = TimerPace::Exact;
    std::function<void()> tick;
    bool active = false;
    uint32_t due = 0;        // when the interval is over
    uint64_t startSeq = 0;   // order of starting; changes with every (re)start
  };
  uint32_t ServeTime(const Timer& timer) const;
  Timer* Find(Id id);
  const Timer* Find(Id id) const;
  void Changed();

  platform::Clock& clock_;
  std::map<Id, std::shared_ptr<Timer>> timers_;
  Id nextId_ = 1;
  uint64_t nextSeq_ = 1;
  bool serving_ = false;
  std::function<void()> changed_;
};

// A timer on a schedule, owned like a form's control: it leaves the schedule with its owner.
class ScheduledTimer {
 public:
  ScheduledTimer(TimerSchedule& schedule, uint32_t intervalMs, TimerPace pace, std::function<void()> tick)
      : schedule_(&schedule), id_(schedule.Add(intervalMs, pace, std::move(tick))) {}
  ScheduledTimer(ScheduledTimer&& other) noexcept : schedule_(other.schedule_), id_(other.id_) {
    other.schedule_ = nullptr;
  }
  ScheduledTimer& operator=(ScheduledTimer&&) = delete;
  ScheduledTimer(const ScheduledTimer&) = delete;
  ~ScheduledTimer() {
    if (schedule_) schedule_->Remove(id_);
  }

  void Start() { schedule_->Start(id_); }
  void Stop() { schedule_->Stop(id_); }
  bool IsActive() const { return schedule_->IsActive(id_); }
  void SetInterval(uint32_t intervalMs) { schedule_->SetInterval(id_, intervalMs); }
  uint32_t Interval() const { return schedule_->Interval(id_); }

 private:
  TimerSchedule* schedule_;
  TimerSchedule::Id id_;
};

}  // namespace quirapo
