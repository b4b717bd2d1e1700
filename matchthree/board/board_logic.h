#pragma once
// The match-three board's rules without drawing or devices: the 8 x 8 grid, selection, clicks and
// drags, swaps, runs, scoring, refills and cascades, levels and the bonus bar, the timed mode's
// clock, hints, pauses and the end of a game. The board widget `Board` wraps one `BoardLogic`,
// forwards input and its fixed 10 ms updates to it, draws its fields and implements `BoardHost`.
//
// Every time is counted in the host's update counter, which stops while the board is paused;
// random numbers are `random.Below(n)` (rand() mod n); the play clock reads `clock`.
//
// The fields are public: the drawing reads them and the saved game writes and reads them. Other
// code changes them only through the operations.
//
// The widget's own duties: build the first level's background before the rules are built (the
// constructor asks the host for it), draw, render the banner text when `BannerStarted` comes, and
// close dialog 9 when the board is destroyed (the rules call no host operation from their
// destructor; the whirlpool sound goes with `whirlSound`).
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "matchthree/board/board_geometry.h"
#include "matchthree/board/board_host.h"
#include "matchthree/board/board_random.h"
#include "matchthree/board/difficulty.h"
#include "matchthree/board/gem.h"
#include "platform/clock.h"

namespace winqor {

// A possible move: the cell that receives a gem and the neighbour whose gem moves into it.
struct Move {
  int col = -1, row = -1, fromCol = -1, fromRow = -1;
};

class BoardLogic {
 public:
  // Builds the first level (the host builds its background and shows it) and deals until the
  // board offers the beginner move; the board starts in STATE_FALLING.
  BoardLogic(BoardHost& host, BoardRandom& random, platform::Clock& clock,
             const DifficultyValues& difficulty, bool timed);
  BoardLogic(const BoardLogic&) = delete;
  BoardLogic& operator=(const BoardLogic&) = delete;
  ~BoardLogic();

  // --- the grid
  Gem* At(int col, int row) const { return IsOnGrid(col, row) ? grid[row][col].get() : nullptr; }
  Gem* GemAt(int x, int y) const;  // the first gem whose picture covers (x, y)
  bool IsSelected(const Gem* gem) const { return gem && gem == selected; }

  // --- one fixed update (10 ms) and the input
  void Update();
  void MouseMove(int x, int y);
  void HoverEnd();
  void MouseDown(int x, int y, int clickCount);
  void MoveWhilePressed(int x, int y);
  void KeyChar(char ch);
  void TrySwap(Gem* a, Gem* b);

  // --- operations of the application
  bool IsGameInProgress() const;
  void ShowHint();
  void Pause(bool userPause);
  void Resume(bool userPause);
  void AbandonGame();
  void EndGame(int delay);

  // --- matches, dealing and moves
  void NewGame();
  bool HasRunOfThree() const;
  bool ScoreMatches();
  // The index-th possible move in scan order; `out` may be null. Rows and columns choose which
  // runs a move may make.
  bool FindMove(Move* out, int index, bool rows, bool columns);
  void SetUpLevel();
  void StartLevelUp();
  void ShowBigText(const std::string& text, int updates);

  // The timed or normal bar target for the current progress, 0..340.
  int BarTarget() const;
  int Progress() const;   // shownScore - levelStartScore - trunc(drain)
  int LevelSpan() const;  // levelTargetScore - levelStartScore, never below 1

  // The played time in whole seconds so far.
  int ElapsedPlaySeconds() const;

  static constexpr int kBarLength = 340;

  // --- state (field names as in the saved game and the drawing)
  int level = 0;
  int levelNumber = 1;
  std::array<std::array<std::unique_ptr<Gem>, kGridSize>, kGridSize> grid;  // [row][col]
  BoardState state = STATE_FALLING;
  bool timed = false;
  bool noMoveYet = true;
  Gem* selected = nullptr;
  int selectAnim = 0;
  bool beginnerHintShown = false;
  // The beginner arrow bobs by beginnerWobbleStep every fourth update and turns at this distance.
  static constexpr int kBeginnerWobbleTurn = 3;
  int beginnerWobble = 0, beginnerWobbleStep = 1;
  int beginnerCol = -1, beginnerRow = -1, beginnerCol2 = -1;
  Gem* swapA = nullptr;
  Gem* swapB = nullptr;
  int swapAngle = 0;
  int swapCenterX = 0, swapCenterY = 0;
  int barValue = 0;
  uint32_t clockStart = 0;
  int playSeconds = 0;
  int finalSeconds = 0;
  int idleTicks = 0;
  int score = 0;
  double pointMultiplier = 0;
  int shownScore = 0;
  int gemsCleared = 0;
  int moveRuns = 0;
  int cascadeDepth = 0;
  int lastLandingTick = 0;
  int endDelay = 0;
  int longestCascade = 0;
  int bestMove = 0;
  int movePoints = 0;
  int movePointsTime = 0;
  double movePointsAlpha = 0;
  double hintPulse = 0;
  int hintPulseTime = 0, hintPulseLength = 0;
  bool restartAfterEnd = false;
  int pauseDepth = 0;
  int userPauseCount = 0;
  std::list<FloatingText> floatingTexts;
  bool statsFrozen = false;
  int reserved = 0;
  int levelStartScore = 0;
  int levelTargetScore = 0;
  int levelPoints = 0;
  double drain = 0, drainRate = 0, drainAccel = 0;
  int barImage = 23;
  int lastWarningTick = 0;
  int mouseX = -1, mouseY = -1;
  int pressX = 0, pressY = 0;
  std::string bigText;  // the banner's text
  bool bigTextShown = false;
  double bigTextPhase = 0;
  int bigTextTotal = 0, bigTextLeft = 0;
  int wipeY = 0;
  int wipeShift = 0;
  int holeFrame = 0;
  int clockDelay = 300;
  double whirlVolume = 0;
  bool levelBannerShown = false;
  std::unique_ptr<LoopingSound> whirlSound;

 private:
  int Count() const { return host_.UpdateCount(); }
  void Dirty() { host_.MarkDirty(); }
  void Sound(int id, int pan = 0) { host_.PlaySound(id, pan); }
  void TakeDownBeginnerHint();
  void DealWithBeginnerMove();
  void ClearGrid();

  // the state steps
  void UpdateSwap();
  void FinishSwap();
  void UpdateClearing();
  void Refill();
  void UpdateFalling();
  void UpdateNoMoves();
  void UpdateWhirlpool();
  void UpdateNewLevel();
  void UpdateGameOver();

  // the per-update steps before the state's own
  void UpdateBanner();
  void UpdateTimedClock();
  void UpdateHintPulse();
  void UpdateHoleFrame();
  void UpdateBeginnerWobble();
  void UpdateMovePoints();
  bool UpdateBar();
  void UpdateBarPicture(bool growing);
  void StartOfPlay();
  void UpdateIdleReminder();
  void UpdateShownScore();
  void UpdateSelection();
  void UpdateGemAnimations();
  void UpdateFloatingTexts();
  void CheckLevelAndTime();

  BoardHost& host_;
  BoardRandom& random_;
  platform::Clock& clock_;
  DifficultyValues difficulty_;
};

}  // namespace winqor
