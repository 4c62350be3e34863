// Points and axis-aligned rectangles in stage or local coordinates (y down).
#pragma once

#include <algorithm>
#include <limits>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool intersects(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  bool empty() const { return w <= 0 || h <= 0; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
};

// Grows a box to cover another; an empty start takes the other as it is.
inline Rect unite(const Rect& a, const Rect& b, bool aEmpty) {
  if (aEmpty) return b;
  double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace rt
