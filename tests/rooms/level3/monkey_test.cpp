// Seeded random taps, drags on both drag puzzles, page turns, back presses, panels and
// waits: nothing crashes, the bar stays whole and an open panel is always covered.
#include "../monkey.h"

#include "harness.h"

namespace level3test {
namespace {

TEST(Level3Monkey, RandomPlayKeepsTheBarWholeAndPanelsCovered) {
  for (unsigned seed : {31u, 32u, 33u}) {
    Level3 h;
    for (int n = 1; n <= 36; n += 3) h.give(n);
    h.set({"a36", "c3"});
    roomtest::randomPlay(
        h, seed,
        {.steps = 2000,
         .views = {"bg1", "z1", "z18", "z31", "z26", "z28", "z15", "z30"},
         .dragFrom = {"puzframe_mc1.y1", "puzzlec5.s1", "puzzlec5.s3", "puzzlec5.s6"},
         .back = "back_btn",
         .pages = 5,
         .blocker = "stop_panel"});
  }
}

}  // namespace
}  // namespace level3test
