#pragma once
// Millisecond tick counts in place of the system tick counter: unsigned 32-bit values that wrap,
// compared only through differences.
#include <atomic>
#include <cstdint>

namespace platform {

// Milliseconds from `earlier` to `later`, correct across a wrap of the 32-bit counter.
inline uint32_t TicksBetween(uint32_t earlier, uint32_t later) { return later - earlier; }

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t NowMs() = 0;
  virtual void SleepMs(uint32_t ms) = 0;
};

// The monotonic system clock.
class SystemClock final : public Clock {
 public:
  uint32_t NowMs() override;
  void SleepMs(uint32_t ms) override;
};

// A clock that only moves when told to; sleeping advances it by the time slept.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(uint32_t start = 0) : now_(start) {}
  uint32_t NowMs() override { return now_.load(); }
  void SleepMs(uint32_t ms) override { now_ += ms; slept_ += ms; }
  void Advance(uint32_t ms) { now_ += ms; }
  void Set(uint32_t ms) { now_ = ms; }
  uint64_t TotalSlept() const { return slept_.load(); }

 private:
  std::atomic<uint32_t> now_;
  std::atomic<uint64_t> slept_{0};
};

// The process-wide clock (the system clock unless a test installs another).
Clock& DefaultClock();

}  // namespace platform
