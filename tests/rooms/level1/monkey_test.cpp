// Seeded random taps on level 1 over a long stretch of virtual time: nothing crashes and
// the bar's invariants hold after every step.
#include <random>

#include "harness.h"

namespace level1test {
namespace {

void pressables(rt::DisplayObject& o, std::vector<rt::DisplayObject*>& out) {
  if (!o.visible) return;
  if (o.hand) out.push_back(&o);
  for (auto& c : o.children()) pressables(*c, out);
}

// Slots 1 .. m hold the m items held, each on its slot, none consumed.
::testing::AssertionResult barWhole(const rooms::level1& r) {
  const int m = r.heldCount();
  for (int k = 1; k <= r.config().slots; ++k) {
    const bool held = r.slotFree(k) == 1;
    if (held != (k <= m)) return ::testing::AssertionFailure() << "slot " << k << " out of order";
    if (!held) continue;
    const int n = r.slotObj(k);
    auto* it = r.barItem(n);
    auto* s = r.slotClip(k);
    if (r.itemRefid(n) != k || r.consumed(n) || !it || !s || it->x != s->x || it->y != s->y)
      return ::testing::AssertionFailure() << "item " << n << " is not held by slot " << k;
  }
  return ::testing::AssertionSuccess();
}

TEST(Monkey, RandomTapsKeepTheBarWhole) {
  for (unsigned seed : {1u, 2u, 3u}) {
    Harness h;
    std::mt19937 gen(seed);
    for (int step = 0; step < 3000; ++step) {
      const unsigned what = gen() % 100;
      if (what < 70) {
        std::vector<rt::DisplayObject*> targets;
        pressables(*h.room, targets);
        if (!targets.empty()) {
          rt::Point p = targets[gen() % targets.size()]->boundsOnStage().centre();
          h.rt->pointerDown(p);
          h.rt->pointerUp(p);
        }
      } else if (what < 85) {
        h.wait(static_cast<double>(gen() % 700));
      } else if (what < 95) {
        // The items' clue and progress flags come by chance now and then.
        static const char* flags[] = {"t6", "t8", "g1", "g2", "g8", "t4", "h11"};
        h.room->flags().set(flags[gen() % 7], true);
      } else {
        h.give(1 + static_cast<int>(gen() % 10));
      }
      ASSERT_TRUE(barWhole(*h.room)) << "seed " << seed << " step " << step;
      ASSERT_EQ(h.flag("pc"), h.room->openPanel() != 0);
      ASSERT_GE(h.count("gcout"), 0) << "seed " << seed << " step " << step;
    }
  }
}

}  // namespace
}  // namespace level1test
