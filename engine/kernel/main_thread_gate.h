#pragma once
// Hands a call from a worker thread to the main thread's event loop and waits until it has run,
// in place of a synchronised call. Cancelling releases every waiter, so shutdown never deadlocks.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

namespace gp {

class TMainThreadGate {
 public:
  // `wake` is called from the worker thread to wake the event loop (an SDL user event, say).
  explicit TMainThreadGate(std::function<void()> wake = {});

  // Worker thread: runs `call` in the main thread and waits for it. False when cancelled before
  // it ran. An exception from the call is handed back here.
  bool RunInMainThread(const std::function<void()>& call, std::exception_ptr* error = nullptr);
  // Main thread: runs the pending call, if any; true when one ran.
  bool RunPending();
  bool HasPending() const;
  // Releases the waiting worker for good; later calls return false at once.
  void Cancel();
  // Allows calls again (a timer that is restarted).
  void Reopen();

 private:
  std::function<void()> wake_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::function<void()> pending_;  // a copy: the main thread may still run it after a cancel
  bool hasPending_ = false;
  std::exception_ptr pendingError_;
  bool running_ = false;
  bool cancelled_ = false;
  uint64_t finished_ = 0;
};

}  // namespace gp
