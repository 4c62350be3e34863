// Seeded random taps, stray drags, page turns, back presses, panels and waits: nothing
// crashes, the bar stays whole and an open panel is always covered.
#include "../monkey.h"

#include "harness.h"

namespace level4test {
namespace {

TEST(Level4Monkey, RandomPlayKeepsTheBarWholeAndPanelsCovered) {
  for (unsigned seed : {41u, 42u, 43u}) {
    Level4 h;
    for (int n : {24, 30, 31, 32, 16, 3, 23}) h.give(n);
    h.set({"a55"});
    roomtest::randomPlay(h, seed,
                         {.steps = 2000,
                          .views = {"bg1", "z1", "z2", "z3", "z6", "z5", "z8", "z23"},
                          .back = "back_btn",
                          .pages = 5,
                          .blocker = "stop_panel"});
  }
}

}  // namespace
}  // namespace level4test
