// FindBestMove: the look-ahead as the rules define it (value of a move = its flips less the
// opponent's best answer one ply shallower, a pass counting 0; ties to the lowest cell), computed
// on bitboards with alpha-beta cut-offs. Cut-offs never change the root's value or its cell:
// every root move is searched with a window that decides exactly whether it beats the best so
// far, and only a strictly better value replaces it.
#include <bit>
#include <cstdint>

#include "reversi/board.h"

namespace pendrio {
namespace {

using Bits = uint64_t;

constexpr int kNoMoveValue = -100;
constexpr int kInfinity = 1 << 20;
constexpr Bits kNotColumn0 = 0xfefefefefefefefeULL;
constexpr Bits kNotColumn7 = 0x7f7f7f7f7f7f7f7fULL;

// One step of every disc in `x` in direction D (the board's direction numbers); discs that
// would leave the board are dropped.
template <int D>
constexpr Bits Step(Bits x) {
  if constexpr (D == 0) return (x << 1) & kNotColumn0;
  if constexpr (D == 1) return (x << 9) & kNotColumn0;
  if constexpr (D == 2) return x << 8;
  if constexpr (D == 3) return (x << 7) & kNotColumn7;
  if constexpr (D == 4) return (x >> 1) & kNotColumn7;
  if constexpr (D == 5) return (x >> 9) & kNotColumn7;
  if constexpr (D == 6) return x >> 8;
  if constexpr (D == 7) return (x >> 7) & kNotColumn0;
}

struct Position {
  Bits own;    // the discs of the side to move
  Bits opp;    // the opponent's
  Bits empty;  // cells a disc may be placed on
};

template <int D>
Bits MovesTowards(Bits own, Bits opp) {
  Bits x = Step<D>(own) & opp;
  for (int i = 0; i < 5; ++i) x |= Step<D>(x) & opp;
  return Step<D>(x);
}

Bits LegalMoves(const Position& p) {
  const Bits m = MovesTowards<0>(p.own, p.opp) | MovesTowards<1>(p.own, p.opp) | MovesTowards<2>(p.own, p.opp) |
                 MovesTowards<3>(p.own, p.opp) | MovesTowards<4>(p.own, p.opp) | MovesTowards<5>(p.own, p.opp) |
                 MovesTowards<6>(p.own, p.opp) | MovesTowards<7>(p.own, p.opp);
  return m & p.empty;
}

template <int D>
Bits FlipsTowards(Bits own, Bits opp, Bits move) {
  Bits run = 0;
  Bits x = Step<D>(move);
  while (x & opp) {
    run |= x;
    x = Step<D>(x);
  }
  return (x & own) ? run : 0;
}

Bits Flips(const Position& p, Bits move) {
  return FlipsTowards<0>(p.own, p.opp, move) | FlipsTowards<1>(p.own, p.opp, move) |
         FlipsTowards<2>(p.own, p.opp, move) | FlipsTowards<3>(p.own, p.opp, move) |
         FlipsTowards<4>(p.own, p.opp, move) | FlipsTowards<5>(p.own, p.opp, move) |
         FlipsTowards<6>(p.own, p.opp, move) | FlipsTowards<7>(p.own, p.opp, move);
}

// The position after `move`, seen from the opponent, who is to move next.
Position After(const Position& p, Bits move, Bits flips) {
  return {p.opp & ~flips, p.own | move | flips, p.empty & ~move};
}

// The best value for the side to move at `depth`, given `moves` (not empty). Exact when it
// lies strictly inside (alpha, beta); otherwise a bound on the same side of the window.
// `bestMove` gets the lowest move of the best value when the result is exact.
int Best(const Position& p, Bits moves, int depth, int alpha, int beta, Bits* bestMove) {
  int best = -kInfinity;
  for (Bits rest = moves; rest; rest &= rest - 1) {
    const Bits move = rest & (~rest + 1);
    const Bits flips = Flips(p, move);
    const int turned = std::popcount(flips);
    int value = turned;
    if (depth >= 2) {
      const Position next = After(p, move, flips);
      const Bits replies = LegalMoves(next);
      if (replies) {
        // The move beats max(alpha, best) only if the reply stays below turned - max(alpha, best).
        const int floor = best > alpha ? best : alpha;
        value = turned - Best(next, replies, depth - 1, turned - beta, turned - floor, nullptr);
      }
    }
    if (value > best) {
      best = value;
      if (bestMove) *bestMove = move;
      if (best >= beta) break;
    }
  }
  return best;
}

}  // namespace

int FindBestMove(const ReversiBoard& board, DiscColor colour, int& cell, int depth) {
  cell = -1;
  if (colour != kWhite && colour != kBlack) return kNoMoveValue;
  Position p{0, 0, 0};
  for (int c = 0; c < kCells; ++c) {
    const Bits bit = Bits{1} << c;
    if (board[c] == colour) p.own |= bit;
    else if (board[c] == Opponent(colour)) p.opp |= bit;
    else if (board[c] == kEmpty) p.empty |= bit;
  }
  const Bits moves = LegalMoves(p);
  if (!moves) return kNoMoveValue;
  Bits bestMove = 0;
  const int best = Best(p, moves, depth, -kInfinity, kInfinity, &bestMove);
  cell = std::countr_zero(bestMove);
  return best;
}

}  // namespace pendrio
