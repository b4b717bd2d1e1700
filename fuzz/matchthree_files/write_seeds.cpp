// Writes starting inputs for the match-three file fuzzers: saved games of a full board, of a
// clearing board with holes and of a new level; high-score files of the default tables and of
// tables with entries of today.
#include <cstdio>
#include <string>

#include "matchthree/savegame/saved_game.h"
#include "matchthree/scores/high_scores.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace {

winqor::SavedGame FullBoard() {
  winqor::SavedGame s;
  for (int row = 0; row < winqor::kGridSize; ++row) {
    for (int col = 0; col < winqor::kGridSize; ++col) {
      winqor::Gem g;
      g.color = (col + 3 * row) % 7;
      g.col = col;
      g.row = row;
      g.x = winqor::GetColumnX(col);
      g.y = winqor::GetRowY(row);
      s.cells[row][col] = g;
    }
  }
  s.noMoveYet = false;
  s.score = 1234;
  s.shownScore = 1200;
  s.levelTargetScore = 2000;
  s.levelPoints = 2000;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <saved-game corpus> <high-score corpus>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const std::string scores = argv[2];
  if (!platform::MakeFolders(folder) || !platform::MakeFolders(scores)) return 1;
  winqor::SavedGame clearing = FullBoard();
  clearing.state = winqor::STATE_CLEARING;
  clearing.cells[3][4].reset();
  clearing.cells[2][4].reset();
  winqor::SavedGame newLevel = FullBoard();
  newLevel.state = winqor::STATE_NEW_LEVEL;
  for (auto& row : newLevel.cells) {
    for (auto& cell : row) cell.reset();
  }
  bool ok = true;
  const auto save = [&folder](const char* name, const winqor::SavedGame& game) {
    return platform::WriteFileAtomically(platform::JoinPath(folder, name), winqor::EncodeSavedGame(game));
  };
  ok &= save("full", FullBoard());
  ok &= save("clearing", clearing);
  ok &= save("newlevel", newLevel);
  winqor::HighScoreTables tables = winqor::HighScoreTables::Defaults();
  constexpr int32_t kToday = 125 * 366 + 40;  // the day the fuzzer reads with
  ok &= platform::WriteFileAtomically(platform::JoinPath(scores, "defaults"),
                                      winqor::EncodeHighScores(tables, kToday));
  tables.Submit(0, "Ana", 1234);
  tables.Submit(1, "Bo", 850);
  ok &= platform::WriteFileAtomically(platform::JoinPath(scores, "today"),
                                      winqor::EncodeHighScores(tables, kToday));
  return ok ? 0 : 1;
}
