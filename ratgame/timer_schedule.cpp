#include "ratgame/timer_schedule.h"

#include <algorithm>
#include <vector>

namespace quirapo {
namespace {

// True when `time` is now or past, across a wrap of the 32-bit counter.
bool Reached(uint32_t time, uint32_t now) { return static_cast<int32_t>(now - time) >= 0; }

// The first system tick at or after `time`.
uint32_t TickAtOrAfter(uint32_t time) { return time + (kSystemTickMs - time % kSystemTickMs) % kSystemTickMs; }

// The last system tick at or before `time`.
uint32_t TickAtOrBefore(uint32_t time) { return time - time % kSystemTickMs; }

}  // namespace

TimerSchedule::Id TimerSchedule::Add(uint32_t intervalMs, TimerPace pace, std::function<void()> tick) {
  auto timer = std::make_shared<Timer>();
  timer->interval = std::max<uint32_t>(intervalMs, 1);
  timer->pace = pace;
  timer->tick = std::move(tick);
  Id id = nextId_++;
  timers_.emplace(id, std::move(timer));
  Changed();
  return id;
}

void TimerSchedule::Remove(Id id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  // A tick that is being fired keeps its timer alive until it returns.
  it->second->active = false;
  timers_.erase(it);
  Changed();
}

TimerSchedule::Timer* TimerSchedule::Find(Id id) {
  auto it = timers_.find(id);
  return it == timers_.end() ? nullptr : it->second.get();
}

const TimerSchedule::Timer* TimerSchedule::Find(Id id) const {
  auto it = timers_.find(id);
  return it == timers_.end() ? nullptr : it->second.get();
}

void TimerSchedule::Start(Id id) {
  Timer* timer = Find(id);
  if (!timer) return;
  timer->active = true;
  timer->due = clock_.NowMs() + timer->interval;
  timer->startSeq = nextSeq_++;
  Changed();
}

void TimerSchedule::Stop(Id id) {
  Timer* timer = Find(id);
  if (!timer || !timer->active) return;
  timer->active = false;
  Changed();
}

bool TimerSchedule::IsActive(Id id) const {
  const Timer* timer = Find(id);
  return timer && timer->active;
}

void TimerSchedule::SetInterval(Id id, uint32_t intervalMs) {
  Timer* timer = Find(id);
  intervalMs = std::max<uint32_t>(intervalMs, 1);
  if (!timer || timer->interval == intervalMs) return;
  timer->interval = intervalMs;
  if (timer->active) Start(id);
}

uint32_t TimerSchedule::Interval(Id id) const {
  const Timer* timer = Find(id);
  return timer ? timer->interval : 0;
}

uint32_t TimerSchedule::ServeTime(const Timer& timer) const {
  return timer.pace == TimerPace::SystemTick ? TickAtOrAfter(timer.due) : timer.due;
}

void TimerSchedule::RunDue() {
  if (serving_) return;
  struct Due {
    uint32_t serve;
    uint32_t late;
    uint64_t startSeq;
    std::shared_ptr<Timer> timer;
  };
  const uint32_t now = clock_.NowMs();
  std::vector<Due> due;
  for (const auto& [id, timer] : timers_) {
    if (!timer->active) continue;
    uint32_t serve = ServeTime(*timer);
    if (Reached(serve, now)) due.push_back({serve, now - serve, timer->startSeq, timer});
  }
  if (due.empty()) return;
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.late != b.late ? a.late > b.late : a.startSeq < b.startSeq;
  });

  struct Serving {
    bool& flag;
    explicit Serving(bool& f) : flag(f) { flag = true; }
    ~Serving() { flag = false; }
  } serving(serving_);
  for (Due& d : due) {
    Timer& timer = *d.timer;
    // Stopped, removed or restarted by an earlier tick of this call.
    if (!timer.active || timer.startSeq != d.startSeq) continue;
    if (timer.pace == TimerPace::SystemTick) {
      timer.due = TickAtOrBefore(now) + timer.interval;
    } else {
      // The next interval after now, in step with the first: missed intervals are dropped.
      uint64_t missed = d.late / timer.interval;
      timer.due = d.serve + static_cast<uint32_t>((missed + 1) * timer.interval);
    }
    timer.tick();
  }
}

std::optional<uint32_t> TimerSchedule::MsUntilNext() const {
  const uint32_t now = clock_.NowMs();
  std::optional<uint32_t> next;
  for (const auto& [id, timer] : timers_) {
    if (!timer->active) continue;
    uint32_t serve = ServeTime(*timer);
    uint32_t wait = Reached(serve, now) ? 0 : serve - now;
    if (!next || wait < *next) next = wait;
  }
  return next;
}

void TimerSchedule::Changed() {
  if (changed_) changed_();
}

}  // namespace quirapo
