// "savegame.dat" byte for byte: offsets and sizes, encoding round trips, and the files the reader
// refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "matchthree/savegame/le_bytes.h"
#include "matchthree/savegame/saved_game.h"

namespace winqor {
namespace {

constexpr size_t kTail = kSavedGameHeaderSize + kGridSize * kGridSize * (1 + kSavedGemRecordSize);

// Offsets within the 116 bytes after the cells.
enum TailOffset : size_t {
  kState = 0, kTimed = 4, kNoMoveYet = 5, kBarValue = 6, kPlaySeconds = 10, kIdleTicks = 14,
  kScore = 18, kMultiplier = 22, kShownScore = 30, kGemsCleared = 34, kMoveRuns = 38,
  kCascadeDepth = 42, kLongestCascade = 46, kBestMove = 50, kStatsFrozen = 54, kReserved = 55,
  kLevelStart = 59, kLevelTarget = 63, kLevelPoints = 67, kDrain = 71, kDrainRate = 79,
  kDrainAccel = 87, kBarImage = 95, kWipeY = 99, kHoleFrame = 103, kWhirlVolume = 107,
  kBannerShown = 115,
};

int32_t I32At(const std::string& b, size_t at) {
  LeReader r(std::string_view(b).substr(at, 4));
  return r.I32();
}
double F64At(const std::string& b, size_t at) {
  LeReader r(std::string_view(b).substr(at, 8));
  return r.F64();
}
void PutI32(std::string& b, size_t at, int32_t v) {
  LeWriter w;
  w.I32(v);
  b.replace(at, 4, w.bytes());
}
void PutF64(std::string& b, size_t at, double v) {
  LeWriter w;
  w.F64(v);
  b.replace(at, 8, w.bytes());
}

Gem GemOn(int col, int row, int color) {
  Gem g;
  g.color = color;
  g.col = col;
  g.row = row;
  g.x = GetColumnX(col);
  g.y = GetRowY(row);
  return g;
}

// An idle board full of gems with a distinct value in every field.
SavedGame FullGame() {
  SavedGame s;
  s.appTimedMode = true;
  s.level = 3;
  s.levelNumber = 4;
  for (int row = 0; row < kGridSize; ++row) {
    for (int col = 0; col < kGridSize; ++col) s.cells[row][col] = GemOn(col, row, (col + 2 * row) % 7);
  }
  Gem& g = *s.cells[0][1];
  g.x = -12.5;
  g.velX = -3;
  g.velY = 2.25;
  g.swapOffsetX = -25;
  g.swapOffsetY = 7;
  g.hovering = true;
  g.glow = 0.5;
  g.glowFrame = 14;
  g.shrinking = true;
  g.shrinkFrame = 5;
  g.spinFrame = 9;
  g.hintTime = 58;
  g.hintFrame = 3;
  g.whirlAngle = -1.5;
  g.whirlSpeed = 0.01;
  g.whirlRadius = 120.75;
  s.state = STATE_IDLE;
  s.timed = true;
  s.noMoveYet = false;
  s.barValue = 171;
  s.playSeconds = 187;
  s.idleTicks = 40;
  s.score = 12345;
  s.pointMultiplier = 2.5;
  s.shownScore = 12300;
  s.gemsCleared = 321;
  s.moveRuns = 2;
  s.cascadeDepth = 3;
  s.longestCascade = 4;
  s.bestMove = 560;
  s.statsFrozen = true;
  s.reserved = 0;
  s.levelStartScore = 10000;
  s.levelTargetScore = 14000;
  s.levelPoints = 4000;
  s.drain = 12.5;
  s.drainRate = 240;
  s.drainAccel = 3.5;
  s.barImage = 11;
  s.wipeY = 0;
  s.holeFrame = 8;
  s.whirlVolume = 0.25;
  s.levelBannerShown = true;
  return s;
}

void ExpectSameGem(const Gem& a, const Gem& b) {
  EXPECT_EQ(a.color, b.color);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.col, b.col);
  EXPECT_EQ(a.row, b.row);
  EXPECT_EQ(a.velX, b.velX);
  EXPECT_EQ(a.velY, b.velY);
  EXPECT_EQ(a.swapOffsetX, b.swapOffsetX);
  EXPECT_EQ(a.swapOffsetY, b.swapOffsetY);
  EXPECT_EQ(a.hovering, b.hovering);
  EXPECT_EQ(a.glow, b.glow);
  EXPECT_EQ(a.glowFrame, b.glowFrame);
  EXPECT_EQ(a.shrinking, b.shrinking);
  EXPECT_EQ(a.shrinkFrame, b.shrinkFrame);
  EXPECT_EQ(a.spinFrame, b.spinFrame);
  EXPECT_EQ(a.hintTime, b.hintTime);
  EXPECT_EQ(a.hintFrame, b.hintFrame);
  EXPECT_EQ(a.whirlAngle, b.whirlAngle);
  EXPECT_EQ(a.whirlSpeed, b.whirlSpeed);
  EXPECT_EQ(a.whirlRadius, b.whirlRadius);
}

TEST(SavedGameBytes, FullBoardLaysOutEveryItemAtItsOffset) {
  const SavedGame s = FullGame();
  const std::string b = EncodeSavedGame(s);
  ASSERT_EQ(b.size(), 7873u);
  EXPECT_EQ(I32At(b, 0), 1);
  EXPECT_EQ(b[4], 1);
  EXPECT_EQ(I32At(b, 5), 3);
  EXPECT_EQ(I32At(b, 9), 4);

  // Cell (1, 0) is the second record: presence byte at 13 + 121, the gem after it.
  const size_t cell = 13 + 121;
  EXPECT_EQ(b[13], 1);
  EXPECT_EQ(b[cell], 1);
  const size_t g = cell + 1;
  EXPECT_EQ(I32At(b, g + 0), s.cells[0][1]->color);
  EXPECT_EQ(I32At(b, g + 4), 0);  // padding is written as zeros
  EXPECT_EQ(F64At(b, g + 8), -12.5);
  EXPECT_EQ(F64At(b, g + 16), GetRowY(0));
  EXPECT_EQ(I32At(b, g + 24), 1);
  EXPECT_EQ(I32At(b, g + 28), 0);
  EXPECT_EQ(I32At(b, g + 32), -3);
  EXPECT_EQ(F64At(b, g + 40), 2.25);
  EXPECT_EQ(I32At(b, g + 48), -25);
  EXPECT_EQ(I32At(b, g + 52), 7);
  EXPECT_EQ(b[g + 56], 1);
  EXPECT_EQ(F64At(b, g + 64), 0.5);
  EXPECT_EQ(I32At(b, g + 72), 14);
  EXPECT_EQ(b[g + 76], 1);
  EXPECT_EQ(I32At(b, g + 80), 5);
  EXPECT_EQ(I32At(b, g + 84), 9);
  EXPECT_EQ(I32At(b, g + 88), 58);
  EXPECT_EQ(I32At(b, g + 92), 3);
  EXPECT_EQ(F64At(b, g + 96), -1.5);
  EXPECT_EQ(F64At(b, g + 104), 0.01);
  EXPECT_EQ(F64At(b, g + 112), 120.75);

  EXPECT_EQ(I32At(b, kTail + kState), STATE_IDLE);
  EXPECT_EQ(b[kTail + kTimed], 1);
  EXPECT_EQ(b[kTail + kNoMoveYet], 0);
  EXPECT_EQ(I32At(b, kTail + kBarValue), 171);
  EXPECT_EQ(I32At(b, kTail + kPlaySeconds), 187);
  EXPECT_EQ(I32At(b, kTail + kIdleTicks), 40);
  EXPECT_EQ(I32At(b, kTail + kScore), 12345);
  EXPECT_EQ(F64At(b, kTail + kMultiplier), 2.5);
  EXPECT_EQ(I32At(b, kTail + kShownScore), 12300);
  EXPECT_EQ(I32At(b, kTail + kGemsCleared), 321);
  EXPECT_EQ(I32At(b, kTail + kMoveRuns), 2);
  EXPECT_EQ(I32At(b, kTail + kCascadeDepth), 3);
  EXPECT_EQ(I32At(b, kTail + kLongestCascade), 4);
  EXPECT_EQ(I32At(b, kTail + kBestMove), 560);
  EXPECT_EQ(b[kTail + kStatsFrozen], 1);
  EXPECT_EQ(I32At(b, kTail + kReserved), 0);
  EXPECT_EQ(I32At(b, kTail + kLevelStart), 10000);
  EXPECT_EQ(I32At(b, kTail + kLevelTarget), 14000);
  EXPECT_EQ(I32At(b, kTail + kLevelPoints), 4000);
  EXPECT_EQ(F64At(b, kTail + kDrain), 12.5);
  EXPECT_EQ(F64At(b, kTail + kDrainRate), 240);
  EXPECT_EQ(F64At(b, kTail + kDrainAccel), 3.5);
  EXPECT_EQ(I32At(b, kTail + kBarImage), 11);
  EXPECT_EQ(I32At(b, kTail + kWipeY), 0);
  EXPECT_EQ(I32At(b, kTail + kHoleFrame), 8);
  EXPECT_EQ(F64At(b, kTail + kWhirlVolume), 0.25);
  EXPECT_EQ(b[kTail + kBannerShown], 1);
}

TEST(SavedGameBytes, EmptyCellsTakeOneByteEach) {
  SavedGame s = FullGame();
  s.state = STATE_NEW_LEVEL;
  for (auto& row : s.cells) {
    for (auto& cell : row) cell.reset();
  }
  s.cells[7][7] = GemOn(7, 7, 6);
  const std::string b = EncodeSavedGame(s);
  ASSERT_EQ(b.size(), 13u + 63 + 121 + 116);
  EXPECT_EQ(b.substr(13, 63), std::string(63, '\0'));
  EXPECT_EQ(b[13 + 63], 1);
  EXPECT_EQ(I32At(b, 13 + 64 + 120), STATE_NEW_LEVEL);  // the state follows the last cell
}

TEST(SavedGameBytes, DecodeGivesBackWhatWasEncoded) {
  SavedGame clearing = FullGame();
  clearing.state = STATE_CLEARING;  // a clearing board may hold holes
  clearing.cells[2][5].reset();
  clearing.cells[0][0].reset();
  for (const SavedGame& s : {FullGame(), clearing}) {
    const DecodedSavedGame d = DecodeSavedGame(EncodeSavedGame(s));
    ASSERT_TRUE(d.game) << d.error;
    EXPECT_EQ(EncodeSavedGame(*d.game), EncodeSavedGame(s));
    for (int row = 0; row < kGridSize; ++row) {
      for (int col = 0; col < kGridSize; ++col) {
        ASSERT_EQ(d.game->cells[row][col].has_value(), s.cells[row][col].has_value());
        if (s.cells[row][col]) ExpectSameGem(*d.game->cells[row][col], *s.cells[row][col]);
      }
    }
    EXPECT_EQ(d.game->pointMultiplier, s.pointMultiplier);
    EXPECT_EQ(d.game->state, s.state);
  }
}

TEST(SavedGameBytes, PaddingBytesAreIgnored) {
  std::string b = EncodeSavedGame(FullGame());
  const size_t g = 13 + 1;
  for (size_t pad : {g + 4, g + 36, g + 57, g + 63, g + 77, g + 79}) b[pad] = '\x5a';
  const DecodedSavedGame d = DecodeSavedGame(b);
  ASSERT_TRUE(d.game) << d.error;
  EXPECT_EQ(EncodeSavedGame(*d.game), EncodeSavedGame(FullGame()));
}

struct BadFile {
  const char* name;
  const char* reason;  // a part of the error text
  std::function<void(std::string&)> patch;
};

TEST(SavedGameBytes, RefusesDamagedAndForeignFiles) {
  const size_t gem = 13 + 1;  // the first gem's record
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const BadFile cases[] = {
      {"empty", "too short", [](std::string& b) { b.clear(); }},
      {"only the version", "ends early", [](std::string& b) { b.resize(4); }},
      {"cut inside a gem", "ends early", [](std::string& b) { b.resize(13 + 121 * 10 + 60); }},
      {"cut inside the tail", "ends early", [](std::string& b) { b.resize(b.size() - 1); }},
      {"one byte too many", "too long", [](std::string& b) { b.push_back('\0'); }},
      {"version 0", "version 1", [](std::string& b) { PutI32(b, 0, 0); }},
      {"version 2", "version 1", [](std::string& b) { PutI32(b, 0, 2); }},
      {"mode flag 2", "the mode flag", [](std::string& b) { b[4] = 2; }},
      {"negative level", "the level", [](std::string& b) { PutI32(b, 5, -1); }},
      {"level number 0", "the level number", [](std::string& b) { PutI32(b, 9, 0); }},
      {"presence byte 2", "a cell's presence byte", [](std::string& b) { b[13] = 2; }},
      {"colour 7", "a gem's colour", [gem](std::string& b) { PutI32(b, gem, 7); }},
      {"colour -1", "a gem's colour", [gem](std::string& b) { PutI32(b, gem, -1); }},
      {"gem in another column", "differs", [gem](std::string& b) { PutI32(b, gem + 24, 1); }},
      {"gem off the grid", "differs", [gem](std::string& b) { PutI32(b, gem + 28, 8); }},
      {"NaN x", "a gem's x", [gem, nan](std::string& b) { PutF64(b, gem + 8, nan); }},
      {"infinite fall speed", "a gem's fall speed", [gem](std::string& b) { PutF64(b, gem + 40, HUGE_VAL); }},
      {"NaN whirl radius", "a gem's whirl radius", [gem, nan](std::string& b) { PutF64(b, gem + 112, nan); }},
      {"hover flag 2", "a gem's hover flag", [gem](std::string& b) { b[gem + 56] = 2; }},
      {"glow frame 15", "a gem's glow frame", [gem](std::string& b) { PutI32(b, gem + 72, 15); }},
      {"shrink stage 6", "a gem's shrink stage", [gem](std::string& b) { PutI32(b, gem + 80, 6); }},
      {"spin frame -1", "a gem's spin frame", [gem](std::string& b) { PutI32(b, gem + 84, -1); }},
      {"negative hint frame", "a gem's hint frame", [gem](std::string& b) { PutI32(b, gem + 92, -5); }},
      {"state 10", "the board state", [](std::string& b) { PutI32(b, kTail + kState, 10); }},
      {"state -1", "the board state", [](std::string& b) { PutI32(b, kTail + kState, -1); }},
      {"idle board with a hole", "every cell", [](std::string& b) { b.erase(13, 121).insert(13, 1, '\0'); }},
      {"NaN multiplier", "the point multiplier", [nan](std::string& b) { PutF64(b, kTail + kMultiplier, nan); }},
      {"zero multiplier", "the point multiplier", [](std::string& b) { PutF64(b, kTail + kMultiplier, 0); }},
      {"NaN drain", "the drain", [nan](std::string& b) { PutF64(b, kTail + kDrain, nan); }},
      {"negative score", "the score", [](std::string& b) { PutI32(b, kTail + kScore, -1); }},
      {"score near the int limit", "the score", [](std::string& b) { PutI32(b, kTail + kScore, 2147483000); }},
      {"bar length 341", "the bar length", [](std::string& b) { PutI32(b, kTail + kBarValue, 341); }},
      {"bar picture 25", "the bar picture", [](std::string& b) { PutI32(b, kTail + kBarImage, 25); }},
      {"whirlpool frame 9", "the whirlpool frame", [](std::string& b) { PutI32(b, kTail + kHoleFrame, 9); }},
      {"wipe line below the screen", "the wipe line", [](std::string& b) { PutI32(b, kTail + kWipeY, 600); }},
      {"whirlpool volume 2", "the whirlpool volume", [](std::string& b) { PutF64(b, kTail + kWhirlVolume, 2); }},
      {"statistics flag 255", "the statistics flag", [](std::string& b) { b[kTail + kStatsFrozen] = '\xff'; }},
      {"banner flag 2", "the banner flag", [](std::string& b) { b[kTail + kBannerShown] = 2; }},
  };
  const std::string good = EncodeSavedGame(FullGame());
  ASSERT_TRUE(DecodeSavedGame(good).game);
  for (const BadFile& c : cases) {
    std::string b = good;
    c.patch(b);
    const DecodedSavedGame d = DecodeSavedGame(b);
    EXPECT_FALSE(d.game) << c.name;
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.name << ": " << d.error;
  }
}

TEST(SavedGameBytes, HolesAreAllowedWhereTheStateMayHaveThem) {
  struct Case {
    int32_t state;
    bool accepted;
  };
  const Case cases[] = {
      {STATE_FALLING, false}, {STATE_IDLE, false}, {STATE_SWAPPING, false},
      {STATE_SWAPPING_BACK, false}, {STATE_NO_MOVES, false}, {STATE_CLEARING, true},
      {STATE_NEW_LEVEL, true}, {STATE_LEVEL_UP, true}, {STATE_GAME_OVER, true},
      {STATE_NO_GAME, true},
  };
  for (const Case& c : cases) {
    SavedGame s = FullGame();
    s.state = c.state;
    s.cells[4][4].reset();
    EXPECT_EQ(DecodeSavedGame(EncodeSavedGame(s)).game.has_value(), c.accepted) << "state " << c.state;
  }
}

}  // namespace
}  // namespace winqor
