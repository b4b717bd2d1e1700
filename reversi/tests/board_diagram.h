#pragma once
// Boards written as 8 rows of '.', 'W' and 'B', top row first.
#include <string>
#include <vector>

#include "reversi/board.h"

namespace pendrio {

inline ReversiBoard Diagram(const std::vector<std::string>& rows) {
  ReversiBoard board{};
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      board[r * 8 + c] = rows[r][c] == 'W' ? kWhite : rows[r][c] == 'B' ? kBlack : kEmpty;
  return board;
}

}  // namespace pendrio
