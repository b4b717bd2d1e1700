#pragma once
// The kind flags that game objects interpret.
#include <cstdint>

namespace gp {

inline constexpr int32_t kKindArmed = 0x2;        // the paddle carries its next weapon
inline constexpr int32_t kKindFreePaddle = 0x4;   // Media 2 and an effect of class 4
inline constexpr int32_t kKindCatch = 0x8;        // an effect of class 8
inline constexpr int32_t kKindFrozen = 0x10;      // resets the freeze counter
inline constexpr int32_t kKindSlowAccel = 0x200;  // an effect of class 9
inline constexpr int32_t kKindSlowed = 0x800;
inline constexpr int32_t kKindBottomWall = 0x1000;  // on the map
inline constexpr int32_t kKindSpeedUp = 0x8000;
inline constexpr int32_t kKindHidden = 0x80000;
inline constexpr int32_t kKindHeld = 0x100000;
inline constexpr int32_t kKindHeldRandom = 0x200000;
inline constexpr int32_t kKindCarrying = 0x400000;
inline constexpr int32_t kKindClearAll = 0x800000;  // SetKind(-kKindClearAll) clears every flag

}  // namespace gp
