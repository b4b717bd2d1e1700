#pragma once
// Class-id groups and nation keys that the game data fixes and the engine reads.
#include <bitset>
#include <initializer_list>
#include <utility>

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

constexpr bool IsFixedBrickClass(int c) { return c >= 112 && c <= 117; }
constexpr bool IsCollectablePrizeClass(int c) { return c >= 124 && c <= 130; }
inline constexpr int kPiercingShotClass = 10;
inline constexpr int kNormalBallClass = 62;
inline constexpr int kExplodingBallClass = 63;
inline constexpr int kPiercingBallClass = 64;
inline constexpr int kHeavyBallClass = 65;
inline constexpr int kExitGateClass = 69;

// Class sets of 256 members that the behaviour routines test against.
using TClassSet = std::bitset<256>;
inline TClassSet MakeClassSet(std::initializer_list<std::pair<int, int>> ranges) {
  TClassSet set;
  for (const auto& [first, last] : ranges) {
    for (int c = first; c <= last; ++c) set.set(static_cast<size_t>(c));
  }
  return set;
}
inline bool InClassSet(const TClassSet& set, int c) { return c >= 0 && c < 256 && set.test(static_cast<size_t>(c)); }
// Objects the paddle passes through.
inline const TClassSet& PassiveClasses() {
  static const TClassSet set = MakeClassSet({{1, 11}, {32, 61}, {68, 68}, {70, 70}, {91, 111}, {120, 130}});
  return set;
}
// Objects a ball flies through.
inline const TClassSet& BallIgnores() {
  static const TClassSet set =
      MakeClassSet({{4, 11}, {42, 61}, {68, 68}, {70, 70}, {91, 99}, {120, 130}, {157, 166}});
  return set;
}
// What shots and homing objects strike.
inline const TClassSet& TargetClasses() {
  static const TClassSet set = MakeClassSet({{3, 3}, {12, 41}, {68, 68}, {71, 90}, {100, 119}, {131, 156}});
  return set;
}
inline const TClassSet& PrizeClasses() {
  static const TClassSet set = MakeClassSet({{11, 11}, {42, 61}, {91, 99}, {120, 130}});
  return set;
}

// Toughness of an object that gives no score and drops no prize.
inline constexpr int kSolidToughness = 256;

}  // namespace gp
