/*
 * Answers the two geometric questions about a drawn shape: which box it covers and whether a point
 * lies on it. Polygons and lines work from their point list, the other kinds from their box, all
 * in the coordinates the shape was given in.
 */
#include "runtime/look.h"

#include <cmath>

namespace rt {

Rect Shape::bounds() const {
  if (kind == ShapeKind::Polygon || kind == ShapeKind::Line) {
    if (points.empty()) return {};
    double x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (auto& p : points) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    // Points (0,0) and (10,0) with width 4 give x -2, y -2, w 14, h 4.
    double pad = kind == ShapeKind::Line ? strokeWidth / 2 : 0;
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
  }
  return box;
}

namespace {

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // Position of the nearest point along the segment, 0 at a and 1 at b; a segment of no length
  // measures to a.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  double cx = a.x + t * dx - p.x, cy = a.y + t * dy - p.y;
  return std::sqrt(cx * cx + cy * cy);
}

bool insidePolygon(Point p, const std::vector<Point>& pts) {
  bool in = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    // Each edge crossed to the right of p flips the answer, so an odd count means inside. The
    // first test also excludes horizontal edges, which would divide by zero.
    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
      in = !in;
    }
  }
  return in;
}

}  // namespace

bool Shape::hits(Point p) const {
  if (!hit) return false;
  switch (kind) {
    case ShapeKind::Rect:
    case ShapeKind::Text:
      return box.contains(p);
    case ShapeKind::Ellipse: {
      double rx = box.w / 2, ry = box.h / 2;
      if (rx <= 0 || ry <= 0) return false;
      double nx = (p.x - box.x - rx) / rx, ny = (p.y - box.y - ry) / ry;
      return nx * nx + ny * ny <= 1;
    }
    case ShapeKind::Polygon:
      return points.size() >= 3 && insidePolygon(p, points);
    case ShapeKind::Line:
      for (std::size_t i = 1; i < points.size(); ++i) {
        // Thin lines still take points up to 2 units away.
        if (segmentDistance(p, points[i - 1], points[i]) <= std::max(strokeWidth / 2, 2.0))
          return true;
      }
      return false;
  }
  return false;
}

}  // namespace rt
