// Level 4's use rules as far as they are built: item 30 opens item 24's box, whose item 31
// opens the box close-up on "z6"; a refused item only deselects.
#include "harness.h"

namespace level4test {
namespace {

TEST(Level4Rules, TheSmallBoxOffersTheSteelBarThatOpensTheBoxMachine) {
  Level4 h;
  h.go("z5");
  h.tap("stobj24");
  h.go("z8");
  h.tap("stobj30");
  h.select(24);
  EXPECT_EQ(h.openPanel(), "panel8");
  h.select(30);
  h.tap("panel8.laddle_hit");
  EXPECT_TRUE(h.flag("b21"));
  EXPECT_TRUE(h.flag("a53"));
  EXPECT_FALSE(h.room->inBar(30));
  h.tap("panel8.obj24.stobj31");
  EXPECT_TRUE(h.room->inBar(31));
  h.tap("panel8.close8");
  EXPECT_FALSE(h.room->inBar(24)) << "emptied, item 24 leaves on closing";
  EXPECT_TRUE(barWhole(*h.room));
  h.go("z6");
  h.use(31, "steel_hit");
  EXPECT_TRUE(h.flag("b1"));
  EXPECT_EQ(h.frame("box_mc"), 3);
  EXPECT_FALSE(h.room->inBar(31));
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  h.go("z6");
  EXPECT_FALSE(h.shown("steel_hit"));
  EXPECT_EQ(h.frame("box_mc"), 3);
}

TEST(Level4Rules, ARefusedItemOnlyDeselects) {
  Level4 h;
  h.give(30);
  h.go("z6");
  h.use(30, "steel_hit");
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_FALSE(h.flag("b1"));
  EXPECT_TRUE(h.room->inBar(30));
  EXPECT_TRUE(h.shown("steel_hit"));
}

}  // namespace
}  // namespace level4test
