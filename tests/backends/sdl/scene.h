// Small display objects for window tests: boxes and ellipses with one-shape looks.
#pragma once

#include <memory>

#include "runtime/display.h"

namespace scene {

// look() returns the address of the object's own member, so what a test changes in shapes after
// construction shows at the next look(), and the pointer is good only while the object lives.
struct Shaped : rt::DisplayObject {
  rt::Look shapes;
  const rt::Look* look() const override { return &shapes; }
};

// The box goes into the shape and the object's own x and y are not set here, whereas group()
// places the object itself.
inline std::shared_ptr<Shaped> shape(rt::ShapeKind kind, rt::Rect box, rt::Colour fill,
                                     const char* name = "") {
  auto s = std::make_shared<Shaped>();
  s->name = name;
  rt::Shape sh;
  sh.kind = kind;
  sh.box = box;
  sh.filled = true;
  sh.fill = fill;
  s->shapes.shapes.push_back(sh);
  return s;
}

inline std::shared_ptr<Shaped> box(double x, double y, double w, double h, rt::Colour fill,
                                   const char* name = "") {
  return shape(rt::ShapeKind::Rect, {x, y, w, h}, fill, name);
}

inline std::shared_ptr<rt::DisplayObject> group(double x, double y, const char* name = "") {
  auto g = std::make_shared<rt::DisplayObject>();
  g->name = name;
  g->x = x;
  g->y = y;
  return g;
}

}  // namespace scene
