#include "ratgame/game_timers.h"

namespace quirapo {

GameTimers::GameTimers(TimerSchedule& schedule, Game& game, std::function<void()> afterTick)
    : game_(game),
      afterTick_(std::move(afterTick)),
      rats_{Make(schedule, Game::kTimerIntervalsMs[0], TimerPace::SystemTick, &Game::Timer1Tick),
            Make(schedule, Game::kTimerIntervalsMs[1], TimerPace::SystemTick, &Game::Rat1TimerTick),
            Make(schedule, Game::kTimerIntervalsMs[2], TimerPace::SystemTick, &Game::Rat1TimerTick),
            Make(schedule, Game::kTimerIntervalsMs[3], TimerPace::SystemTick, &Game::Rat2TimerTick),
            Make(schedule, Game::kTimerIntervalsMs[4], TimerPace::SystemTick, &Game::Rat2TimerTick),
            Make(schedule, Game::kTimerIntervalsMs[5], TimerPace::SystemTick, &Game::Rat2TimerTick)},
      geral_(Make(schedule, game.state().geralInterval, TimerPace::Exact, &Game::GeralTick)),
      tmbonus_(Make(schedule, game.state().bonusInterval, TimerPace::Exact, &Game::BonusTick)) {}

ScheduledTimer GameTimers::Make(TimerSchedule& schedule, uint32_t intervalMs, TimerPace pace,
                                void (Game::*handler)()) {
  return ScheduledTimer(schedule, intervalMs, pace, [this, handler] {
    (game_.*handler)();
    if (afterTick_) afterTick_();
  });
}

void GameTimers::Follow() {
  const GameState& s = game_.state();
  const bool on = s.gameTimersOn && !stopped_;
  for (ScheduledTimer& timer : rats_) {
    if (!on) timer.Stop();
    else if (!timer.IsActive()) timer.Start();
  }
  geral_.SetInterval(s.geralInterval);
  // Every start of a phase starts geral's interval afresh.
  if (!on) geral_.Stop();
  else if (!geral_.IsActive() || geralStartsSeen_ != s.geralStarts) geral_.Start();
  geralStartsSeen_ = s.geralStarts;
  tmbonus_.SetInterval(s.bonusInterval);
  const bool bonus = s.bonusTimerOn && !stopped_;
  if (!bonus) tmbonus_.Stop();
  else if (!tmbonus_.IsActive()) tmbonus_.Start();
}

void GameTimers::StopForGood() {
  stopped_ = true;
  Follow();
}

}  // namespace quirapo
