#pragma once
// The frame timer: a thread that sleeps until the next due time and then has the main thread run
// the timer's handler (the kernel's tick), waiting until it has run. The thread never touches
// engine state itself. While the application is inactive (and the timer ticks only while it is
// active) no tick runs.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/kernel/main_thread_gate.h"
#include "engine/kernel/timer_schedule.h"
#include "platform/clock.h"

namespace gp {

class TGPTimer {
 public:
  using THandler = std::function<void(TGPTimer* sender)>;
  // The application's exception handler; runs in the main thread for the main-thread handler.
  using TExceptionHandler = std::function<void(std::exception_ptr error, TGPTimer* sender)>;

  // `wake` wakes the main thread's event loop so that it calls Gate().RunPending().
  // `startThread` false leaves the thread out (tests that drive the schedule by hand).
  explicit TGPTimer(platform::Clock& clock, std::function<void()> wake = {}, bool startThread = true);
  // Disables the timer, cancels a pending hand-over and joins the thread.
  ~TGPTimer();
  TGPTimer(const TGPTimer&) = delete;
  TGPTimer& operator=(const TGPTimer&) = delete;

  // Every change of the schedule restarts it from now and wakes the thread.
  void Restart();
  void SetInterval(uint32_t ms);
  uint32_t Interval() const;
  void SetActive(bool active);
  bool Active() const { return active_.load(); }
  void SetActiveOnly(bool activeOnly);
  bool ActiveOnly() const { return activeOnly_.load(); }
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_.load(); }
  void SetHandler(THandler handler);  // the main-thread handler; an empty one clears it
  void SetThreadHandler(THandler handler);
  void SetPriority(int priority) { priority_ = priority; }
  int Priority() const { return priority_; }
  double TicksPerSecond() const;
  uint32_t NextDue() const;

  // The application's activation changed (in place of the activation message hook): only while
  // the timer is enabled and active only, SetActive, then OnActivate or OnDeactivate.
  void HandleAppActivation(bool active);

  // What the thread does next, for the current time: nothing (wait for a change) or a wait in
  // milliseconds (0: a tick is due now).
  std::optional<uint32_t> NextWait();
  // Runs one due tick as the thread does: advances the schedule, runs the handlers, counts it.
  void RunDueTick();

  TMainThreadGate& Gate() { return gate_; }
  platform::Clock& Clock() { return clock_; }

  THandler OnActivate, OnDeactivate;
  TExceptionHandler OnException;

 private:
  void ThreadLoop();
  void Signal();
  void Report(std::exception_ptr error);

  platform::Clock& clock_;
  TMainThreadGate gate_;
  mutable std::mutex mutex_;
  std::condition_variable wakeThread_;
  bool signalled_ = false;  // the auto-reset event
  TTimerSchedule schedule_;
  std::atomic<bool> enabled_{false};
  std::atomic<bool> active_{true};
  std::atomic<bool> activeOnly_{true};
  std::atomic<bool> terminated_{false};
  std::atomic<bool> hasHandler_{false};
  std::atomic<bool> hasThreadHandler_{false};
  THandler handler_;        // read in the main thread only
  THandler threadHandler_;  // guarded by mutex_
  int priority_ = 2;
  std::thread thread_;
};

}  // namespace gp
