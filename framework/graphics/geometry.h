#pragma once
// Plain value types of the framework: integer rectangles, points and insets, and the
// fractional source rectangle of stretched image draws.

namespace Vexa {

// An integer rectangle; the right edge x + width and the bottom edge y + height lie outside it.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr Rect() = default;
  constexpr Rect(int x_, int y_, int width_, int height_)
      : x(x_), y(y_), width(width_), height(height_) {}

  Rect& Offset(int dx, int dy) {
    x += dx;
    y += dy;
    return *this;
  }

  Rect& Inflate(int dx, int dy) {
    x -= dx;
    width += 2 * dx;
    y -= dy;
    height += 2 * dy;
    return *this;
  }

  constexpr bool Intersects(const Rect& o) const {
    return x < o.x + o.width && y < o.y + o.height && o.x < x + width && o.y < y + height;
  }

  // The overlap; rectangles that only touch give a rectangle of width or height 0 at the touching
  // edge, rectangles that are apart give 0, 0, 0, 0.
  constexpr Rect Intersection(const Rect& o) const {
    const int left = x > o.x ? x : o.x;
    const int right = x + width < o.x + o.width ? x + width : o.x + o.width;
    const int top = y > o.y ? y : o.y;
    const int bottom = y + height < o.y + o.height ? y + height : o.y + o.height;
    if (right - left >= 0 && bottom - top >= 0) return Rect(left, top, right - left, bottom - top);
    return Rect();
  }

  constexpr bool Contains(int px, int py) const {
    return x <= px && px < x + width && y <= py && py < y + height;
  }

  constexpr bool IsEmpty() const { return width < 1 || height < 1; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The source area of a stretched draw; may hold fractional coordinates.
struct DoubleRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr DoubleRect() = default;
  constexpr DoubleRect(double x_, double y_, double width_, double height_)
      : x(x_), y(y_), width(width_), height(height_) {}

  friend constexpr bool operator==(const DoubleRect&, const DoubleRect&) = default;
};

struct Point {
  int x = 0;
  int y = 0;

  constexpr Point() = default;
  constexpr Point(int x_, int y_) : x(x_), y(y_) {}

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr Margins() = default;
  constexpr Margins(int left_, int top_, int right_, int bottom_)
      : left(left_), top(top_), right(right_), bottom(bottom_) {}

  friend constexpr bool operator==(const Margins&, const Margins&) = default;
};

}  // namespace Vexa
