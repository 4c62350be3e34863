// Seeded random play on the room: nothing crashes and the bar stays whole after every step.
#include "../monkey.h"

#include "harness.h"

namespace level2test {
namespace {

TEST(Monkey, RandomPlayKeepsTheBarWhole) {
  for (unsigned seed : {21u, 22u, 23u}) {
    Level2 h;
    for (int n = 1; n <= 27; n += 3) h.give(n);  // some items to select and use
    roomtest::randomPlay(
        h, seed,
        {.steps = 2500, .views = {"bg1", "s1"}, .back = "backbtn", .pages = 5, .maxHeld = 25});
  }
}

}  // namespace
}  // namespace level2test
