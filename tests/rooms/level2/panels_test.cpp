// The close-up panels: what each close handler brings up to date and when it uses its
// container up, the options cover while a panel is open, and the clue card consumed while
// its panel is open.
#include "harness.h"

namespace level2test {
namespace {

void open(Level2& h, int item) {
  h.tap("inventory.obj" + std::to_string(item));
  h.wait(600);
}

void close(Level2& h, int k) {
  h.tap("panel" + std::to_string(k) + "_mc.close" + std::to_string(k));
  h.wait(600);
}

// Opening the container's content, taking what it holds, closing: used up only once
// everything it held is taken; before that the bar icon shows the container open.
TEST(Panels, EachContainerIsUsedUpWhenItsLastItemWasTaken) {
  struct Row {
    int item, panel;
    const char* tap;  // what opens its content
    std::vector<int> contents;
    const char* consumedFlag;
  };
  const Row rows[] = {
      {17, 4, "panel4_mc.jacketa.jacket1", {19}, "a19"},
      {18, 5, "panel5_mc.jacketb.jacket2", {20}, "a20"},
  };
  for (const Row& r : rows) {
    Level2 h;
    h.give(r.item);
    open(h, r.item);
    EXPECT_TRUE(h.ophide());
    EXPECT_TRUE(h.shown("panel_stop"));
    h.tap(r.tap);
    close(h, r.panel);
    EXPECT_TRUE(h.room->inBar(r.item));
    EXPECT_EQ(h.frame("inventory.obj" + std::to_string(r.item)), 2);
    EXPECT_FALSE(h.ophide());
    open(h, r.item);
    for (int n : r.contents) {
      h.tap(std::string(r.tap).substr(0, std::string(r.tap).rfind('.')) + ".object" +
            std::to_string(n));
    }
    EXPECT_TRUE(h.room->inBar(r.item));  // used up only when the panel closes
    close(h, r.panel);
    EXPECT_FALSE(h.room->inBar(r.item));
    EXPECT_TRUE(h.flag(r.consumedFlag));
  }
}

TEST(Panels, TheFishBoxClosesAgainUntilItsLockIsSolved) {
  Level2 h;
  h.give(8);
  open(h, 8);
  h.tap("panel1_mc.fishbox.fishbox1");
  EXPECT_EQ(h.frame("panel1_mc.fishbox"), 2);
  close(h, 1);
  EXPECT_EQ(h.frame("panel1_mc.fishbox"), 1);
  EXPECT_EQ(h.frame("inventory.obj8"), 1);
  h.set({"openfish"});
  open(h, 8);
  close(h, 1);
  EXPECT_EQ(h.frame("panel1_mc.fishbox"), 3);
  EXPECT_EQ(h.frame("inventory.obj8"), 2);
  EXPECT_TRUE(h.room->inBar(8));
}

// The fish box returns to its first frame whenever panel 1 closes with the lock unsolved:
// its lid must take the tap again each time, or item 12 can never be had. Both ways back
// to the first frame: the panel closed before the lock, and the lock solved and the panel
// closed within the 500 ms before it opens.
TEST(Panels, TheFishBoxLidAnswersAfterEachClose) {
  const char* lid = "panel1_mc.fishbox.fishbox1";
  auto solve = [](Level2& h) {
    h.wait(300);                      // the lock arms
    const int taps[] = {8, 6, 4, 5};  // from 1 to 9 7 5 6
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i < taps[k]; ++i) h.tap("panel1_mc.fishbox.lock.z" + std::to_string(k + 1));
    }
  };
  for (bool solvedFirst : {false, true}) {
    SCOPED_TRACE(solvedFirst ? "closed within the success delay" : "closed before the lock");
    Level2 h;
    h.give(8);
    h.set({"boatclue"});
    open(h, 8);
    h.tap(lid);
    ASSERT_EQ(h.frame("panel1_mc.fishbox"), 2);
    if (solvedFirst) solve(h);
    h.tap("panel1_mc.close1");  // the lock's success step finds it gone
    h.wait(600);
    EXPECT_FALSE(h.flag("openfish"));
    EXPECT_EQ(h.frame("panel1_mc.fishbox"), 1);
    open(h, 8);
    h.tap(lid);
    ASSERT_EQ(h.frame("panel1_mc.fishbox"), 2);
    solve(h);
    h.wait(500);
    EXPECT_TRUE(h.flag("openfish"));
    ASSERT_EQ(h.frame("panel1_mc.fishbox"), 3);
    h.tap("panel1_mc.fishbox.object12");
    EXPECT_TRUE(h.room->inBar(12));
  }
}

