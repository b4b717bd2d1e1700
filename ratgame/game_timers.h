#pragma once
// Form1's eight timers on the program's schedule, switched as the game asks: Timer1..Timer6 step
// the rats and are served on the system tick, so that each rat takes three steps a tick; geral
// (the one-second clock) and tmbonus (the bonus count) keep their exact intervals.
#include <array>
#include <cstdint>
#include <functional>

#include "ratgame/game.h"
#include "ratgame/timer_schedule.h"

namespace quirapo {

class GameTimers {
 public:
  // `afterTick` runs after every tick (the form draws the state then).
  GameTimers(TimerSchedule& schedule, Game& game, std::function<void()> afterTick = {});
  GameTimers(const GameTimers&) = delete;
  GameTimers& operator=(const GameTimers&) = delete;

  // Brings the timers' switches and intervals up to the game's (the host's TimersChanged).
  void Follow();
  // Stops every timer for good (the form is closing).
  void StopForGood();

  bool RatTimerActive(int index) const { return rats_[index].IsActive(); }
  bool GeralActive() const { return geral_.IsActive(); }
  bool BonusActive() const { return tmbonus_.IsActive(); }

 private:
  ScheduledTimer Make(TimerSchedule& schedule, uint32_t intervalMs, TimerPace pace, void (Game::*handler)());

  Game& game_;
  std::function<void()> afterTick_;
  std::array<ScheduledTimer, 6> rats_;  // Timer1..Timer6
  ScheduledTimer geral_;
  ScheduledTimer tmbonus_;
  uint32_t geralStartsSeen_ = 0;
  bool stopped_ = false;
};

}  // namespace quirapo
