#include "reversi/board.h"

namespace pendrio {
namespace {

bool IsCell(int cell) { return cell >= 0 && cell < kCells; }
bool IsSide(DiscColor colour) { return colour == kWhite || colour == kBlack; }

// The number of opponent discs between `cell` and the first disc of `colour` in `direction`;
// 0 when the run is empty, open at the edge or ends on an empty cell.
int ClosedRun(const ReversiBoard& board, int cell, int direction, DiscColor colour) {
  if (!StepStaysOnBoard(cell, direction)) return 0;
  const int step = kDirectionTable[direction];
  const DiscColor opponent = Opponent(colour);
  int at = cell + step;
  int run = 0;
  while (board[at] == opponent) {
    ++run;
    if (!StepStaysOnBoard(at, direction)) return 0;
    at += step;
  }
  return board[at] == colour ? run : 0;
}

}  // namespace

bool StepStaysOnBoard(int cell, int direction) {
  const int column = cell % 8;
  switch (direction) {
    case 0: return column != 7;
    case 1: return column != 7 && cell <= 55;
    case 2: return cell <= 55;
    case 3: return column != 0 && cell <= 55;
    case 4: return column != 0;
    case 5: return column != 0 && cell >= 8;
    case 6: return cell >= 8;
    case 7: return column != 7 && cell >= 8;
    default: return false;
  }
}

void CountDiscs(const ReversiBoard& board, int& white, int& black) {
  white = 0;
  black = 0;
  for (DiscColor c : board) {
    if (c == kWhite) ++white;
    else if (c != kEmpty) ++black;
  }
}

void ResetBoard(ReversiBoard& board) {
  board.fill(kEmpty);
  board[27] = kBlack;
  board[36] = kBlack;
  board[28] = kWhite;
  board[35] = kWhite;
}

void CopyBoard(const ReversiBoard& source, ReversiBoard& destination) { destination = source; }

int CountFlips(const ReversiBoard& board, int cell, DiscColor colour) {
  if (!IsCell(cell) || !IsSide(colour)) return 0;
  int sum = 0;
  for (int direction = 0; direction < 8; ++direction) sum += ClosedRun(board, cell, direction, colour);
  return sum;
}

bool IsLegalMove(const ReversiBoard& board, int cell, DiscColor colour) {
  return IsCell(cell) && board[cell] == kEmpty && CountFlips(board, cell, colour) > 0;
}

void PlayMove(ReversiBoard& board, int cell, DiscColor colour) {
  if (!IsCell(cell) || !IsSide(colour)) return;
  board[cell] = colour;
  for (int direction = 0; direction < 8; ++direction) {
    const int run = ClosedRun(board, cell, direction, colour);
    for (int i = 1; i <= run; ++i) board[cell + i * kDirectionTable[direction]] = colour;
  }
}

int ScoreWithReply(const ReversiBoard& board, int cell, DiscColor colour, int depth) {
  const int flips = CountFlips(board, cell, colour);
  ReversiBoard after;
  CopyBoard(board, after);
  PlayMove(after, cell, colour);
  int replyCell = -1;
  const int reply = FindBestMove(after, Opponent(colour), replyCell, depth - 1);
  return replyCell == -1 ? flips : flips - reply;
}

}  // namespace pendrio
