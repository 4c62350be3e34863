// Seeded random taps, page turns, back presses and waits over a long stretch of virtual
// time: nothing crashes and the bar stays whole after every step.
#include "../monkey.h"

#include <random>

#include "harness.h"

namespace level5test {
namespace {

using roomtest::pressables;

void monkey(unsigned seed) {
  Level5 h;
  std::mt19937 gen(seed);
  for (int n = 1; n <= 20; n += 3) h.give(n);  // some items to select and use
  for (int step = 0; step < 2500; ++step) {
    unsigned what = gen() % 100;
    if (what < 55) {
      std::vector<std::string> targets;
      pressables(*h.room, targets, "");
      if (!targets.empty()) {
        rt::DisplayObject* o = h.obj(targets[gen() % targets.size()]);
        rt::Point p = o->boundsOnStage().centre();
        h.rt->pointerDown(p);
        h.rt->pointerUp(p);
      }
    } else if (what < 70) {
      rt::Point p{static_cast<double>(gen() % 1200), static_cast<double>(gen() % 700)};
      h.rt->pointerDown(p);
      h.rt->pointerUp(p);
    } else if (what < 78) {
      for (const char* b : {"next_inv", "prev_inv", "back_btn"}) {
        if (gen() % 3 == 0 && h.obj(b)) {
          rt::Point p = h.obj(b)->boundsOnStage().centre();
          h.rt->pointerDown(p);
          h.rt->pointerUp(p);
        }
      }
    } else if (what < 83) {
      h.go(gen() % 2 ? "bg1" : "bg2");
    } else {
      h.wait(static_cast<double>(gen() % 1500));
    }
    ASSERT_TRUE(barWhole(*h.room)) << "seed " << seed << " step " << step;
    ASSERT_GE(h.room->page(), 0);
    ASSERT_LT(h.room->page(), 6);
    ASSERT_LE(h.room->heldCount(), 20);
  }
}

TEST(Level5Monkey, RandomPlayKeepsTheBarWhole) {
  for (unsigned seed : {51u, 52u, 53u}) monkey(seed);
}

}  // namespace
}  // namespace level5test
