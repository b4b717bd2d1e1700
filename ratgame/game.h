#pragma once
// The rules of the rat-shooting game: the two phases with their clock, the two rats, shots,
// money and ammunition, the shop between the phases, the ends of a game and the top-ten table.
// Plain C++: the forms call the handlers below for their timers, clicks and menus, draw the state
// and carry out what the game asks of its host. Positions and sizes are in twips.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "ratgame/random_source.h"
#include "ratgame/records.h"
#include "ratgame/shop.h"
#include "ratgame/sound.h"

namespace quirapo {

enum class RatPicture { Vivo, Volta, Morto, MortoVolta };
enum class Background { Outside, Inside };

// Where the game stands. A paused game is Playing with `paused` set.
enum class Stage { Playing, Shop, BonusCount, GameOver };

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
};

struct Rat {
  static constexpr int kWidth = 615;
  static constexpr int kHeight = 300;

  int state = 0;  // 0 idle, 1 running right, 2 running left
  bool alive = true;
  bool decided = false;
  uint32_t deathTime = 0;
  bool paused = false;
  uint32_t pauseStart = 0;
  int pictureAfterPause = 0;  // 0 none, 1 volta, 2 vivo
  int speed = 40;
  int left = 0, top = 0;
  RatPicture picture = RatPicture::Vivo;
};

struct GameState {
  // Game-wide values.
  int phase = 1;
  bool running = false;
  long money = 0;
  long ammo = 0;
  int enteredCount = 0;
  uint32_t phaseStartTime = 0;
  bool phase2Pending = false;
  Stage stage = Stage::Playing;
  bool paused = false;
  uint32_t pauseStart = 0;
  int recordHighlight = 0;
  bool recordsLoaded = false;

  // Form1's values and what it shows.
  std::array<Rat, 2> rats;
  int hits = 0;
  int holeToggle = 2;
  Box picture1{0, 3300, 2350, 240};
  Box picture2{7250, 3240, 1890, 255};
  bool image3Visible = false;
  Background background = Background::Outside;
  std::string label1 = "180";  // seconds left
  std::string label2 = "0";    // hits
  std::string label3 = "0";    // entered rats
  std::string label4 = "100";  // ammunition
  std::string label11 = "0";   // money
  bool enteredVisible = true;  // Label3 and Label6
  bool pauseVisible = false;   // Label9
  bool form1Enabled = true;

  // Timers: Timer1..Timer6 and geral switch together; tmbonus on its own.
  bool gameTimersOn = false;
  bool bonusTimerOn = false;
  int geralInterval = 1000;
  int bonusInterval = 100;
  uint32_t geralStarts = 0;  // counts every (re)start of geral's interval
};

// What the game asks of the forms around it.
class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual void PlaySound(Sound sound) = 0;
  // A blocking message box with the information icon.
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
  // A blocking input box; empty for Cancel.
  virtual std::string AskName(const std::string& title, const std::string& prompt) = 0;
  // Shows the shop without blocking (the game already holds its Shop).
  virtual void ShowShop() = 0;
  // Shows the records form without blocking.
  virtual void ShowRecords() = 0;
  // The timers' switches or geral's interval changed.
  virtual void TimersChanged() = 0;
};

class Game {
 public:
  static constexpr int kPhaseSeconds = 180;
  static constexpr int kTimerIntervalsMs[6] = {7, 11, 13, 5, 7, 17};

  Game(platform::Clock& clock, RandomSource& random, GameHost& host, RecordsFile records);

  // Form1's load: phase 1 and, the first time, the records table.
  void Load();
  void StartPhase();

  // Timers.
  void Timer1Tick();    // Timer1: the start of phase 2 after the shop, else a step of rat 1
  void Rat1TimerTick();  // Timer2, Timer3
  void Rat2TimerTick();  // Timer4, Timer5, Timer6
  void GeralTick();      // the one-second clock
  void BonusTick();      // tmbonus

  // Shots: mouse-down on a rat's picture, or on the form, a strip or Image3.
  void ClickRat(int index);
  void ClickMiss();

  // The shop, while it is open.
  std::optional<Shop>& shop() { return shop_; }
  // One tick of the shop's timer; true when a bullet was bought or sold.
  bool ShopTick();
  void LeaveShop();

  // Menus and the records form.
  void NewGame();
  void OpenRecords();
  void RecordsClosed();
  void TogglePause();

  const RecordTable& records() const { return records_; }
  const GameState& state() const { return s_; }
  // For tests that set up a situation.
  GameState& mutableState() { return s_; }

 private:
  uint32_t Now() { return clock_.NowMs(); }
  bool Passed(uint32_t since, uint32_t ms) { return platform::TicksBetween(since, Now()) >= ms; }
  void StopGameTimers();
  void StartGameTimers();
  void SetBonusTimer(bool on);
  void LoadRecords();
  void CheckTopTen();
  void EndGame(const std::string& title, const std::string& text);
  void EndOutOfAmmo();
  void EndPhase2TimeOut();
  void RatStep(int index);
  void EndRatPauses();
  int SecondsLeft();
  void StartRun(int index, int direction, int left);
  void Phase1Second();
  void Phase2Second();
  void MoveHole();
  void ShowMoney() { s_.label11 = std::to_string(s_.money); }
  void ShowAmmo() { s_.label4 = std::to_string(s_.ammo); }
  Box& Strip(int index) { return index == 0 ? s_.picture1 : s_.picture2; }

  platform::Clock& clock_;
  RandomSource& random_;
  GameHost& host_;
  RecordsFile recordsFile_;
  RecordTable records_;
  std::optional<Shop> shop_;
  GameState s_;
};

}  // namespace quirapo
