#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/kernel/main_thread_gate.h"
#include "engine/kernel/timer.h"
#include "platform/clock.h"

namespace gp {
namespace {

// The main thread's event loop: run what the timer hands over until `done` or a deadline.
template <typename Done>
void PumpUntil(TMainThreadGate& gate, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    if (!gate.RunPending()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

TEST(TimerThread, TicksRunInTheMainThread) {
  platform::SystemClock clock;
  std::atomic<int> wakes{0};
  auto timer = std::make_unique<TGPTimer>(clock, [&] { ++wakes; });
  const auto mainId = std::this_thread::get_id();
  int ticks = 0;
  bool allInMain = true;
  timer->SetInterval(1);
  timer->SetHandler([&](TGPTimer*) {
    ++ticks;
    allInMain = allInMain && std::this_thread::get_id() == mainId;
  });
  timer->SetEnabled(true);
  PumpUntil(timer->Gate(), [&] { return ticks >= 5; });
  EXPECT_GE(ticks, 5);
  EXPECT_TRUE(allInMain);
  EXPECT_GE(wakes.load(), 5);
  timer.reset();  // joins the thread
}

TEST(TimerThread, ShutdownWhileATickWaitsForTheMainThread) {
  platform::SystemClock clock;
  std::atomic<int> wakes{0};
  auto timer = std::make_unique<TGPTimer>(clock, [&] { ++wakes; });
  timer->SetInterval(1);
  timer->SetHandler([](TGPTimer*) {});
  timer->SetEnabled(true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!timer->Gate().HasPending() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(timer->Gate().HasPending());
  timer.reset();  // the main thread never runs the tick: the wait is cancelled, not deadlocked
  SUCCEED();
}

TEST(TimerThread, GateHandsBackExceptions) {
  TMainThreadGate gate;
  std::exception_ptr error;
  bool ran = false;
  std::thread worker([&] {
    ran = gate.RunInMainThread([] { throw std::runtime_error("x"); }, &error);
  });
  PumpUntil(gate, [&] { return !gate.HasPending() && error != nullptr; });
  worker.join();
  EXPECT_TRUE(ran);
  EXPECT_NE(error, nullptr);
  gate.Cancel();
  EXPECT_FALSE(gate.RunInMainThread([] {}));
}

}  // namespace
}  // namespace gp
