#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reversi/board.h"
#include "reversi/tests/board_diagram.h"

namespace pendrio {
namespace {

ReversiBoard Start() {
  ReversiBoard board;
  ResetBoard(board);
  return board;
}

std::vector<int> LegalCells(const ReversiBoard& board, DiscColor colour) {
  std::vector<int> cells;
  for (int c = 0; c < kCells; ++c)
    if (IsLegalMove(board, c, colour)) cells.push_back(c);
  return cells;
}

// An independent model: rows and columns, steps as (row, column) pairs in the table's order.
namespace reference {

constexpr int kSteps[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

bool Inside(int r, int c) { return r >= 0 && r < 8 && c >= 0 && c < 8; }

// The discs a move at (r, c) would turn, in every direction.
std::vector<int> Flipped(const ReversiBoard& b, int r, int c, DiscColor me) {
  const DiscColor them = me == kWhite ? kBlack : kWhite;
  std::vector<int> all;
  for (const auto& s : kSteps) {
    std::vector<int> run;
    int rr = r + s[0], cc = c + s[1];
    while (Inside(rr, cc) && b[rr * 8 + cc] == them) {
      run.push_back(rr * 8 + cc);
      rr += s[0];
      cc += s[1];
    }
    if (!run.empty() && Inside(rr, cc) && b[rr * 8 + cc] == me) all.insert(all.end(), run.begin(), run.end());
  }
  return all;
}

// Turns the runs a move at (r, c) brackets on `b` itself; returns how many were turned.
int Apply(ReversiBoard& b, int r, int c, DiscColor me) {
  const DiscColor them = me == kWhite ? kBlack : kWhite;
  int turned = 0;
  for (const auto& s : kSteps) {
    int n = 0;
    int rr = r + s[0], cc = c + s[1];
    while (Inside(rr, cc) && b[rr * 8 + cc] == them) {
      ++n;
      rr += s[0];
      cc += s[1];
    }
    if (n == 0 || !Inside(rr, cc) || b[rr * 8 + cc] != me) continue;
    for (int k = 1; k <= n; ++k) b[(r + k * s[0]) * 8 + c + k * s[1]] = me;
    turned += n;
  }
  return turned;
}

// The look-ahead as the rules state it: plain recursion over every legal move.
int Best(const ReversiBoard& b, DiscColor me, int depth, int& bestCell) {
  int best = -100;
  bestCell = -1;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (b[r * 8 + c] != kEmpty) continue;
      ReversiBoard after = b;
      const int turned = Apply(after, r, c, me);
      if (turned == 0) continue;
      int value = turned;
      if (depth >= 2) {
        after[r * 8 + c] = me;
        int replyCell;
        const int reply = Best(after, me == kWhite ? kBlack : kWhite, depth - 1, replyCell);
        if (replyCell != -1) value -= reply;
      }
      if (value > best) {
        best = value;
        bestCell = r * 8 + c;
      }
    }
  }
  return best;
}

}  // namespace reference

// Positions reached by seeded random play, with the side to move.
struct Position {
  ReversiBoard board;
  DiscColor toMove;
};

std::vector<Position> RandomPositions(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::vector<Position> positions;
  while (static_cast<int>(positions.size()) < count) {
    ReversiBoard board = Start();
    DiscColor side = kWhite;
    const int plies = std::uniform_int_distribution<int>(0, 58)(random);
    for (int ply = 0; ply < plies; ++ply) {
      std::vector<int> moves = LegalCells(board, side);
      if (moves.empty()) {
        side = Opponent(side);
        if (LegalCells(board, side).empty()) break;
        continue;
      }
      PlayMove(board, moves[random() % moves.size()], side);
      side = Opponent(side);
    }
    positions.push_back({board, side});
  }
  return positions;
}

TEST(StepStaysOnBoard, MatchesTheGridForEveryCellAndDirection) {
  for (int cell = 0; cell < kCells; ++cell) {
    for (int d = 0; d < 8; ++d) {
      const bool inside = reference::Inside(cell / 8 + reference::kSteps[d][0], cell % 8 + reference::kSteps[d][1]);
      EXPECT_EQ(StepStaysOnBoard(cell, d), inside) << "cell " << cell << " direction " << d;
      if (inside) {
        EXPECT_EQ(cell + kDirectionTable[d],
                  (cell / 8 + reference::kSteps[d][0]) * 8 + cell % 8 + reference::kSteps[d][1]);
      }
    }
  }
  EXPECT_FALSE(StepStaysOnBoard(10, 8));
  EXPECT_FALSE(StepStaysOnBoard(10, -1));
}

TEST(StepStaysOnBoard, Corners) {
  for (int d = 0; d < 8; ++d) {
    EXPECT_EQ(StepStaysOnBoard(0, d), d <= 2) << d;
    EXPECT_EQ(StepStaysOnBoard(63, d), d >= 4 && d <= 6) << d;
  }
  EXPECT_TRUE(StepStaysOnBoard(7, 3));
  EXPECT_FALSE(StepStaysOnBoard(7, 7));
}

TEST(Board, StartPositionAndCounts) {
  ReversiBoard board = Start();
  int white = -1, black = -1;
  CountDiscs(board, white, black);
  EXPECT_EQ(white, 2);
  EXPECT_EQ(black, 2);
  EXPECT_EQ(board[27], kBlack);
  EXPECT_EQ(board[36], kBlack);
  EXPECT_EQ(board[28], kWhite);
  EXPECT_EQ(board[35], kWhite);
  EXPECT_EQ(LegalCells(board, kWhite), (std::vector<int>{19, 26, 37, 44}));
  EXPECT_EQ(LegalCells(board, kBlack), (std::vector<int>{20, 29, 34, 43}));
  for (int cell : {19, 26, 37, 44}) EXPECT_EQ(CountFlips(board, cell, kWhite), 1);

  ReversiBoard copy{};
  CopyBoard(board, copy);
  EXPECT_EQ(copy, board);
}

TEST(CountFlips, RunsOnSmallFixtures) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int cell;
    DiscColor colour;
    int flips;
  };
  const std::vector<Case> cases = {
      {"run to the east edge stays open", {"..BBBBBB", "........", "........", "........", "........", "........", "........", "........"}, 1, kWhite, 0},
      {"run closed at the edge", {".BBBBBBW", "........", "........", "........", "........", "........", "........", "........"}, 0, kWhite, 6},
      {"own neighbour gives nothing", {".WBW....", "........", "........", "........", "........", "........", "........", "........"}, 0, kWhite, 0},
      {"gap ends the run", {".B.W....", "........", "........", "........", "........", "........", "........", "........"}, 0, kWhite, 0},
      {"no wrap to the next row", {"......BB", "W.......", "........", "........", "........", "........", "........", "........"}, 5, kWhite, 0},
      {"diagonal into the corner", {"W.......", ".B......", "..B.....", "........", "........", "........", "........", "........"}, 27, kWhite, 2},
      {"three directions at once", {"........", "....W.W.", "....BB..", "...B.BBW", "........", "........", "........", "........"}, 28, kWhite, 4},
      {"all eight directions", {"W..W..W.", ".B.B.B..", "..BBB...", "WBB.BBW.", "..BBB...", ".B.B.B..", "W..W..W.", "........"}, 27, kWhite, 16},
      {"Black's view", {"........", "........", "...WB...", "...BW...", "........", "........", "........", "........"}, 19, kBlack, 0},
      {"off the board", {"........", "........", "........", "........", "........", "........", "........", "........"}, 64, kWhite, 0},
      {"nobody's colour", {"........", "........", "...WB...", "...BW...", "........", "........", "........", "........"}, 18, kEmpty, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReversiBoard board = Diagram(c.rows);
    EXPECT_EQ(CountFlips(board, c.cell, c.colour), c.flips);
    if (c.cell >= 0 && c.cell < kCells) {
      const int expected = static_cast<int>(reference::Flipped(board, c.cell / 8, c.cell % 8, c.colour).size());
      EXPECT_EQ(CountFlips(board, c.cell, c.colour), c.colour == kEmpty ? 0 : expected);
    }
  }
}

