// The computer player's deepest look-ahead (level 5) over positions from every stage of a game.
// Goal: at most 5 ms for one search from any position.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "reversi/board.h"

namespace {

using pendrio::DiscColor;
using pendrio::ReversiBoard;

struct Position {
  ReversiBoard board;
  DiscColor toMove;
};

// Seeded random play to exactly `plies` moves (passes not counted); skips games that end sooner.
std::vector<Position> PositionsAfter(int plies, int count) {
  std::mt19937 random(7919u + static_cast<unsigned>(plies));
  std::vector<Position> positions;
  while (static_cast<int>(positions.size()) < count) {
    ReversiBoard board;
    pendrio::ResetBoard(board);
    DiscColor side = pendrio::kWhite;
    int played = 0;
    int passes = 0;
    while (played < plies && passes < 2) {
      std::vector<int> moves;
      for (int c = 0; c < pendrio::kCells; ++c)
        if (pendrio::IsLegalMove(board, c, side)) moves.push_back(c);
      if (moves.empty()) {
        ++passes;
      } else {
        passes = 0;
        pendrio::PlayMove(board, moves[random() % moves.size()], side);
        ++played;
      }
      side = pendrio::Opponent(side);
    }
    if (played == plies) positions.push_back({board, side});
  }
  return positions;
}

// One level-5 search per iteration, cycling through 16 positions of the same stage.
void BM_Level5Search(benchmark::State& state) {
  const std::vector<Position> positions = PositionsAfter(static_cast<int>(state.range(0)), 16);
  size_t next = 0;
  for (auto _ : state) {
    const Position& p = positions[next++ % positions.size()];
    int cell;
    benchmark::DoNotOptimize(pendrio::FindBestMove(p.board, p.toMove, cell, 5));
    benchmark::DoNotOptimize(cell);
  }
}
BENCHMARK(BM_Level5Search)->Arg(0)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Arg(50)->Unit(benchmark::kMillisecond);

// 64 middle-game positions searched in turn; worst_ms is the slowest single search seen.
void BM_Level5WorstOf64(benchmark::State& state) {
  std::vector<Position> positions;
  for (int plies : {14, 18, 22, 26}) {
    std::vector<Position> some = PositionsAfter(plies, 16);
    positions.insert(positions.end(), some.begin(), some.end());
  }
  double worst = 0;
  for (auto _ : state) {
    for (const Position& p : positions) {
      const auto start = std::chrono::steady_clock::now();
      int cell;
      benchmark::DoNotOptimize(pendrio::FindBestMove(p.board, p.toMove, cell, 5));
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      worst = std::max(worst, took.count());
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["searches"] = benchmark::Counter(static_cast<double>(positions.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Level5WorstOf64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
