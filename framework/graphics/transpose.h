#pragma once
// Turns pixels kept in rows into pixels kept in columns and back: `from` holds `lines` lines of
// `length` values each, one after another; `to` gets `length` lines of `lines` values, so that
// to[i * lines + j] == from[j * length + i]. For pictures worked column by column (the banner's wave).
#include <cstdint>

namespace Vexa {

void Transpose(const uint32_t* from, int lines, int length, uint32_t* to);

}  // namespace Vexa
