#include "engine/kernel/timer.h"

#include <chrono>
#include <cstdio>

namespace gp {

TGPTimer::TGPTimer(platform::Clock& clock, std::function<void()> wake, bool startThread)
    : clock_(clock), gate_(std::move(wake)) {
  schedule_.SetIntervalValue(20);
  schedule_.Restart(clock_.NowMs());
  if (startThread) thread_ = std::thread([this] { ThreadLoop(); });
}

TGPTimer::~TGPTimer() {
  enabled_ = false;
  terminated_ = true;
  gate_.Cancel();
  Signal();
  if (thread_.joinable()) thread_.join();
}

void TGPTimer::Signal() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = true;
  }
  wakeThread_.notify_all();
}

void TGPTimer::Restart() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    schedule_.Restart(clock_.NowMs());
    signalled_ = true;
  }
  wakeThread_.notify_all();
}

void TGPTimer::SetInterval(uint32_t ms) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (schedule_.Interval() == ms) return;
    schedule_.SetIntervalValue(ms);
  }
  Restart();
}

uint32_t TGPTimer::Interval() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return schedule_.Interval();
}

void TGPTimer::SetActive(bool active) {
  if (active_.exchange(active) == active) return;
  Restart();
}

void TGPTimer::SetActiveOnly(bool activeOnly) {
  if (activeOnly_.exchange(activeOnly) == activeOnly) return;
  if (!active_.load() && activeOnly) enabled_ = false;
  Signal();
}

void TGPTimer::SetEnabled(bool enabled) {
  if (enabled_.exchange(enabled) == enabled) return;
  if (enabled) gate_.Reopen();
  Signal();
}

void TGPTimer::SetHandler(THandler handler) {
  handler_ = std::move(handler);
  hasHandler_ = static_cast<bool>(handler_);
  Restart();
}

void TGPTimer::SetThreadHandler(THandler handler) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    threadHandler_ = std::move(handler);
    hasThreadHandler_ = static_cast<bool>(threadHandler_);
  }
  Signal();
}

double TGPTimer::TicksPerSecond() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return schedule_.TicksPerSecond();
}

uint32_t TGPTimer::NextDue() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return schedule_.NextDue();
}

void TGPTimer::HandleAppActivation(bool active) {
  if (!enabled_.load() || !activeOnly_.load()) return;
  SetActive(active);
  if (active) {
    if (OnActivate) OnActivate(this);
  } else if (OnDeactivate) {
    OnDeactivate(this);
  }
}

std::optional<uint32_t> TGPTimer::NextWait() {
  const bool runnable = enabled_.load() && (active_.load() || !activeOnly_.load()) &&
                        (hasHandler_.load() || hasThreadHandler_.load());
  if (!runnable) return std::nullopt;
  std::lock_guard<std::mutex> lock(mutex_);
  return schedule_.TimeToWait(clock_.NowMs());
}

void TGPTimer::Report(std::exception_ptr error) {
  if (OnException) {
    OnException(error, this);
    return;
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Timer handler failed: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Timer handler failed\n");
  }
}

void TGPTimer::RunDueTick() {
  THandler threadHandler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    schedule_.BeginTick();
    threadHandler = threadHandler_;
  }
  if (threadHandler) {
    try {
      threadHandler(this);
    } catch (...) {
      Report(std::current_exception());
    }
  }
  if (hasHandler_.load()) {
    const std::function<void()> call = [this] {
      if (!handler_) return;
      try {
        handler_(this);
      } catch (...) {
        Report(std::current_exception());
      }
    };
    if (thread_.joinable() && std::this_thread::get_id() == thread_.get_id()) {
      gate_.RunInMainThread(call);
    } else {
      call();  // driven by hand, already in the main thread
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  schedule_.EndTick();
}

void TGPTimer::ThreadLoop() {
  while (!terminated_.load()) {
    const std::optional<uint32_t> wait = NextWait();
    if (!wait || *wait > 0) {
      std::unique_lock<std::mutex> lock(mutex_);
      auto woken = [this] { return signalled_ || terminated_.load(); };
      bool signalled;
      if (!wait) {
        wakeThread_.wait(lock, woken);
        signalled = true;
      } else {
        signalled = wakeThread_.wait_for(lock, std::chrono::milliseconds(*wait), woken);
      }
      if (signalled) {
        signalled_ = false;  // auto-reset: the schedule changed, look again
        continue;
      }
    }
    if (terminated_.load()) break;
    // A tick is due only while still runnable (a change may have come during the wait).
    const std::optional<uint32_t> now = NextWait();
    if (!now || *now > 0) continue;
    RunDueTick();
  }
}

}  // namespace gp
