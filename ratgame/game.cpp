#include "ratgame/game.h"

#include <cmath>
#include <cstdlib>

namespace quirapo {
namespace {

constexpr int kW = Rat::kWidth;
constexpr uint32_t kDeadMs = 300;
constexpr uint32_t kPauseMs = 100;

// The leading whole number of a label's text, 0 when there is none.
long NumericValue(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace

Game::Game(platform::Clock& clock, RandomSource& random, GameHost& host, RecordsFile records)
    : clock_(clock), random_(random), host_(host), recordsFile_(std::move(records)) {}

void Game::Load() {
  s_.phase = 1;
  StartPhase();
  if (!s_.recordsLoaded) {
    LoadRecords();
    s_.recordsLoaded = true;
  }
}

void Game::LoadRecords() { records_ = recordsFile_.Load(); }

void Game::StopGameTimers() {
  s_.gameTimersOn = false;
  host_.TimersChanged();
}

void Game::StartGameTimers() {
  s_.gameTimersOn = true;
  host_.TimersChanged();
}

void Game::SetBonusTimer(bool on) {
  s_.bonusTimerOn = on;
  host_.TimersChanged();
}

void Game::StartPhase() {
  // A new phase also ends a pause and a bonus count that may still be going on.
  s_.bonusTimerOn = false;
  s_.paused = false;
  s_.pauseVisible = false;
  s_.stage = Stage::Playing;
  s_.gameTimersOn = true;
  s_.geralInterval = 1000;
  ++s_.geralStarts;
  s_.running = true;
  s_.hits = 0;
  s_.phaseStartTime = Now();
  for (Rat& rat : s_.rats) {
    rat.speed = 40;
    rat.state = 1;
    rat.alive = true;
    rat.picture = RatPicture::Vivo;
  }
  s_.label1 = std::to_string(kPhaseSeconds);
  if (s_.phase == 1) {
    s_.money = 10;
    s_.ammo = 100;
    s_.label2 = "0";
    s_.label3 = "0";
    s_.enteredVisible = true;
    s_.enteredCount = 0;
    s_.picture1 = Box{0, 3300, 2350, 240};
    s_.picture2 = Box{7250, 3240, 1890, 255};
    s_.image3Visible = false;
    for (Rat& rat : s_.rats) {
      rat.top = 0;
      rat.left = kW;
    }
    s_.background = Background::Outside;
  } else {
    s_.background = Background::Inside;
    s_.image3Visible = true;
    s_.enteredVisible = false;
    s_.holeToggle = 2;
    s_.label2 = "0/" + std::to_string(s_.enteredCount);
    s_.picture1 = Box{360, 3080, 1575, 255};
    s_.picture2 = Box{3960, 2700, 1485, 2295};
  }
  ShowAmmo();
  ShowMoney();
  host_.TimersChanged();
}

void Game::Timer1Tick() {
  if (!s_.gameTimersOn) return;
  if (s_.phase2Pending) {
    s_.phase2Pending = false;
    StartPhase();
    return;
  }
  RatStep(0);
}

void Game::Rat1TimerTick() {
  if (s_.gameTimersOn) RatStep(0);
}

void Game::Rat2TimerTick() {
  if (s_.gameTimersOn) RatStep(1);
}

void Game::RatStep(int index) {
  Rat& rat = s_.rats[index];
  const Box& strip = Strip(index);
  if (rat.paused) return;
  if (!rat.alive && Passed(rat.deathTime, kDeadMs)) {
    rat.left = -kW;
    rat.picture = RatPicture::Vivo;
    rat.alive = true;
    return;
  }
  if (rat.state == 0) return;

  auto pause = [&](int pictureAfter) {
    rat.paused = true;
    rat.pauseStart = Now();
    if (pictureAfter) rat.pictureAfterPause = pictureAfter;
  };
  if (rat.state == 1) {
    rat.left += rat.speed;
    if (!rat.decided) {
      random_.Reseed();
      int r = Draw(random_, 600);
      if (-kW / 1.5 < rat.left && rat.left < 0 && r < 5) {
        // Only partly in: it backs out the way it came, keeping its picture.
        rat.decided = true;
        rat.state = 2;
        if (r == 2) pause(0);
      } else if (rat.left > 0 && 5 < r && r < 10) {
        rat.decided = true;
        if (r == 7) pause(1);
        else rat.picture = RatPicture::Volta;
        rat.state = 2;
      }
    }
  } else if (rat.state == 2) {
    rat.left -= rat.speed;
    if (!rat.decided) {
      random_.Reseed();
      int r = Draw(random_, 600);
      if (strip.width - kW < rat.left && rat.left < strip.width - kW / 3.0 && r < 5) {
        rat.decided = true;
        rat.state = 1;
        if (r == 2) pause(0);
      } else if (rat.left < strip.width - kW && 5 < r && r < 10) {
        rat.decided = true;
        if (r == 7) pause(2);
        else rat.picture = RatPicture::Vivo;
        rat.state = 1;
      }
    }
  }

  bool leftAtRight = rat.state == 1 && rat.left > strip.width;
  bool leftAtLeft = rat.state == 2 && rat.left < -kW;
  if (leftAtRight || leftAtLeft) {
    rat.state = 0;
    if (s_.phase == 1 && ((index == 0 && leftAtRight) || (index == 1 && leftAtLeft))) {
      ++s_.enteredCount;
      s_.label3 = std::to_string(s_.enteredCount);
    }
  }
}

void Game::EndRatPauses() {
  for (int index : {1, 0}) {
    Rat& rat = s_.rats[index];
    if (!rat.paused || !Passed(rat.pauseStart, kPauseMs)) continue;
    rat.paused = false;
    if (rat.pictureAfterPause == 1) rat.picture = RatPicture::Volta;
    else if (rat.pictureAfterPause == 2) rat.picture = RatPicture::Vivo;
    rat.pictureAfterPause = 0;
  }
}

int Game::SecondsLeft() {
  double elapsed = platform::TicksBetween(s_.phaseStartTime, Now()) / 1000.0;
  return static_cast<int>(std::floor(kPhaseSeconds - elapsed));
}

void Game::StartRun(int index, int direction, int left) {
  Rat& rat = s_.rats[index];
  rat.state = direction;
  rat.left = left;
  rat.picture = direction == 1 ? RatPicture::Vivo : RatPicture::Volta;
  rat.alive = true;
  rat.decided = false;
}

void Game::GeralTick() {
  if (!s_.gameTimersOn) return;
  if (s_.phase == 1) Phase1Second();
  else Phase2Second();
}

void Game::Phase1Second() {
  EndRatPauses();
  if (!s_.running) return;
  int t = SecondsLeft();
  s_.label1 = std::to_string(t);
  if (t <= 0) {
    StopGameTimers();
    s_.running = false;
    s_.form1Enabled = false;
    s_.stage = Stage::Shop;
    shop_.emplace(s_.money, s_.ammo);
    host_.ShowShop();
    return;
  }
  auto rat1Test = [&] {
    if (s_.rats[0].state != 0 || Draw(random_, 3) != 1) return false;
    StartRun(0, 1, -kW);
    return true;
  };
  auto rat2Test = [&] {
    if (s_.rats[1].state != 0 || s_.rats[0].state != 0 || Draw(random_, 3) != 2) return false;
    StartRun(1, 2, s_.picture2.width);
    return true;
  };
  if (Draw(random_, 2) == 2) {
    if (!rat1Test()) rat2Test();
  } else {
    if (!rat2Test()) rat1Test();
  }
}

void Game::Phase2Second() {
  EndRatPauses();
  if (!s_.running) return;
  int t = SecondsLeft();
  s_.label1 = std::to_string(t);
  if (t <= 0) {
    EndPhase2TimeOut();
    return;
  }
  if (s_.rats[0].state == 0) {
    int r = Draw(random_, 9);
    if (r == 1) {
      MoveHole();
      StartRun(0, 1, -kW);
      return;
    }
    if (r == 2) {
      StartRun(0, 2, s_.picture1.width);
      MoveHole();
      return;
    }
  }
  if (s_.rats[1].state != 0) return;
  int r = Draw(random_, 6);
  if (r != 1 && r != 2) return;
  random_.Reseed();
  s_.rats[1].top = Draw(random_, 3) == 1 ? 100 : 2040;
  if (r == 1) StartRun(1, 1, -kW);
  else StartRun(1, 2, s_.picture2.width);
}

void Game::MoveHole() {
  random_.Reseed();
  int r = Draw(random_, 2);
  if (s_.holeToggle == 2 && r == 1) {
    s_.picture1.left = 7560;
    s_.picture1.top = 3400;
    s_.picture1.width = 1740;
    s_.holeToggle = 1;
  } else if (s_.holeToggle == 1 && r == 2) {
    s_.picture1.left = 360;
    s_.picture1.top = 3080;
    s_.picture1.width = 1575;
    s_.holeToggle = 2;
  }
}

void Game::ClickRat(int index) {
  if (!s_.running || index < 0 || index > 1) return;
  host_.PlaySound(Sound::Bang);
  --s_.ammo;
  ++s_.hits;
  s_.label2 = std::to_string(s_.hits);
  s_.money += 3;
  ShowMoney();
  ShowAmmo();
  Rat& rat = s_.rats[index];
  rat.picture = rat.state == 1 ? RatPicture::Morto : RatPicture::MortoVolta;
  rat.state = 0;
  rat.alive = false;
  rat.deathTime = Now();
  if (s_.phase == 2) {
    s_.label2 = std::to_string(s_.hits) + "/" + std::to_string(s_.enteredCount);
    if (s_.hits == s_.enteredCount) {
      s_.running = false;
      s_.stage = Stage::BonusCount;
      s_.bonusInterval = 100;
      StopGameTimers();
      SetBonusTimer(true);
      return;
    }
  }
  if (s_.ammo <= 0) EndOutOfAmmo();
}

void Game::ClickMiss() {
  if (!s_.running) return;
  host_.PlaySound(Sound::Ricochet);
  --s_.ammo;
  ShowAmmo();
  if (s_.ammo <= 0) EndOutOfAmmo();
}

void Game::BonusTick() {
  if (!s_.bonusTimerOn) return;
  long t = NumericValue(s_.label1);
  if (t > 0) {
    long step = t > 5 ? 5 : 1;
    t -= step;
    s_.money += step;
    ShowMoney();
    s_.label1 = std::to_string(t);
    return;
  }
  SetBonusTimer(false);
  EndGame("Quirapo", "Parabéns, você concluiu a fase do game Quirapo");
}

void Game::EndOutOfAmmo() { EndGame("Quirapo - Demonstração", "Infelismente você ficou sem munição.  ok?"); }

void Game::EndPhase2TimeOut() {
  EndGame("Quirapo - Demonstração",
          "Restaram " + std::to_string(s_.enteredCount - s_.hits) + " ratos na casa");
}

void Game::EndGame(const std::string& title, const std::string& text) {
  // Nothing of the game runs while the box and the records prompt are open.
  s_.running = false;
  s_.stage = Stage::GameOver;
  StopGameTimers();
  host_.ShowMessage(title, text);
  CheckTopTen();
  s_.phase = 1;
  StartPhase();
}

void Game::CheckTopTen() {
  int place = RecordPlace(records_, s_.money);
  if (place == 0) return;
  host_.PlaySound(Sound::Valeu);
  std::string name = host_.AskName("Os 10 mais.",
                                   "Parabéns, Voce esta entre os 10 melhores.\r\rInforme o seu Nome:\r");
  if (name.empty()) return;
  InsertRecord(records_, place, name, s_.money);
  recordsFile_.Save(records_);
  s_.recordHighlight = place;
  s_.running = false;
  StopGameTimers();
  host_.ShowRecords();
}

bool Game::ShopTick() { return shop_ && shop_->Tick(); }

void Game::LeaveShop() {
  if (!shop_) return;
  s_.running = true;
  s_.form1Enabled = true;
  s_.money = shop_->balance();
  s_.ammo = shop_->ammo();
  shop_.reset();
  s_.stage = Stage::Playing;
  s_.phase = 2;
  s_.phase2Pending = true;
  StartGameTimers();
}

void Game::NewGame() {
  s_.phase = 1;
  StartPhase();
}

void Game::OpenRecords() {
  s_.recordHighlight = 0;
  host_.ShowRecords();
}

void Game::RecordsClosed() {
  // Closing the records form restarts the current phase's clock, but never play that is over
  // (the shop, the bonus count).
  if (s_.stage != Stage::Playing) return;
  s_.running = true;
  s_.paused = false;
  s_.phaseStartTime = Now();
  StartGameTimers();
}

void Game::TogglePause() {
  if (s_.stage != Stage::Playing) return;
  if (s_.running && !s_.paused) {
    StopGameTimers();
    s_.running = false;
    s_.paused = true;
    s_.pauseVisible = true;
    s_.pauseStart = Now();
  } else if (s_.paused) {
    s_.running = true;
    s_.paused = false;
    s_.pauseVisible = false;
    s_.phaseStartTime += Now() - s_.pauseStart;
    StartGameTimers();
  }
}

}  // namespace quirapo
