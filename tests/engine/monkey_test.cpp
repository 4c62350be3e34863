// Seeded random taps over a long stretch of virtual time: nothing crashes and the bar's
// invariants hold after every step.
#include <random>

#include "engine_harness.h"

namespace fixture {
namespace {

void pressables(rt::DisplayObject& o, std::vector<rt::DisplayObject*>& out) {
  if (!o.visible) return;
  if (o.hand) out.push_back(&o);
  for (auto& c : o.children()) pressables(*c, out);
}

void monkey(const std::string& roomClass, unsigned seed) {
  Harness h(roomClass);
  std::mt19937 gen(seed);
  // Items lying nowhere in the fixture views come in by hand now and then.
  for (int step = 0; step < 3000; ++step) {
    unsigned what = gen() % 100;
    if (what < 60) {
      std::vector<rt::DisplayObject*> targets;
      pressables(*h.room, targets);
      if (!targets.empty()) h.tap(targets[gen() % targets.size()]);
    } else if (what < 80) {
      rt::Point p{static_cast<double>(gen() % 1200), static_cast<double>(gen() % 700)};
      h.rt->pointerDown(p);
      h.rt->pointerUp(p);
    } else if (what < 95) {
      h.wait(static_cast<double>(gen() % 700));
    } else {
      h.room->pickUp(1 + static_cast<int>(gen() % h.room->config().itemCount), nullptr);
    }
    ASSERT_TRUE(barInvariants(*h.room)) << roomClass << " seed " << seed << " step " << step;
    ASSERT_GE(h.room->page(), 0);
    ASSERT_LT(h.room->page(), h.room->config().pages);
    ASSERT_EQ(h.room->panelOpen(), h.room->openPanel() != 0);
    ASSERT_LE(h.room->heldCount(), h.room->config().slots);
  }
}

TEST(Monkey, RandomTapsKeepTheBarWhole) {
  for (unsigned seed : {11u, 12u, 13u}) {
    monkey("fixture2", seed);
    monkey("fixtureB", seed);
  }
}

}  // namespace
}  // namespace fixture
