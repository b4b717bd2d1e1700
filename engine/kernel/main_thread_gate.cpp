#include "engine/kernel/main_thread_gate.h"

namespace gp {

TMainThreadGate::TMainThreadGate(std::function<void()> wake) : wake_(std::move(wake)) {}

bool TMainThreadGate::RunInMainThread(const std::function<void()>& call, std::exception_ptr* error) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (cancelled_) return false;
  pending_ = call;
  hasPending_ = true;
  pendingError_ = nullptr;
  const uint64_t ticket = finished_ + 1;
  lock.unlock();
  if (wake_) wake_();
  lock.lock();
  // A cancel releases the worker even while the main thread runs the call (the main thread may be
  // the one shutting the worker down from inside the call).
  done_.wait(lock, [&] { return finished_ >= ticket || cancelled_; });
  const bool ran = finished_ >= ticket;
  if (!ran && hasPending_) {
    hasPending_ = false;
    pending_ = nullptr;
  }
  if (ran && error != nullptr) *error = pendingError_;
  return ran;
}

bool TMainThreadGate::RunPending() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!hasPending_ || running_ || cancelled_) return false;
  std::function<void()> call = std::move(pending_);
  pending_ = nullptr;
  hasPending_ = false;
  running_ = true;
  lock.unlock();
  std::exception_ptr error;
  try {
    call();
  } catch (...) {
    error = std::current_exception();
  }
  lock.lock();
  running_ = false;
  pendingError_ = error;
  ++finished_;
  done_.notify_all();
  return true;
}

bool TMainThreadGate::HasPending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return hasPending_ && !running_;
}

void TMainThreadGate::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  done_.notify_all();
}

void TMainThreadGate::Reopen() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = false;
}

}  // namespace gp
