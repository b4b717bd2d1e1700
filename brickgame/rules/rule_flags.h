#pragma once
// The kind flags the game's rules name by bit number (what the engine does with them is in
// engine/objects/kind_flags.h).
#include <cstdint>

namespace glendrix {

inline constexpr uint32_t kBit3 = 0x8;
inline constexpr uint32_t kBit9 = 0x200;
inline constexpr uint32_t kBit10 = 0x400;
inline constexpr uint32_t kBit14 = 0x4000;
inline constexpr uint32_t kBit15 = 0x8000;
inline constexpr uint32_t kBit20 = 0x100000;
inline constexpr uint32_t kBit21 = 0x200000;  // held by a carrier
inline constexpr uint32_t kBit22 = 0x400000;
inline constexpr uint32_t kBit23 = 0x800000;

}  // namespace glendrix
