// The point-connecting puzzle of "z31": six hidden points, revealed one press at a time once
// note B was read, then joined in pairs by dragging a line from a point to its partner
// without touching an obstacle or a point of another pair. Its state lasts one visit.
#pragma once

#include "engine/drag_kit.h"
#include "engine/pattern_clip.h"

namespace rooms::l3 {

class puzzlec5 : public engine::PatternClip {
 public:
  puzzlec5();
  engine::DragKit kit;
  bool revealed(int k) const { return k >= 1 && k <= 6 && revealed_[k]; }
  bool made(int pair) const { return pair >= 1 && pair <= 3 && made_[pair]; }

 protected:
  void created() override;

 private:
  void reveal(int k);
  void dropped(const engine::Drop& d);
  bool revealed_[7] = {};
  bool made_[4] = {};
};

// The six drags: from point k, voided by the other pairs' points, made on its partner.
std::vector<engine::DragSpec> pointDrags();

}  // namespace rooms::l3
