#include "engine/util/geometry.h"

#include <cmath>

#include "engine/util/random.h"

namespace gp {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

int64_t RoundEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

int AngleOf(double dy, double dx) {
  double f;
  if (dx == 0 && dy == 0) {
    f = 0;
  } else if (dx == 0) {
    f = dy < 0 ? 270 : 90;
  } else if (dy == 0) {
    f = dx < 0 ? 180 : 360;
  } else {
    double g = std::fabs(std::atan(dy / dx)) * 180.0 / kPi;
    if (dy < 0 && dx > 0) f = 360 - g;
    else if (dy > 0 && dx < 0) f = 180 - g;
    else if (dy < 0 && dx < 0) f = 180 + g;
    else f = g;
  }
  return static_cast<int>(RoundEven(f * 256.0 / 360.0));
}

double StepCos(double t) { return std::cos(t * 2.0 * kPi / 256.0); }
double StepSin(double t) { return std::sin(t * 2.0 * kPi / 256.0); }

TPoint OrbitOffset(double t, double x, double y, double rx, double ry, double x0, double y0) {
  double s = StepSin(t), c = StepCos(t);
  return {static_cast<int32_t>(x0 + RoundEven(x + rx * (s - c))),
          static_cast<int32_t>(y0 + RoundEven(y - ry * (s + c)))};
}

TPoint CenterOf(const TRect& r) {
  return {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
}

bool RectInside(const TRect& a, const TRect& b) {
  return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
}

int DirectionBetweenRects(const TRect& p, const TRect& q, const TRect& s, int count, bool nearest) {
  TPoint c = CenterOf(p);
  TPoint sc = CenterOf(s);
  TPoint qc = CenterOf(q);
  if (c == sc) return -1;
  if (!nearest) return AngleOf(sc.y - c.y, sc.x - c.x);

  const TPoint candidates[4] = {sc, qc, {c.x, p.top + (s.bottom - s.top) / 2},
                                {p.left + (s.right - p.left) / 2, c.y}};
  if (count > 3) count = 3;
  double limit = 9000000.0;
  int best = -1;
  for (int k = 0; k <= count; ++k) {
    double dx = double(candidates[k].x) - c.x, dy = double(candidates[k].y) - c.y;
    double d = dx * dx + dy * dy;
    if (d != 0 && d < limit) {
      limit = d;
      best = k;
    }
  }
  switch (best) {
    case 0: return AngleOf(sc.y - c.y, sc.x - c.x);
    case 1: return AngleOf(c.y - qc.y, c.x - qc.x);
    case 2:
    case 3: return AngleOf(candidates[best].y - c.y, candidates[best].x - c.x);
    default: return -1;  // nothing qualified
  }
}

double RandomSigned(int n, double d) {
  int r = Random(n);
  if (r < n / 2) return r / d;
  return -(r / d);
}

}  // namespace gp