TEST(Panels, TheLockBoxIconShowsTheScrewsOut) {
  Level2 h;
  h.give(9);
  h.give(14);
  open(h, 9);
  h.use(14, "panel2_mc.lockbox.scrow1.hitobj10");
  h.use(14, "panel2_mc.lockbox.scrow3.hitobj12");
  close(h, 2);
  EXPECT_EQ(h.frame("inventory.obj9.scrow1"), 2);
  EXPECT_EQ(h.frame("inventory.obj9.scrow2"), 1);
  EXPECT_EQ(h.frame("inventory.obj9.scrow3"), 2);
  EXPECT_EQ(h.frame("inventory.obj9"), 1);
}

TEST(Panels, TheSteelBoxIconFollowsItsSlotThenShowsItOpen) {
  Level2 h;
  h.give(16);
  for (int n = 1; n <= 2; ++n) h.give(n);
  open(h, 16);
  h.tap("panel3_mc.steelbox.steelbox1");
  h.use(2, "panel3_mc.steelbox.steelhit.hitobj1");
  h.use(1, "panel3_mc.steelbox.steelhit.hitobj1");
  EXPECT_TRUE(h.flag("use2"));
  close(h, 3);
  EXPECT_EQ(h.frame("inventory.obj16"), 2);
  EXPECT_EQ(h.frame("inventory.obj16.steelhit"), 3);
  h.set({"use3", "use4", "ph3", "ph10", "n5", "n6"});
  open(h, 16);
  close(h, 3);
  EXPECT_EQ(h.frame("inventory.obj16"), 3);
  EXPECT_FALSE(h.shown("inventory.obj16.object5"));
  EXPECT_TRUE(h.shown("inventory.obj16.object7"));
  EXPECT_TRUE(h.room->inBar(16));  // item 7 is still inside
}

// A start that comes while a close-up is open leaves the options button covered.
TEST(Panels, OptionsStayCoveredWhileAPanelIsOpen) {
  Level2 h;
  h.give(17);
  h.go("s2");
  open(h, 17);
  h.go("bg1");  // the start runs again 100 ms after this entry
  h.wait(150);
  EXPECT_TRUE(h.room->panelOpen());
  EXPECT_TRUE(h.ophide());
  close(h, 4);
  EXPECT_FALSE(h.ophide());
}

// The cover lock's success takes the card out of the bar while its close-up is open:
// closing the close-up must not bring it back.
TEST(Panels, AClueCardUsedUpWhileItsPanelIsOpenStaysGone) {
  Level2 h;
  h.give(26);
  h.give(1);
  h.set({"ph24", "openclues"});
  open(h, 26);
  h.room->freefun1();
  EXPECT_FALSE(h.room->inBar(26));
  close(h, 6);
  EXPECT_FALSE(h.shown("inventory.obj26"));
  EXPECT_TRUE(barWhole(*h.room));
  EXPECT_EQ(h.room->slotObj(1), 1);
  // Without the removal the card comes back after each close, turned once the clue is seen.
  Level2 k;
  k.give(26);
  open(k, 26);
  k.tap("panel6_mc.card.clues1");
  close(k, 6);
  EXPECT_TRUE(k.shown("inventory.obj26"));
  EXPECT_EQ(k.frame("inventory.obj26"), 2);
}

}  // namespace
}  // namespace level2test