TEST(IsLegalMove, NeedsAnEmptyCellThatTurnsSomething) {
  ReversiBoard board = Diagram({"WBB.....", "........", "........", "........", "........", "........", "........", "........"});
  board[3] = kWhite;
  // Cell 3 is taken, yet a disc there would bracket the run back to cell 0.
  EXPECT_EQ(CountFlips(board, 3, kWhite), 2);
  EXPECT_FALSE(IsLegalMove(board, 3, kWhite));
  EXPECT_FALSE(IsLegalMove(board, 4, kWhite));
  EXPECT_FALSE(IsLegalMove(board, -1, kWhite));
  EXPECT_FALSE(IsLegalMove(board, 99, kWhite));
}

TEST(PlayMove, TurnsEveryBracketedRunAndKeepsTheClosingDiscs) {
  ReversiBoard board =
      Diagram({"W..W..W.", ".B.B.B..", "..BBB...", "WBB.BBW.", "..BBB...", ".B.B.B..", "W..W..W.", "........"});
  PlayMove(board, 27, kWhite);
  EXPECT_EQ(board, Diagram({"W..W..W.", ".W.W.W..", "..WWW...", "WWWWWWW.", "..WWW...", ".W.W.W..", "W..W..W.", "........"}));

  ReversiBoard partial = Diagram({".BW.....", "B.......", "W.......", "........", "........", "........", "........", "........"});
  PlayMove(partial, 0, kWhite);
  EXPECT_EQ(partial, Diagram({"WWW.....", "W.......", "W.......", "........", "........", "........", "........", "........"}));
}

