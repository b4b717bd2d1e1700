// Construction, input, swaps and the order of one update.
#include "matchthree/board/board_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "matchthree/board/board_math.h"
#include "matchthree/board/sound_ids.h"

namespace winqor {

BoardLogic::BoardLogic(BoardHost& host, BoardRandom& random, platform::Clock& clock,
                       const DifficultyValues& difficulty, bool timedMode)
    : host_(host), random_(random), clock_(clock), difficulty_(difficulty) {
  timed = timedMode;
  clockStart = clock_.NowMs();
  SetUpLevel();
  levelTargetScore = levelPoints;
  levelStartScore = 0;
  host_.ShowNextBackground();
  DealWithBeginnerMove();
  state = STATE_FALLING;
}

BoardLogic::~BoardLogic() = default;

void BoardLogic::DealWithBeginnerMove() {
  beginnerCol = beginnerRow = beginnerCol2 = -1;
  while (beginnerCol == -1) {
    NewGame();
    Move move;
    for (int i = 0; FindMove(&move, i, true, false); ++i) {
      if (move.fromCol == move.col + 1 && move.fromRow == move.row && move.row >= 4 &&
          move.row <= 6 && move.col >= 1 && move.col <= 6) {
        beginnerCol = move.col;
        beginnerRow = move.row;
        beginnerCol2 = move.col + 1;
        break;
      }
    }
  }
}

Gem* BoardLogic::GemAt(int x, int y) const {
  for (const auto& row : grid) {
    for (const auto& gem : row) {
      if (gem && gem->x <= x && x < gem->x + kGemSize && gem->y <= y && y < gem->y + kGemSize) {
        return gem.get();
      }
    }
  }
  return nullptr;
}

bool BoardLogic::IsGameInProgress() const {
  return !noMoveYet && state != STATE_GAME_OVER && state != STATE_NO_GAME;
}

// --- input

void BoardLogic::MouseMove(int x, int y) {
  mouseX = x;
  mouseY = y;
}

void BoardLogic::HoverEnd() { mouseX = mouseY = -1; }

void BoardLogic::MouseDown(int x, int y, int clickCount) {
  if (userPauseCount > 0) {
    Resume(true);
    return;
  }
  pressX = x;
  pressY = y;
  if (state == STATE_GAME_OVER || state == STATE_NO_GAME || state == STATE_LEVEL_UP ||
      state == STATE_NEW_LEVEL) {
    return;
  }
  if (clickCount <= 0) {  // the right button only deselects
    selected = nullptr;
    Dirty();
    return;
  }
  Gem* q = GemAt(x, y);
  if (!selected) {
    if (q) {
      selected = q;
      selectAnim = 0;
      Dirty();
      Sound(sound::kSelect, GetPanForX(TruncInt(q->x + kHalfGem)));
    }
    return;
  }
  if (state != STATE_IDLE) return;
  const int dx = TruncInt(x - (selected->x + kHalfGem));
  const int dy = TruncInt(y - (selected->y + kHalfGem));
  const int major = std::max(std::abs(dx), std::abs(dy));
  const int minor = std::min(std::abs(dx), std::abs(dy));
  if (major > 21 && major <= 88.2 && minor <= 26) {
    int col = selected->col;
    int row = selected->row;
    if (std::abs(dx) > std::abs(dy)) {
      col += dx < 0 ? -1 : 1;
    } else {
      row += dy < 0 ? -1 : 1;
    }
    if (IsOnGrid(col, row)) q = At(col, row);
  }
  if (q && q != selected) TrySwap(selected, q);
  selected = nullptr;
  Dirty();
}

void BoardLogic::MoveWhilePressed(int x, int y) {
  if (!selected || state != STATE_IDLE) return;
  const int dx = x - pressX;
  const int dy = y - pressY;
  if (std::abs(dx) < 16 && std::abs(dy) < 16) return;
  const int col = selected->col;
  const int row = selected->row;
  Gem* target = nullptr;
  if (std::abs(dx) > std::abs(dy)) {
    if (dx > 0 && col < kGridSize - 1) {
      target = At(col + 1, row);
    } else if (dx < 0 && col > 0) {
      target = At(col - 1, row);
    }
  } else {
    if (dy > 0 && row < kGridSize - 1) {
      target = At(col, row + 1);
    } else if (dy < 0 && row > 0) {
      target = At(col, row - 1);
    }
  }
  if (target) TrySwap(selected, target);
  Dirty();
}

void BoardLogic::KeyChar(char) {
  if (userPauseCount > 0) {
    Resume(true);
  } else {
    Pause(true);
  }
}

// --- swaps

void BoardLogic::TakeDownBeginnerHint() {
  host_.ClearBeginnerHintWish();
  beginnerHintShown = false;
  host_.CloseBeginnerHint();
}

void BoardLogic::TrySwap(Gem* a, Gem* b) {
  if (std::abs(a->col - b->col) + std::abs(a->row - b->row) != 1) {
    Sound(sound::kBad);
    return;
  }
  if (beginnerHintShown && a->col == beginnerCol && a->row == beginnerRow &&
      b->col == beginnerCol2 && b->row == beginnerRow) {
    TakeDownBeginnerHint();
  }
  swapA = a;
  swapB = b;
  swapAngle = 0;
  swapCenterX = TruncInt((a->x + b->x) / 2);
  swapCenterY = TruncInt((a->y + b->y) / 2);
  for (Gem* gem : {a, b}) {
    gem->swapOffsetX = TruncInt(gem->x - swapCenterX);
    gem->swapOffsetY = TruncInt(gem->y - swapCenterY);
  }
  state = STATE_SWAPPING;
}

void BoardLogic::UpdateSwap() {
  Dirty();
  swapAngle += 5;
  if (swapAngle != 180) {
    const double k = std::cos(swapAngle * 3.14159 / 180);
    for (Gem* gem : {swapA, swapB}) {
      gem->x = TruncInt(swapCenterX + gem->swapOffsetX * k);
      gem->y = TruncInt(swapCenterY + gem->swapOffsetY * k);
    }
    return;
  }
  FinishSwap();
}

void BoardLogic::FinishSwap() {
  Gem* a = swapA;
  Gem* b = swapB;
  grid[a->row][a->col].swap(grid[b->row][b->col]);
  std::swap(a->col, b->col);
  std::swap(a->row, b->row);
  for (Gem* gem : {a, b}) {
    gem->x = GetColumnX(gem->col);
    gem->y = GetRowY(gem->row);
  }
  cascadeDepth = 1;
  moveRuns = 0;
  if (ScoreMatches()) {
    swapA = swapB = nullptr;
    state = STATE_CLEARING;
    noMoveYet = false;
    if (beginnerHintShown) TakeDownBeginnerHint();
  } else if (state == STATE_SWAPPING) {
    a->swapOffsetX = -a->swapOffsetX;
    a->swapOffsetY = -a->swapOffsetY;
    b->swapOffsetX = -a->swapOffsetX;
    b->swapOffsetY = -a->swapOffsetY;
    swapAngle = 0;
    Sound(sound::kBad);
    state = STATE_SWAPPING_BACK;
  } else {
    swapA = swapB = nullptr;
    state = STATE_IDLE;
  }
}

// --- one update

void BoardLogic::Update() {
  if (pauseDepth > 0 || userPauseCount > 0) return;
  host_.AdvanceUpdateCount();
  UpdateBanner();
  if (clockDelay > 0) --clockDelay;
  UpdateTimedClock();
  UpdateHintPulse();
  UpdateHoleFrame();
  UpdateBeginnerWobble();
  UpdateMovePoints();
  UpdateBarPicture(UpdateBar());
  if (Count() == 150) StartOfPlay();
  UpdateIdleReminder();
  UpdateShownScore();
  UpdateSelection();
  UpdateGemAnimations();
  UpdateFloatingTexts();
  if (state == STATE_IDLE) CheckLevelAndTime();
  switch (state) {
    case STATE_FALLING: UpdateFalling(); break;
    case STATE_IDLE: break;
    case STATE_SWAPPING:
    case STATE_SWAPPING_BACK: UpdateSwap(); break;
    case STATE_CLEARING: UpdateClearing(); break;
    case STATE_GAME_OVER: UpdateGameOver(); break;
    case STATE_NO_GAME: break;
    case STATE_LEVEL_UP: UpdateWhirlpool(); break;
    case STATE_NEW_LEVEL: UpdateNewLevel(); break;
    case STATE_NO_MOVES: UpdateNoMoves(); break;
  }
}

}  // namespace winqor
