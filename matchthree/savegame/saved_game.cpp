#include "matchthree/savegame/saved_game.h"

#include <cmath>
#include <memory>

#include "matchthree/board/board_logic.h"
#include "matchthree/savegame/le_bytes.h"

namespace winqor {
namespace {

// Ranges a real game stays in. Counters and scores are kept well inside int32, so that the board's
// own arithmetic on a continued game (score - shownScore, the level's span, the drain) cannot
// overflow; the frames index picture tables.
constexpr int32_t kMaxCounter = 1'000'000'000;
constexpr int32_t kMaxLevel = 1'000'000;
constexpr double kMaxMultiplier = 1'000'000;
constexpr double kMaxDrain = 1e9;
constexpr int32_t kGemColors = 7;
constexpr int32_t kGemFrames = 15;   // glow and spin frames 0..14
constexpr int32_t kShrinkStages = 6; // shrink stages 0..5
constexpr int32_t kBarPictures = 25;
constexpr int32_t kHoleFrames = 9;
constexpr int32_t kLastWipeY = kScreenHeight + 3;  // the wipe steps 3 lines past the bottom

void PutGem(LeWriter& w, const Gem& g) {
  w.I32(g.color);
  w.Zeros(4);
  w.F64(g.x);
  w.F64(g.y);
  w.I32(g.col);
  w.I32(g.row);
  w.I32(g.velX);
  w.Zeros(4);
  w.F64(g.velY);
  w.I32(g.swapOffsetX);
  w.I32(g.swapOffsetY);
  w.Flag(g.hovering);
  w.Zeros(7);
  w.F64(g.glow);
  w.I32(g.glowFrame);
  w.Flag(g.shrinking);
  w.Zeros(3);
  w.I32(g.shrinkFrame);
  w.I32(g.spinFrame);
  w.I32(g.hintTime);
  w.I32(g.hintFrame);
  w.F64(g.whirlAngle);
  w.F64(g.whirlSpeed);
  w.F64(g.whirlRadius);
}

// Reads and checks fields, remembering the first fault.
class Checked {
 public:
  explicit Checked(std::string_view bytes) : r_(bytes) {}

  bool Flag(const char* what) {
    const uint8_t v = r_.U8();
    if (v > 1) Fail(what, "is not 0 or 1");
    return v == 1;
  }
  int32_t Int(const char* what, int32_t lo, int32_t hi) {
    const int32_t v = r_.I32();
    if (v < lo || v > hi) Fail(what, "is out of range");
    return v;
  }
  int32_t AnyInt() { return r_.I32(); }
  double Real(const char* what, double lo, double hi) {
    const double v = r_.F64();
    if (!std::isfinite(v) || v < lo || v > hi) Fail(what, "is not a number in range");
    return v;
  }
  double Finite(const char* what) {
    const double v = r_.F64();
    if (!std::isfinite(v)) Fail(what, "is not a finite number");
    return v;
  }
  uint8_t Byte() { return r_.U8(); }
  void Skip(size_t n) { r_.Skip(n); }

  void Fail(const std::string& what, const char* why) {
    if (error_.empty()) error_ = what + " " + why;
  }
  // The first fault; a short read counts before any value fault read after the end.
  std::string Error() const {
    if (!r_.ok()) return "the file ends early";
    return error_;
  }
  size_t left() const { return r_.left(); }

