#pragma once
// "savegame.dat": a game in progress, written when the program ends and offered at the next start.
//
// The file is a flat little-endian record without gaps (except inside the gem records):
//
//   offset 0  int32  version, always 1
//          4  flag   the application's timed mode
//          5  int32  level
//          9  int32  levelNumber
//         13  64 cells, row 0 to 7, column 0 to 7 within a row: a byte 1 and a 120-byte gem record
//             (the layout of `Gem`, see gem.h) when the cell holds a gem, else a byte 0
//   then 116 bytes: state, timed, noMoveYet, barValue, playSeconds, idleTicks, score,
//   pointMultiplier (double), shownScore, gemsCleared, moveRuns, cascadeDepth, longestCascade,
//   bestMove, statsFrozen, reserved, levelStartScore, levelTargetScore, levelPoints, drain,
//   drainRate, drainAccel (doubles), barImage, wipeY, holeFrame, whirlVolume (double),
//   levelBannerShown; int32 unless named otherwise, flags one byte 0 or 1.
//
// A full board gives 13 + 64 x 121 + 116 = 7873 bytes.
//
// Reading is all or nothing: the whole file is decoded into a `SavedGame` and checked field by
// field before any of it reaches a board, so a truncated, damaged or foreign file leaves the board
// as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "matchthree/board/board_geometry.h"
#include "matchthree/board/gem.h"

namespace winqor {

class BoardLogic;

constexpr int32_t kSavedGameVersion = 1;
constexpr size_t kSavedGameHeaderSize = 13;
constexpr size_t kSavedGemRecordSize = 120;
constexpr size_t kSavedGameTailSize = 116;
constexpr size_t kSavedGameMaxSize =
    kSavedGameHeaderSize + kGridSize * kGridSize * (1 + kSavedGemRecordSize) + kSavedGameTailSize;
static_assert(kSavedGameMaxSize == 7873);

// Everything the file holds, in the file's order.
struct SavedGame {
  bool appTimedMode = false;
  int32_t level = 0;
  int32_t levelNumber = 1;
  std::array<std::array<std::optional<Gem>, kGridSize>, kGridSize> cells;  // [row][col]
  int32_t state = STATE_IDLE;
  bool timed = false;
  bool noMoveYet = true;
  int32_t barValue = 0;
  int32_t playSeconds = 0;
  int32_t idleTicks = 0;
  int32_t score = 0;
  double pointMultiplier = 1;
  int32_t shownScore = 0;
  int32_t gemsCleared = 0;
  int32_t moveRuns = 0;
  int32_t cascadeDepth = 0;
  int32_t longestCascade = 0;
  int32_t bestMove = 0;
  bool statsFrozen = false;
  int32_t reserved = 0;
  int32_t levelStartScore = 0;
  int32_t levelTargetScore = 0;
  int32_t levelPoints = 0;
  double drain = 0;
  double drainRate = 0;
  double drainAccel = 0;
  int32_t barImage = 23;
  int32_t wipeY = 0;
  int32_t holeFrame = 0;
  double whirlVolume = 0;
  bool levelBannerShown = false;
};

std::string EncodeSavedGame(const SavedGame& game);

// The file's bytes decoded and checked; `error` says why a file was refused.
struct DecodedSavedGame {
  std::optional<SavedGame> game;
  std::string error;
};
DecodedSavedGame DecodeSavedGame(std::string_view bytes);

// The board's stored fields, with the application's mode.
SavedGame CaptureBoard(const BoardLogic& board, bool appTimedMode);

// Puts a checked saved game into the board: every old gem goes (with the selection and a swap in
// progress), each stored gem rests on its own cell, and a swap in progress (states 2 and 3)
// continues as idle. The fields that are not stored keep the board's values.
void RestoreBoard(const SavedGame& game, BoardLogic& board);

}  // namespace winqor
