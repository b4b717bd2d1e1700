#pragma once
// The Reversi rules: the 8 x 8 board, legality, flips and the computer's look-ahead search.
// Plain functions over a board; they keep no state of their own.
#include <array>
#include <cstdint>

namespace pendrio {

// What a cell holds, and which side is to move (kEmpty there: nobody, the game is over).
enum DiscColor : int32_t { kEmpty = 0, kWhite = 1, kBlack = 2 };

constexpr int kCells = 64;

// Cell index = row * 8 + column, row 0 at the top, column 0 at the left.
using ReversiBoard = std::array<DiscColor, kCells>;

// The eight index steps, in the order every loop over directions runs:
// east, south-east, south, south-west, west, north-west, north, north-east.
constexpr std::array<int, 8> kDirectionTable{+1, +9, +8, +7, -1, -9, -8, -7};

// The colour that answers `colour`: Black for White, White for anything else.
constexpr DiscColor Opponent(DiscColor colour) { return colour == kWhite ? kBlack : kWhite; }

// True when one step from `cell` in `direction` (0..7) lands on the board.
bool StepStaysOnBoard(int cell, int direction);

// Counts the discs of each colour (both counts start at 0).
void CountDiscs(const ReversiBoard& board, int& white, int& black);

// Clears the board and sets the start position: 27 and 36 Black, 28 and 35 White.
void ResetBoard(ReversiBoard& board);

void CopyBoard(const ReversiBoard& source, ReversiBoard& destination);

// How many opponent discs a disc of `colour` on `cell` would turn. The cell's own content is
// not looked at. 0 for a cell off the board or a colour other than White or Black.
int CountFlips(const ReversiBoard& board, int cell, DiscColor colour);

// True when the cell is empty and a disc there would turn at least one disc.
bool IsLegalMove(const ReversiBoard& board, int cell, DiscColor colour);

// Places the disc and turns every bracketed run; callers play only legal cells.
void PlayMove(ReversiBoard& board, int cell, DiscColor colour);

// The move's flips less the opponent's best answer searched to depth - 1 (plain flips when
// the opponent then has no move).
int ScoreWithReply(const ReversiBoard& board, int cell, DiscColor colour, int depth);

// The best value of a legal move for `colour` looked ahead `depth` plies (flips alone below
// depth 2), ties to the lowest cell. With no legal move: -100 and cell -1.
int FindBestMove(const ReversiBoard& board, DiscColor colour, int& cell, int depth);

}  // namespace pendrio
