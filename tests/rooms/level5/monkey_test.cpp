// Seeded random play on the room: nothing crashes and the bar stays whole after every step.
#include "../monkey.h"

#include "harness.h"

namespace level5test {
namespace {

TEST(Level5Monkey, RandomPlayKeepsTheBarWhole) {
  for (unsigned seed : {51u, 52u, 53u}) {
    Level5 h;
    for (int n = 1; n <= 20; n += 3) h.give(n);  // some items to select and use
    roomtest::randomPlay(
        h, seed,
        {.steps = 2500, .views = {"bg1", "bg2"}, .back = "back_btn", .pages = 6, .maxHeld = 20});
  }
}

}  // namespace
}  // namespace level5test
