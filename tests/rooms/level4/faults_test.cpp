// Level 4's one blocker serves both the step chains and the close-ups: closing a close-up
// while a chain runs keeps the views covered, a chain's rest keeps an open close-up
// covered, and a chain left behind still finishes, so no item is lost.
#include "harness.h"

namespace level4test {
namespace {

struct ChainCase {
  const char* view;
  int item;
  const char* target;
  std::vector<const char*> flags;
  double chainMs;
  const char* restFlag;
  const char* offered;  // what the rest frame offers, in the view entered again
};

const std::vector<ChainCase>& chains() {
  static const std::vector<ChainCase> kCases = {
      {"z37", 13, "bedhit1", {}, 2000, "a28", "bed_mc1.ctn1"},
      {"z21", 15, "b_hit", {"b5"}, 200, "a25", "boaat_mc1.stobj10"},
  };
  return kCases;
}

// The chain started by its item, with item 20 (a note) in the bar to open meanwhile.
void startChain(Level4& h, const ChainCase& c) {
  for (const char* f : c.flags) h.room->flags().set(f, true);
  h.give(c.item);
  h.give(20);
  h.go(c.view);
  h.use(c.item, c.target);
}

// A close-up opened and closed during the chain: the views stay covered, so the player
// cannot leave; the chain rests and offers its item.
TEST(Level4Faults, ClosingACloseUpDuringAChainKeepsTheViewsCovered) {
  for (const ChainCase& c : chains()) {
    Level4 h;
    startChain(h, c);
    ASSERT_TRUE(h.blocked()) << c.view;
    h.select(20);
    EXPECT_EQ(h.openPanel(), "panel3");
    h.tap("panel3.close3");
    EXPECT_TRUE(h.blocked()) << c.view << ": the chain still runs";
    EXPECT_FALSE(h.reaches("back_btn"));
    h.wait(c.chainMs);
    EXPECT_TRUE(h.flag(c.restFlag)) << c.view;
    EXPECT_FALSE(h.blocked());
    EXPECT_TRUE(h.reaches(c.offered)) << c.offered;
    EXPECT_TRUE(barWhole(*h.room));
  }
}

// A chain that rests while a close-up is open leaves the close-up covering the views.
TEST(Level4Faults, AChainsRestNeverUncoversAnOpenCloseUp) {
  for (const ChainCase& c : chains()) {
    Level4 h;
    startChain(h, c);
    h.select(20);
    h.wait(c.chainMs);
    EXPECT_TRUE(h.flag(c.restFlag)) << c.view;
    EXPECT_TRUE(h.room->panelOpen());
    EXPECT_TRUE(h.blocked()) << c.view << ": the open close-up is still covered";
    h.tap("panel3.close3");
    EXPECT_FALSE(h.blocked());
  }
}

// Even left behind (the room moved away mid-chain), the chain's work is done: the bed's
// flag, item 13 shown again in the bar, and its item offered on the next entry.
TEST(Level4Faults, AChainLeftBehindStillFinishes) {
  for (const ChainCase& c : chains()) {
    Level4 h;
    startChain(h, c);
    h.room->goView("z1");
    h.wait(c.chainMs);
    EXPECT_TRUE(h.flag(c.restFlag)) << c.view;
    EXPECT_FALSE(h.blocked());
    if (c.item == 13) {
      EXPECT_TRUE(h.reaches("inventory.obj13")) << "item 13 back for the second bed";
    }
    h.go(c.view);
    EXPECT_TRUE(h.reaches(c.offered)) << c.offered;
  }
}

}  // namespace
}  // namespace level4test