TEST(FindBestMove, StartPositionChoosesCell19AtEveryLevel) {
  const int values[] = {1, 0, 1, -1, 1};
  for (int level = 1; level <= 5; ++level) {
    int cell = -2;
    EXPECT_EQ(FindBestMove(Start(), kWhite, cell, level), values[level - 1]) << "level " << level;
    EXPECT_EQ(cell, 19) << "level " << level;
  }
}

TEST(FindBestMove, NoMoveGivesMinus100AndNoCell) {
  ReversiBoard full{};
  full.fill(kBlack);
  full[0] = kWhite;
  ReversiBoard stranded = Diagram({"BBB.....", "........", "........", "........", "........", "........", "........", "........"});
  ReversiBoard empty{};
  for (int depth = 0; depth <= 5; ++depth) {
    for (const ReversiBoard* board : {&full, &stranded, &empty}) {
      int cell = 7;
      EXPECT_EQ(FindBestMove(*board, kWhite, cell, depth), -100);
      EXPECT_EQ(cell, -1);
    }
    int cell = 7;
    EXPECT_EQ(FindBestMove(Start(), kEmpty, cell, depth), -100);
    EXPECT_EQ(cell, -1);
  }
}

TEST(ScoreWithReply, ALastMoveCountsItsFlips) {
  // After White takes cell 2 Black has no disc left, so no reply.
  ReversiBoard board = Diagram({"WB......", "........", "........", "........", "........", "........", "........", "........"});
  for (int depth = 2; depth <= 5; ++depth) EXPECT_EQ(ScoreWithReply(board, 2, kWhite, depth), 1);
  // With a reply, the reply's value is taken off.
  ReversiBoard start = Start();
  EXPECT_EQ(ScoreWithReply(start, 19, kWhite, 2), 0);
}

TEST(FindBestMove, TiesGoToTheLowestCell) {
  ReversiBoard board = Diagram({"........", "........", "........", "...WB...", "...BW...", "........", "........", "........"});
  int cell;
  EXPECT_EQ(FindBestMove(board, kBlack, cell, 1), 1);
  EXPECT_EQ(cell, LegalCells(board, kBlack).front());
}

TEST(FindBestMove, AgreesWithAnIndependentSearchOnSeededPositions) {
  const std::vector<Position> positions = RandomPositions(20240611u, 200);
  for (size_t i = 0; i < positions.size(); ++i) {
    const Position& p = positions[i];
    for (int depth = 1; depth <= (i % 4 == 0 ? 5 : 4); ++depth) {
      int cell, expectedCell;
      const int value = FindBestMove(p.board, p.toMove, cell, depth);
      const int expected = reference::Best(p.board, p.toMove, depth, expectedCell);
      ASSERT_EQ(value, expected) << "position " << i << " depth " << depth;
      ASSERT_EQ(cell, expectedCell) << "position " << i << " depth " << depth;
    }
    // Playing agrees with the reference's flips too.
    for (int cell : LegalCells(p.board, p.toMove)) {
      ReversiBoard played = p.board;
      PlayMove(played, cell, p.toMove);
      ReversiBoard expected = p.board;
      expected[cell] = p.toMove;
      for (int t : reference::Flipped(p.board, cell / 8, cell % 8, p.toMove)) expected[t] = p.toMove;
      ASSERT_EQ(played, expected) << "position " << i << " cell " << cell;
    }
  }
}

}  // namespace
}  // namespace pendrio
