// The hand cursor over every control of level 2: every object shown on a view or in an
// open close-up that takes presses or clicks shows it, on a new room and with every flag set.
#include "../hand_cursor.h"

#include "harness.h"

namespace level2test {
namespace {

TEST(Level2Hand, EveryControlOfEveryViewAndCloseUpShowsTheHand) {
  EXPECT_EQ(roomtest::controlsWithoutHand<Level2>({"timeUp", "handoff"}, 600),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace level2test
