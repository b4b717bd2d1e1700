#pragma once
// Class-id groups and nation keys that the game data fixes and the engine reads.
#include "engine/core/move_requests.h"  // IsBallClass

namespace gp {

inline constexpr int kPaddleClass = 1;

inline constexpr int kNationBricks = 0;
inline constexpr int kNationPrizes = 1;
inline constexpr int kNationWanderers = 2;
inline constexpr int kNationPaddle = 3;
inline constexpr int kNationBalls = 4;
inline constexpr int kNationSpecial = 5;
inline constexpr int kNationOthers = 6;

constexpr bool IsWanderingClass(int c) { return c == 3 || (c >= 32 && c <= 41) || c == 68 || (c >= 100 && c <= 111); }
constexpr bool IsPrizeClass(int c) { return c == 11 || (c >= 42 && c <= 61) || (c >= 91 && c <= 99) || (c >= 120 && c <= 130); }
constexpr bool IsBrickClass(int c) {
  return (c >= 12 && c <= 31) || (c >= 71 && c <= 90) || c == 118 || c == 119 || (c >= 131 && c <= 156);
}

// Toughness of an object that gives no score and drops no prize.
inline constexpr int kSolidToughness = 256;

}  // namespace gp
