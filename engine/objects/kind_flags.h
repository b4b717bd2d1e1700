#pragma once
// The kind flags that game objects interpret.
#include <cstdint>

namespace gp {

inline constexpr int32_t kKindTurnByParam = 0x1;  // a ball curves by its class parameter's bits 8-15
inline constexpr int32_t kKindArmed = 0x2;        // the paddle carries its next weapon
inline constexpr int32_t kKindFreePaddle = 0x4;   // Media 2 and an effect of class 4
inline constexpr int32_t kKindCatch = 0x8;        // an effect of class 8
inline constexpr int32_t kKindFrozen = 0x10;      // resets the freeze counter
inline constexpr int32_t kKindInvertX = 0x20;     // the paddle's horizontal input is inverted
inline constexpr int32_t kKindInvertY = 0x40;     // and its vertical input
inline constexpr int32_t kKindHovers = 0x100;     // the paddle's steering order does not run out
inline constexpr int32_t kKindSlowAccel = 0x200;  // an effect of class 9
inline constexpr int32_t kKindFastAccel = 0x400;
inline constexpr int32_t kKindSlowed = 0x800;
inline constexpr int32_t kKindBottomWall = 0x1000;  // on the map
inline constexpr int32_t kKindImmune = 0x4000;  // a ball ignores deflections and other balls
inline constexpr int32_t kKindSpeedUp = 0x8000;
inline constexpr int32_t kKindTurnSigned = 0x10000;     // a ball spins by its class parameter's low half
inline constexpr int32_t kKindTurnField = 0x20000;      // the same, set by a deflector field
inline constexpr int32_t kKindReversedOffset = 0x40000;  // the paddle-offset deflection is reversed
inline constexpr int32_t kKindHidden = 0x80000;
inline constexpr int32_t kKindHeld = 0x100000;
inline constexpr int32_t kKindHeldRandom = 0x200000;
inline constexpr int32_t kKindCarrying = 0x400000;
inline constexpr int32_t kKindClearAll = 0x800000;  // SetKind(-kKindClearAll) clears every flag

}  // namespace gp
