// Seeded random taps, stray drags, page turns, back presses, panels and waits over a long
// stretch of virtual time: nothing crashes, the bar stays whole and an open panel is
// always covered.
#include "../monkey.h"

#include <random>

#include "harness.h"

namespace level4test {
namespace {

using roomtest::pressables;

rt::Point randomPoint(std::mt19937& gen) {
  return {static_cast<double>(gen() % 1200), static_cast<double>(gen() % 700)};
}

void monkey(unsigned seed) {
  Level4 h;
  std::mt19937 gen(seed);
  for (int n : {24, 30, 31, 32, 16, 3, 23}) h.give(n);
  h.set({"a55"});
  const char* views[] = {"bg1", "z1", "z2", "z3", "z6", "z5", "z8", "z23"};
  for (int step = 0; step < 2000; ++step) {
    unsigned what = gen() % 100;
    if (what < 50) {
      std::vector<std::string> targets;
      pressables(*h.room, targets, "");
      if (!targets.empty()) {
        rt::DisplayObject* o = h.obj(targets[gen() % targets.size()]);
        rt::Point p = o->boundsOnStage().centre();
        h.rt->pointerDown(p);
        h.rt->pointerUp(p);
      }
    } else if (what < 62) {
      h.rt->pointerDown(randomPoint(gen));
      for (unsigned i = gen() % 6; i > 0; --i) h.rt->pointerMove(randomPoint(gen));
      h.rt->pointerUp(randomPoint(gen));
    } else if (what < 72) {
      rt::Point p = randomPoint(gen);
      h.rt->pointerDown(p);
      h.rt->pointerUp(p);
    } else if (what < 80) {
      for (const char* b : {"next_inv", "prev_inv", "back_btn"}) {
        if (gen() % 3 == 0 && h.obj(b)) {
          rt::Point p = h.obj(b)->boundsOnStage().centre();
          h.rt->pointerDown(p);
          h.rt->pointerUp(p);
        }
      }
    } else if (what < 85) {
      h.go(views[gen() % 8]);
    } else {
      h.wait(static_cast<double>(gen() % 1500));
    }
    ASSERT_TRUE(barWhole(*h.room)) << "seed " << seed << " step " << step;
    ASSERT_GE(h.room->page(), 0);
    ASSERT_LT(h.room->page(), 5);
    if (h.room->panelOpen()) {
      ASSERT_TRUE(h.blocked()) << "seed " << seed << " step " << step;
    }
  }
}

TEST(Level4Monkey, RandomPlayKeepsTheBarWholeAndPanelsCovered) {
  for (unsigned seed : {41u, 42u, 43u}) monkey(seed);
}

}  // namespace
}  // namespace level4test
