#include "framework/graphics/resample.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

namespace {

// Four channel accumulators per cell.
struct Cell {
  uint32_t r = 0, g = 0, b = 0, a = 0;
  void Add(uint32_t w, uint32_t p) {
    r += w * (p & 0xFF);
    g += w * ((p >> 8) & 0xFF);
    b += w * ((p >> 16) & 0xFF);
    a += w * (p >> 24);
  }
  void Add(uint32_t w, const Cell& c) {
    r += w * c.r;
    g += w * c.g;
    b += w * c.b;
    a += w * c.a;
  }
};

// A grid of cells with a border that absorbs the outermost spans of the filters.
class CellGrid {
 public:
  CellGrid(int rows, int columns) : columns_(columns), cells_(static_cast<size_t>(rows) * columns) {}
  Cell* Row(int row) { return cells_.data() + static_cast<size_t>(row) * columns_; }
  int Rows() const { return static_cast<int>(cells_.size() / columns_); }

 private:
  int columns_;
  std::vector<Cell> cells_;
};

// Area coordinates may sit a hair outside the source from rounding; more than that is refused.
constexpr double kSlack = 1e-6;
// Far beyond any picture of the games; keeps the working buffers small.
constexpr int kMaxSide = 16384;

inline uint32_t ClampChannel(uint32_t v) { return std::min<uint32_t>(v >> 16, 255); }

}  // namespace

std::vector<uint32_t> ResampleArea(const uint32_t* source, int sw, int sh, const DoubleRect& s, int dw, int dh) {
  if (!source || sw < 1 || sh < 1 || dw < 1 || dh < 1 || dw > kMaxSide || dh > kMaxSide) return {};
  if (!(s.width > 0) || !(s.height > 0) || s.x < -kSlack || s.y < -kSlack || s.x + s.width > sw + kSlack ||
      s.y + s.height > sh + kSlack)
    return {};

  const double fx = std::floor(s.x), fy = std::floor(s.y);
  const int columns = static_cast<int>(std::ceil(s.x - fx + s.width));
  const int rows = static_cast<int>(std::ceil(s.y - fy + s.height));
  auto pixel = [&](int column, int row) {
    column = std::clamp(column, 0, sw - 1);
    row = std::clamp(row, 0, sh - 1);
    return source[static_cast<size_t>(row) * sw + column];
  };
  auto addTo = [](Cell* line, int cells, int at, uint32_t w, auto&& value) {
    if (at >= 0 && at < cells && w) line[at].Add(w, value);
  };
  const int cells = dw + 2;

  // Horizontal pass: rows + 1 source rows into dw + 2 cells each.
  CellGrid across(rows + 1, cells);
  const double sx = s.width / dw;
  for (int j = 0; j <= rows; ++j) {
    Cell* line = across.Row(j);
    const int sourceRow = static_cast<int>(fy) + j;
    if (sx >= 1) {
      const double k = 1 / sx;
      for (int i = 0; i < columns; ++i) {
        const double b = k * i + (fx - s.x) * k + 1, e = b + k;
        const int fb = static_cast<int>(std::floor(b)), fe = static_cast<int>(std::floor(e));
        const uint32_t p = pixel(static_cast<int>(fx) + i, sourceRow);
        if (fb == fe) {
          addTo(line, cells, fb, static_cast<uint32_t>(k * 257), p);
        } else {
          addTo(line, cells, fb, static_cast<uint32_t>((fe - b) * 257), p);
          addTo(line, cells, fb + 1, static_cast<uint32_t>((e - fe) * 257), p);
        }
      }
    } else {
      for (int i = 1; i <= dw; ++i) {
        const double a = sx * (i - 1) + s.x;
        const double frac = a - std::floor(a);
        const uint32_t wl = static_cast<uint32_t>((1 - frac) * 257), wr = 257 - wl;
        const int column = static_cast<int>(a);
        line[i].Add(wl, pixel(column, sourceRow));
        line[i].Add(wr, pixel(column + 1, sourceRow));
      }
    }
  }

  // Vertical pass into dh + 2 rows.
  CellGrid down(dh + 2, cells);
  const double sy = s.height / dh;
  auto addRow = [&](int to, uint32_t w, int from) {
    if (to < 0 || to >= down.Rows() || from < 0 || from > rows || !w) return;
    Cell* out = down.Row(to);
    const Cell* in = across.Row(from);
    for (int c = 0; c < cells; ++c) out[c].Add(w, in[c]);
  };
  if (sy > 1) {
    const double k = 1 / sy;
    for (int i = 0; i <= rows; ++i) {
      const double b = k * i + (fy - s.y) * k + 1, e = b + k;
      const int fb = static_cast<int>(std::floor(b)), fe = static_cast<int>(std::floor(e));
      if (fb == fe) {
        addRow(fb, static_cast<uint32_t>(k * 256), i);
      } else {
        addRow(fb, static_cast<uint32_t>((fe - b) * 256), i);
        addRow(fe, static_cast<uint32_t>((e - fe) * 256), i);
      }
    }
  } else {
    const double fracY = s.y - fy;
    for (int i = 1; i <= dh; ++i) {
      const double a = sy * (i - 1) + fracY;
      const uint32_t wt = static_cast<uint32_t>((1 - (a - std::floor(a))) * 256), wb = 256 - wt;
      const int row = static_cast<int>(a);
      addRow(i, wt, row);
      addRow(i, wb, row + 1);
    }
  }

  std::vector<uint32_t> out(static_cast<size_t>(dw) * dh);
  for (int i = 0; i < dh; ++i) {
    const Cell* line = down.Row(i + 1);
    for (int j = 0; j < dw; ++j) {
      const Cell& c = line[j + 1];
      out[static_cast<size_t>(i) * dw + j] =
          ClampChannel(c.r) | ClampChannel(c.g) << 8 | ClampChannel(c.b) << 16 | ClampChannel(c.a) << 24;
    }
  }
  return out;
}

}  // namespace Vexa
