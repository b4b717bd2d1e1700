#pragma once
// Directions in 256 steps a turn, rectangles and the small number routines of the engine.
#include <cstdint>

namespace gp {

struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Edges as Windows keeps them: right and bottom lie one past the last pixel.
struct TRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Round half to even, as the engine's Round does.
int64_t RoundEven(double value);

// Direction of the vector (dx, dy) in 256 steps a turn: 64 down the screen, 128 along -x,
// 192 up; the +x direction gives 256 (not 0) and the null vector 0. Callers that index a
// 256-entry table take the result modulo 256 (AngleIndex).
int AngleOf(double dy, double dx);
inline int AngleIndex(int angle) { return angle & 255; }

// cos and sin of t * 2 pi / 256 (exact, not the fine tables).
double StepCos(double t);
double StepSin(double t);

// The real form of the orbit offset: (x0 + [x + rx (sin t - cos t)], y0 + [y - ry (sin t + cos t)])
// with [v] rounded half to even. The integer form on the fine tables lives with those tables.
TPoint OrbitOffset(double t, double x, double y, double rx, double ry, double x0, double y0);

// Centre of a rectangle, halves truncated.
TPoint CenterOf(const TRect& r);

// True when a lies within b (edges may coincide).
bool RectInside(const TRect& a, const TRect& b);

// Direction from P's centre towards S (or the nearest qualifying candidate), -1 when the centres
// coincide; see the engine notes on steering. `count` is clipped to 0..3.
int DirectionBetweenRects(const TRect& p, const TRect& q, const TRect& s, int count, bool nearest);

// r := Random(n); r / d when r < n / 2 (integer division), else -(r / d).
double RandomSigned(int n, double d);

inline int Increment(int i) { return i + 1; }

}  // namespace gp
