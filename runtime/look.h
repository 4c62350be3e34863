// The drawn look of a clip: schematic shapes with colours and captions, given per frame by
// the artwork. Shapes are in the clip's local coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Colour&) const = default;
};

enum class ShapeKind { Rect, Ellipse, Polygon, Line, Text };
enum class TextAlign { Left, Centre, Right };

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  Rect box;                   // rect and ellipse bounds; text box
  double radius = 0;          // corner radius of a rect
  std::vector<Point> points;  // polygon corners; line points
  bool filled = false;
  Colour fill;
  bool stroked = false;
  Colour stroke;
  double strokeWidth = 1;
  std::string text;  // caption of a text shape
  double size = 16;  // text size in stage pixels
  Colour textColour{255, 255, 255, 255};
  TextAlign align = TextAlign::Centre;
  bool hit = true;  // whether the shape takes taps (captions and decorations may opt out)

  // Bounds of the shape (a line's include half its stroke).
  Rect bounds() const;
  // Whether a local point lies on the shape: inside a fill, or on a line's stroke.
  bool hits(Point p) const;
};

struct Look {
  std::vector<Shape> shapes;
};

// Outer glow filter; `alpha` above 1 acts as 1 when drawn but is kept as set.
struct Glow {
  Colour colour{255, 255, 0, 255};
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool operator==(const Glow&) const = default;
};

// A line drawn by code on a clip (line style, moveTo, lineTo).
struct DrawnLine {
  double width = 1;
  Colour colour;
  std::vector<Point> points;
};

}  // namespace rt
