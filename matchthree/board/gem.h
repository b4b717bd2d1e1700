#pragma once
// The match-three piece, the board's states and the rising point values.
//
// `Gem` is also the record of the saved game: it is written there byte for byte, so its layout is
// fixed at 120 bytes, little-endian, with these offsets (padding bytes carry any value and are
// ignored when read):
//
//   0 color (int32)       4 padding             8 x (double)          16 y (double)
//  24 col (int32)        28 row (int32)        32 velX (int32)        36 padding
//  40 velY (double)      48 swapOffsetX (int32) 52 swapOffsetY (int32)
//  56 hovering (1 byte)  57 padding (7)        64 glow (double)       72 glowFrame (int32)
//  76 shrinking (1 byte) 77 padding (3)        80 shrinkFrame (int32) 84 spinFrame (int32)
//  88 hintTime (int32)   92 hintFrame (int32)  96 whirlAngle (double) 104 whirlSpeed (double)
// 112 whirlRadius (double)
//
// A reader of that record must not trust the bytes: flags other than 0 and 1, colours outside 0..6
// and cells outside 0..7 have to be refused or mended before they land in a Gem.
#include <cstddef>
#include <cstdint>

namespace winqor {

struct Gem {
  int32_t color = 0;        // 0..6, the seven gem kinds
  double x = 0;             // screen x of the top-left corner of the 49 x 49 picture
  double y = 0;             // screen y of the same corner
  int32_t col = 0;          // grid column 0..7
  int32_t row = 0;          // grid row 0..7, 0 at the top
  int32_t velX = 0;         // horizontal speed, only while the board explodes
  double velY = 0;          // vertical speed in pixels per update
  int32_t swapOffsetX = 0;  // offset from the centre of a swap in progress
  int32_t swapOffsetY = 0;
  bool hovering = false;    // the hover glow is active
  double glow = 0;          // hover glow strength 0..1
  int32_t glowFrame = 0;    // hover glow frame 0..14
  bool shrinking = false;   // being removed (matched, or sucked into the whirlpool)
  int32_t shrinkFrame = 0;  // shrink stage 0..5
  int32_t spinFrame = 0;    // rotation frame 0..14
  int32_t hintTime = 0;     // hint sparkle time left
  int32_t hintFrame = 0;    // hint sparkle counter
  double whirlAngle = 0;    // radians around the board centre during a level change
  double whirlSpeed = 0;    // radians per update
  double whirlRadius = 0;   // pixels from the board centre
};

static_assert(sizeof(bool) == 1, "the saved gem record stores flags as single bytes");
static_assert(sizeof(Gem) == 120, "the saved gem record is 120 bytes");
static_assert(offsetof(Gem, color) == 0 && offsetof(Gem, x) == 8 && offsetof(Gem, y) == 16 &&
              offsetof(Gem, col) == 24 && offsetof(Gem, row) == 28 && offsetof(Gem, velX) == 32 &&
              offsetof(Gem, velY) == 40 && offsetof(Gem, swapOffsetX) == 48 &&
              offsetof(Gem, swapOffsetY) == 52 && offsetof(Gem, hovering) == 56 &&
              offsetof(Gem, glow) == 64 && offsetof(Gem, glowFrame) == 72 &&
              offsetof(Gem, shrinking) == 76 && offsetof(Gem, shrinkFrame) == 80 &&
              offsetof(Gem, spinFrame) == 84 && offsetof(Gem, hintTime) == 88 &&
              offsetof(Gem, hintFrame) == 92 && offsetof(Gem, whirlAngle) == 96 &&
              offsetof(Gem, whirlSpeed) == 104 && offsetof(Gem, whirlRadius) == 112,
              "the saved gem record's offsets");

// The board's states; the numbers are stored in the saved game.
enum BoardState : int32_t {
  STATE_FALLING = 0,
  STATE_IDLE = 1,
  STATE_SWAPPING = 2,
  STATE_SWAPPING_BACK = 3,
  STATE_CLEARING = 4,
  STATE_GAME_OVER = 5,
  STATE_NO_GAME = 6,
  STATE_LEVEL_UP = 7,
  STATE_NEW_LEVEL = 8,
  STATE_NO_MOVES = 9,
};

// A point value rising from a scored run.
struct FloatingText {
  int x = 0;           // screen x of the text's centre
  int y = 0;           // screen y of its centre line
  int life = 110;      // updates left
  int fadeIndex = -1;  // -1 fully opaque, 0..5 one of the faded digit fonts
  int value = 0;       // the points shown
};

}  // namespace winqor
