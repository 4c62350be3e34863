// The 1,000-clip fixture scene of the window benchmarks: 50 groups of 20 captioned boxes
// on a backdrop, every group clipped to its cell and every fifth group half transparent.
#pragma once

#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace benchscene {

constexpr int kGroups = 50;
constexpr int kPerGroup = 20;
constexpr int kClips = kGroups * kPerGroup;
constexpr double kCellW = 120, kCellH = 140;  // a group's cell: 10 x 5 cells on the stage
constexpr double kBoxW = 56, kBoxH = 24;      // 2 x 10 boxes in a cell

struct Boxed : rt::DisplayObject {
  rt::Look shapes;
  const rt::Look* look() const override { return &shapes; }
};

inline rt::Colour colourOf(int i) {
  return {static_cast<std::uint8_t>(60 + (i * 37) % 180),
          static_cast<std::uint8_t>(60 + (i * 71) % 180),
          static_cast<std::uint8_t>(60 + (i * 113) % 180), 255};
}

// Where box `k` of group `g` sits on the stage, and its look.
inline rt::Rect boxOnStage(int g, int k) {
  double gx = (g % 10) * kCellW, gy = (g / 10) * kCellH;
  return {gx + 2 + (k % 2) * (kBoxW + 4), gy + 2 + (k / 2) * (kBoxH + 4), kBoxW, kBoxH};
}
inline std::string captionOf(int i) {
  return "c" + std::to_string(i);
}

inline void build(rt::Runtime& rt) {
  auto back = std::make_shared<Boxed>();
  rt::Shape bg;
  bg.box = {0, 0, 1200, 700};
  bg.filled = true;
  bg.fill = {30, 34, 40, 255};
  back->shapes.shapes.push_back(bg);
  rt.stage().addChild(back);
  for (int g = 0; g < kGroups; ++g) {
    auto group = std::make_shared<rt::DisplayObject>();
    group->x = (g % 10) * kCellW;
    group->y = (g / 10) * kCellH;
    group->clipRect = rt::Rect{0, 0, kCellW, kCellH};
    if (g % 5 == 0) group->alpha = 0.5;
    for (int k = 0; k < kPerGroup; ++k) {
      int i = g * kPerGroup + k;
      rt::Rect r = boxOnStage(g, k);
      auto clip = std::make_shared<Boxed>();
      clip->x = r.x - group->x;
      clip->y = r.y - group->y;
      rt::Shape s;
      s.kind = rt::ShapeKind::Text;
      s.box = {0, 0, r.w, r.h};
      s.filled = true;
      s.fill = colourOf(i);
      s.stroked = true;
      s.stroke = {250, 250, 250, 255};
      s.strokeWidth = 2;
      s.text = captionOf(i);
      s.size = 14;
      clip->shapes.shapes.push_back(s);
      group->addChild(clip);
    }
    rt.stage().addChild(group);
  }
}

}  // namespace benchscene