 private:
  LeReader r_;
  std::string error_;
};

Gem ReadGem(Checked& in) {
  Gem g;
  g.color = in.Int("a gem's colour", 0, kGemColors - 1);
  in.Skip(4);
  g.x = in.Finite("a gem's x");
  g.y = in.Finite("a gem's y");
  g.col = in.AnyInt();
  g.row = in.AnyInt();
  g.velX = in.AnyInt();
  in.Skip(4);
  g.velY = in.Finite("a gem's fall speed");
  g.swapOffsetX = in.AnyInt();
  g.swapOffsetY = in.AnyInt();
  g.hovering = in.Flag("a gem's hover flag");
  in.Skip(7);
  g.glow = in.Real("a gem's glow", -1, 1);
  g.glowFrame = in.Int("a gem's glow frame", 0, kGemFrames - 1);
  g.shrinking = in.Flag("a gem's shrink flag");
  in.Skip(3);
  g.shrinkFrame = in.Int("a gem's shrink stage", 0, kShrinkStages - 1);
  g.spinFrame = in.Int("a gem's spin frame", 0, kGemFrames - 1);
  g.hintTime = in.Int("a gem's hint time", 0, kMaxCounter);
  g.hintFrame = in.Int("a gem's hint frame", 0, kMaxCounter);
  g.whirlAngle = in.Finite("a gem's whirl angle");
  g.whirlSpeed = in.Finite("a gem's whirl speed");
  g.whirlRadius = in.Finite("a gem's whirl radius");
  return g;
}

// States whose rules expect a gem in every cell.
bool NeedsFullGrid(int32_t state) {
  switch (state) {
    case STATE_FALLING:
    case STATE_IDLE:
    case STATE_SWAPPING:
    case STATE_SWAPPING_BACK:
    case STATE_NO_MOVES:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string EncodeSavedGame(const SavedGame& s) {
  LeWriter w;
  w.I32(kSavedGameVersion);
  w.Flag(s.appTimedMode);
  w.I32(s.level);
  w.I32(s.levelNumber);
  for (const auto& row : s.cells) {
    for (const auto& cell : row) {
      w.Flag(cell.has_value());
      if (cell) PutGem(w, *cell);
    }
  }
  w.I32(s.state);
  w.Flag(s.timed);
  w.Flag(s.noMoveYet);
  w.I32(s.barValue);
  w.I32(s.playSeconds);
  w.I32(s.idleTicks);
  w.I32(s.score);
  w.F64(s.pointMultiplier);
  w.I32(s.shownScore);
  w.I32(s.gemsCleared);
  w.I32(s.moveRuns);
  w.I32(s.cascadeDepth);
  w.I32(s.longestCascade);
  w.I32(s.bestMove);
  w.Flag(s.statsFrozen);
  w.I32(s.reserved);
  w.I32(s.levelStartScore);
  w.I32(s.levelTargetScore);
  w.I32(s.levelPoints);
  w.F64(s.drain);
  w.F64(s.drainRate);
  w.F64(s.drainAccel);
  w.I32(s.barImage);
  w.I32(s.wipeY);
  w.I32(s.holeFrame);
  w.F64(s.whirlVolume);
  w.Flag(s.levelBannerShown);
  return w.Take();
}

DecodedSavedGame DecodeSavedGame(std::string_view bytes) {
  if (bytes.size() < 4) return {std::nullopt, "the file is too short to be a saved game"};
  if (bytes.size() > kSavedGameMaxSize) return {std::nullopt, "the file is too long to be a saved game"};
  Checked in(bytes);
  if (in.AnyInt() != kSavedGameVersion) return {std::nullopt, "the file is not a saved game of version 1"};

  SavedGame s;
  s.appTimedMode = in.Flag("the mode flag");
  s.level = in.Int("the level", 0, kMaxLevel);
  s.levelNumber = in.Int("the level number", 1, kMaxLevel + 1);
  int filled = 0;
  for (int row = 0; row < kGridSize; ++row) {
    for (int col = 0; col < kGridSize; ++col) {
      const uint8_t present = in.Byte();
      if (present > 1) in.Fail("a cell's presence byte", "is not 0 or 1");
      if (present != 1) continue;
      Gem g = ReadGem(in);
      if (g.col != col || g.row != row) in.Fail("a gem's cell", "differs from the cell it is stored in");
      s.cells[row][col] = g;
      ++filled;
    }
  }
  s.state = in.Int("the board state", STATE_FALLING, STATE_NO_MOVES);
  s.timed = in.Flag("the timed flag");
  s.noMoveYet = in.Flag("the first-move flag");
  s.barValue = in.Int("the bar length", 0, BoardLogic::kBarLength);
  s.playSeconds = in.Int("the play time", 0, kMaxCounter);
  s.idleTicks = in.Int("the idle time", 0, kMaxCounter);
  s.score = in.Int("the score", 0, kMaxCounter);
  s.pointMultiplier = in.Real("the point multiplier", 0, kMaxMultiplier);
  if (s.pointMultiplier <= 0) in.Fail("the point multiplier", "is not above 0");
  s.shownScore = in.Int("the shown score", 0, kMaxCounter);
  s.gemsCleared = in.Int("the gems cleared", 0, kMaxCounter);
  s.moveRuns = in.Int("the runs of the move", 0, kMaxCounter);
  s.cascadeDepth = in.Int("the cascade depth", 0, kMaxCounter);
  s.longestCascade = in.Int("the longest cascade", 0, kMaxCounter);
  s.bestMove = in.Int("the best move", 0, kMaxCounter);
  s.statsFrozen = in.Flag("the statistics flag");
  s.reserved = in.AnyInt();
  s.levelStartScore = in.Int("the level's start score", 0, kMaxCounter);
  s.levelTargetScore = in.Int("the level's target score", 0, kMaxCounter);
  s.levelPoints = in.Int("the level's points", 0, kMaxCounter);
  s.drain = in.Real("the drain", -kMaxDrain, kMaxDrain);
  s.drainRate = in.Real("the drain rate", -kMaxDrain, kMaxDrain);
  s.drainAccel = in.Real("the drain acceleration", -kMaxDrain, kMaxDrain);
  s.barImage = in.Int("the bar picture", 0, kBarPictures - 1);
  s.wipeY = in.Int("the wipe line", 0, kLastWipeY);
  s.holeFrame = in.Int("the whirlpool frame", 0, kHoleFrames - 1);
  s.whirlVolume = in.Real("the whirlpool volume", 0, 1);
  s.levelBannerShown = in.Flag("the banner flag");

  std::string error = in.Error();
  if (error.empty() && in.left() != 0) error = "the file goes on after the saved game";
  if (error.empty() && NeedsFullGrid(s.state) && filled != kGridSize * kGridSize) {
    error = "the board state needs a gem in every cell";
  }
  if (!error.empty()) return {std::nullopt, error};
  return {s, {}};
}

SavedGame CaptureBoard(const BoardLogic& b, bool appTimedMode) {
  SavedGame s;
  s.appTimedMode = appTimedMode;
  s.level = b.level;
  s.levelNumber = b.levelNumber;
  for (int row = 0; row < kGridSize; ++row) {
    for (int col = 0; col < kGridSize; ++col) {
      if (const Gem* g = b.grid[row][col].get()) s.cells[row][col] = *g;
    }
  }
  s.state = b.state;
  s.timed = b.timed;
  s.noMoveYet = b.noMoveYet;
  s.barValue = b.barValue;
  s.playSeconds = b.playSeconds;
  s.idleTicks = b.idleTicks;
  s.score = b.score;
  s.pointMultiplier = b.pointMultiplier;
  s.shownScore = b.shownScore;
  s.gemsCleared = b.gemsCleared;
  s.moveRuns = b.moveRuns;
  s.cascadeDepth = b.cascadeDepth;
  s.longestCascade = b.longestCascade;
  s.bestMove = b.bestMove;
  s.statsFrozen = b.statsFrozen;
  s.reserved = b.reserved;
  s.levelStartScore = b.levelStartScore;
  s.levelTargetScore = b.levelTargetScore;
  s.levelPoints = b.levelPoints;
  s.drain = b.drain;
  s.drainRate = b.drainRate;
  s.drainAccel = b.drainAccel;
  s.barImage = b.barImage;
  s.wipeY = b.wipeY;
  s.holeFrame = b.holeFrame;
  s.whirlVolume = b.whirlVolume;
  s.levelBannerShown = b.levelBannerShown;
  return s;
}

void RestoreBoard(const SavedGame& s, BoardLogic& b) {
  b.level = s.level;
  b.levelNumber = s.levelNumber;
  b.selected = nullptr;
  b.swapA = b.swapB = nullptr;
  for (int row = 0; row < kGridSize; ++row) {
    for (int col = 0; col < kGridSize; ++col) {
      auto& cell = b.grid[row][col];
      cell.reset();
      if (!s.cells[row][col]) continue;
      cell = std::make_unique<Gem>(*s.cells[row][col]);
      cell->x = GetColumnX(cell->col);  // a gem caught in motion rests on its cell
      cell->y = GetRowY(cell->row);
    }
  }
  const bool swapping = s.state == STATE_SWAPPING || s.state == STATE_SWAPPING_BACK;
  b.state = swapping ? STATE_IDLE : static_cast<BoardState>(s.state);
  b.timed = s.timed;
  b.noMoveYet = s.noMoveYet;
  b.barValue = s.barValue;
  b.playSeconds = s.playSeconds;
  b.idleTicks = s.idleTicks;
  b.score = s.score;
  b.pointMultiplier = s.pointMultiplier;
  b.shownScore = s.shownScore;
  b.gemsCleared = s.gemsCleared;
  b.moveRuns = s.moveRuns;
  b.cascadeDepth = s.cascadeDepth;
  b.longestCascade = s.longestCascade;
  b.bestMove = s.bestMove;
  b.statsFrozen = s.statsFrozen;
  b.reserved = s.reserved;
  b.levelStartScore = s.levelStartScore;
  b.levelTargetScore = s.levelTargetScore;
  b.levelPoints = s.levelPoints;
  b.drain = s.drain;
  b.drainRate = s.drainRate;
  b.drainAccel = s.drainAccel;
  b.barImage = s.barImage;
  b.wipeY = s.wipeY;
  b.holeFrame = s.holeFrame;
  b.whirlVolume = s.whirlVolume;
  b.levelBannerShown = s.levelBannerShown;
}

}  // namespace winqor
