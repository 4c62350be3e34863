// The ball puzzle `puzzled3` on "z22", the lock of the fish tank's first drawer door:
// eight balls dragged one at a time. A ball that touches one of its walls while dragged
// goes home at once; released, it rests on its target, else on one of its two wrong
// holes, else at home. With every ball on its target and the clue of "z10" seen, the
// door opens and the room shows the drawers.
#pragma once

#include <array>

#include "engine/drag_kit.h"
#include "engine/pattern_clip.h"

namespace rooms::l4 {

class puzzled3 : public engine::PatternClip {
 public:
  static constexpr int kBalls = 8;
  puzzled3();
  // Whether ball n (1 .. 8) rests on its target.
  bool onTarget(int n) const { return n >= 1 && n <= kBalls && h_[n - 1]; }

 protected:
  void created() override;

 private:
  void dropped(const engine::Drop& d);
  std::array<bool, kBalls> h_{};
  engine::DragKit kit_;
};

}  // namespace rooms::l4
