// so3: the symbol lock. Each of six symbols steps on its own press through ten symbols;
// every press tests for 8-6-8-6-8-6 with the clue of item 9 read. Solved, the room drops
// item 9 and opens the box puz1 300 ms later.
#pragma once

#include "engine/pattern_clip.h"

namespace rooms {

class so3 : public engine::PatternClip {
 protected:
  void created() override;

 private:
  void press(int n);
};

}  // namespace rooms
