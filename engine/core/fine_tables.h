#pragma once
// Fine cosine and sine tables: directions in 256 steps a turn, each step split in tenths, so that
// per-tick velocity updates need no trigonometric evaluation.
#include <array>

#include "engine/util/geometry.h"

namespace gp {

inline constexpr int kFineTableSize = 2560;

// Fill the tables; called once at start-up before any direction is set (idempotent).
void BuildCosTable();
void BuildSinTable();

// cos and sin of a direction x in 256ths of a turn: j := trunc(x) mod 256 (two's complement),
// i := round((x - trunc(x)) * 10) mod 10 (non-negative); the entry [j * 10 + i].
double FineCos(double x);
double FineSin(double x);

// The raw entries, [j * 10 + i] = cos/sin(2 pi (j + i / 10) / 256).
const std::array<double, kFineTableSize>& FineCosTable();
const std::array<double, kFineTableSize>& FineSinTable();

// The integer form of the orbit offset, on the fine tables:
// (x0 + [x + rx (FineSin(t) - FineCos(t))], y0 + [y - ry (FineSin(t) + FineCos(t))]), halves to even.
TPoint OrbitOffset(int t, double x, double y, double rx, double ry, double x0, double y0);

}  // namespace gp
