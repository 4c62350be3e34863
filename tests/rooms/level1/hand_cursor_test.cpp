// The hand cursor over every control of level 1: every object shown on a view or in an
// open close-up that takes presses or clicks shows it, on a new room and with every flag set.
#include "../hand_cursor.h"

#include "harness.h"

namespace level1test {
namespace {

TEST(Level1Hand, EveryControlOfEveryViewAndCloseUpShowsTheHand) {
  EXPECT_EQ(roomtest::controlsWithoutHand<Harness>({}, 600), std::vector<std::string>{});
}

}  // namespace
}  // namespace level1test
