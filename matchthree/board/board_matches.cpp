// Dealing, runs and their points, clearing, refilling, falling, cascades and the move search.
#include <algorithm>
#include <utility>

#include "matchthree/board/board_logic.h"
#include "matchthree/board/board_math.h"
#include "matchthree/board/sound_ids.h"

namespace winqor {
namespace {

constexpr int kLandingSoundGap = 10;  // updates between two landing sounds

// Base points of the n-th run scored by one swap (its cascades included).
int RunBasePoints(int runNumber) {
  static constexpr int kPoints[] = {10, 20, 30, 40, 60, 80, 110, 160, 210};
  return kPoints[std::clamp(runNumber, 1, 9) - 1];
}

}  // namespace

void BoardLogic::ClearGrid() {
  selected = nullptr;
  swapA = swapB = nullptr;
  for (auto& row : grid) {
    for (auto& cell : row) cell.reset();
  }
}

void BoardLogic::NewGame() {
  state = STATE_FALLING;
  idleTicks = 0;
  ClearGrid();  // the selection goes with the old gems
  for (int row = kGridSize - 1; row >= 0; --row) {
    for (int col = 0; col < kGridSize; ++col) {
      auto gem = std::make_unique<Gem>();
      gem->col = col;
      gem->row = row;
      gem->x = GetColumnX(col);
      const int below = row == kGridSize - 1 ? 0 : TruncInt(grid[row + 1][col]->y);
      gem->y = below - 65 - random_.Below(240);
      Gem* placed = gem.get();
      grid[row][col] = std::move(gem);
      do {
        placed->color = random_.Below(7);
      } while (HasRunOfThree());
    }
  }
}

bool BoardLogic::HasRunOfThree() const {
  for (int pass = 0; pass < 2; ++pass) {
    for (int line = 0; line < kGridSize; ++line) {
      int color = -1;
      int count = 0;
      for (int i = 0; i < kGridSize; ++i) {
        const Gem* gem = pass == 0 ? At(i, line) : At(line, i);
        if (!gem) {
          color = -1;
          count = 0;
        } else if (gem->color == color) {
          if (++count >= 3) return true;
        } else {
          color = gem->color;
          count = 1;
        }
      }
    }
  }
  return false;
}

bool BoardLogic::ScoreMatches() {
  int runs = 0;
  int longest = 0;
  int centreSum = 0;
  for (int pass = 0; pass < 2; ++pass) {  // rows, then columns
    for (int line = 0; line < kGridSize; ++line) {
      int color = -1;
      int length = 0;
      int first = 0;
      for (int i = 0; i < kGridSize; ++i) {
        const Gem* gem = pass == 0 ? At(i, line) : At(line, i);
        const bool lengthens = gem && color != -1 && gem->color == color;
        if (lengthens) ++length;
        const bool last = i == kGridSize - 1;
        if (!lengthens || last) {
          const int end = lengthens ? i + 1 : i;  // one past the run's last cell
          if (color != -1 && length >= 3) {
            int sumX = 0;
            int sumY = 0;
            for (int k = first; k < end; ++k) {
              Gem* member = pass == 0 ? At(k, line) : At(line, k);
              member->shrinking = true;
              member->shrinkFrame = 0;
              sumX = TruncInt(sumX + member->x);
              sumY = TruncInt(sumY + member->y);
            }
            const int centreX = sumX / length;
            const int centreY = sumY / length;
            ++moveRuns;
            int base = RunBasePoints(moveRuns);
            if (length > 3) base += (length - 3) * 10;
            if (length > 5) base += (length - 5) * 10;
            const int points = TruncInt(base * pointMultiplier);
            floatingTexts.push_back({centreX + kHalfGem, centreY + 16, 110, -1, points});
            gemsCleared += length;
            score += points;
            if (moveRuns == 1) {
              hintPulseTime = 0;
              hintPulse = 0;
              movePoints = 0;
            }
            const int excellent = TruncInt(120 * pointMultiplier);
            if (movePoints < excellent && movePoints + points >= excellent) {
              ShowBigText("EXCELLENT!", 200);
              Sound(sound::kExcellent);
            }
            movePoints += points;
            movePointsTime = TruncInt(std::clamp(3.0 * movePoints / pointMultiplier, 300.0, 1200.0));
            longest = std::max(longest, length);
            centreSum += centreX;
            ++runs;
          }
          if (!lengthens) {
            color = gem ? gem->color : -1;
            length = 1;
            first = i;
          }
        }
      }
    }
  }
  if (runs == 0) return false;
  idleTicks = 0;
  const int pan = GetPanForX(centreSum / runs + kHalfGem);
  Sound(longest == 3 ? sound::kGotSet : sound::kGotSetBig, pan);
  Sound(std::min(cascadeDepth - 1, 4) + sound::kCombo, pan);
  if (runs > 1) Sound(sound::kMultiShot, pan);
  return true;
}

bool BoardLogic::FindMove(Move* out, int index, bool rows, bool columns) {
  static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  int found = 0;
  for (int row = 0; row < kGridSize; ++row) {
    for (int col = 0; col < kGridSize; ++col) {
      if (!grid[row][col]) continue;
      for (const auto& step : kSteps) {
        const int fromCol = col + step[0];
        const int fromRow = row + step[1];
        if (!IsOnGrid(fromCol, fromRow)) continue;
        grid[row][col].swap(grid[fromRow][fromCol]);
        bool isMove = false;
        if (const Gem* moved = grid[row][col].get()) {
          const auto same = [&](int c, int r) { return IsOnGrid(c, r) && grid[r][c] &&
                                                       grid[r][c]->color == moved->color; };
          int left = col, right = col, top = row, bottom = row;
          while (same(left - 1, row)) --left;
          while (same(right + 1, row)) ++right;
          while (same(col, top - 1)) --top;
          while (same(col, bottom + 1)) ++bottom;
          isMove = (rows && right - left + 1 >= 3) || (columns && bottom - top + 1 >= 3);
        }
        grid[row][col].swap(grid[fromRow][fromCol]);
        if (!isMove) continue;
        if (found++ == index) {
          if (out) *out = {col, row, fromCol, fromRow};
          return true;
        }
      }
    }
  }
  return false;
}

void BoardLogic::UpdateClearing() {
  bool anyShrinking = false;
  for (auto& row : grid) {
    for (auto& cell : row) {
      if (!cell || !cell->shrinking) continue;
      if (Count() % 3 == 0) {
        ++cell->shrinkFrame;
        Dirty();
      }
      if (cell->shrinkFrame >= 6) {
        if (selected == cell.get()) selected = nullptr;
        cell.reset();
      } else {
        anyShrinking = true;
      }
    }
  }
  if (anyShrinking) return;
  Refill();
  Dirty();
  state = STATE_FALLING;
  ++cascadeDepth;
}

void BoardLogic::Refill() {
  bool added = true;
  while (added) {
    added = false;
    for (int col = 0; col < kGridSize; ++col) {
      int top = GetRowY(0);
      bool gap = false;
      for (int row = kGridSize - 1; row >= 0; --row) {
        auto& cell = grid[row][col];
        if (!cell) {
          gap = true;
          continue;
        }
        top = std::min(top, TruncInt(cell->y));
        if (gap) {  // every gem above the lowest gap moves down one cell
          ++cell->row;
          cell->velY = 1.0;
          grid[row + 1][col] = std::move(cell);
        }
      }
      if (!gap) continue;
      auto gem = std::make_unique<Gem>();
      gem->color = random_.Below(7);
      gem->velY = 0.3;
      gem->col = col;
      gem->row = 0;
      gem->x = GetColumnX(col);
      gem->y = top - 69;
      grid[0][col] = std::move(gem);
      added = true;
    }
  }
}

void BoardLogic::UpdateFalling() {
  bool moving = false;
  int landed = 0;
  int landedSum = 0;
  for (auto& row : grid) {
    for (auto& gem : row) {
      if (!gem) continue;
      const double rowY = GetRowY(gem->row);
      if (gem->y == rowY) {
        gem->velY = 0;
        continue;
      }
      moving = true;
      gem->y += gem->velY;
      if (gem->y >= rowY) {
        gem->y = rowY;
        ++landed;
        landedSum = TruncInt(landedSum + gem->x + kHalfGem);
      }
      gem->velY += 0.18;
    }
  }
  if (landed > 0 && std::abs(Count() - lastLandingTick) >= kLandingSoundGap) {
    lastLandingTick = Count();
    Sound(sound::kGemOnGem, GetPanForX(landedSum / landed));
  }
  if (moving) {
    Dirty();
    return;
  }
  if (ScoreMatches()) {
    state = STATE_CLEARING;
    Dirty();
    return;
  }
  if (!statsFrozen) {
    longestCascade = std::max(longestCascade, cascadeDepth);
    bestMove = std::max(bestMove, movePoints);
  }
  if (FindMove(nullptr, 0, true, true)) {
    state = STATE_IDLE;
  } else if (timed) {
    state = STATE_NO_MOVES;
  } else {
    ShowBigText("NO MOVES!", 400);
    EndGame(200);
  }
  Dirty();
}

void BoardLogic::UpdateNoMoves() {
  Dirty();
  bool allGone = true;
  for (int col = 0; col < kGridSize; ++col) {
    bool mayStart = random_.Below(15) == 0;
    for (int row = kGridSize - 1; row >= 0; --row) {
      Gem* gem = At(col, row);
      if (!gem) continue;
      if (gem->velY != 0) {
        gem->y += gem->velY;
        gem->velY += 0.18;
      } else if (mayStart) {
        gem->velY = 1.0;
        mayStart = false;
      }
      if (gem->y < kScreenHeight + 32) allGone = false;
    }
  }
  if (!allGone) return;
  clockDelay = 200;
  NewGame();
}

}  // namespace winqor
