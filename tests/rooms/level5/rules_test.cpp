// Level 5's use rules: each of the twelve in a table of cases through taps a player makes,
// the plates' gate on item 6, rule 10's two compactions and the cog's two uses.
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

// One row of the table. `served` is the flag the rule sets, and `adverts` the exact number of
// "interAdFun" calls expected from a room that starts fresh for the row.
struct Case {
  int item;
  const char* view;  // "" for a rule inside a close-up
  int panelItem;     // the close-up opened first (0: none)
  const char* target;
  const char* served;
  const char* clip;  // the clip the rule moves, and the frame it shows at once
  // A lower bound: the check accepts this frame or a later one.
  int frame;
  bool leaves;  // the item leaves the bar
  int adverts;
};

// Rule 10 has its own test below, since it takes two items and needs "use9" first. Both rows of
// item 19 expect it to stay, because in a fresh room its other use has not happened yet; the cog
// test makes both uses in one room, and there the item leaves.
const Case kRules[] = {
    {14, "bg1", 0, "place1.hitstobj1", "use1", "place1", 2, true, 0},
    {17, "zoom13", 0, "place2.hitstobj2", "use2", "place2", 2, true, 1},
    {16, "zoom7", 0, "hitstobj3", "use3", "puz.butt", 2, true, 1},
    {19, "zoom12", 0, "key.hitstobj4", "use4", "key", 2, false, 1},
    {10, "zoom14", 0, "rat.hitstobj5", "use5", "rat", 2, true, 1},
    {20, "zoom18", 0, "box.hitstobj6", "use6", "box", 2, true, 1},
    {15, "zoom17", 0, "hitstobj7", "use7", "bt", 2, true, 0},
    {18, "zoom19", 0, "power.hitstobj8", "use8", "power", 2, true, 1},
    {11, "zoom21", 0, "plate.hitstobj9", "use9", "plate", 2, true, 0},
    {13, "bg1", 1, "panel1_mc.hitstobj11", "use11", "panel1_mc.box", 2, true, 0},
    {19, "bg1", 2, "panel2_mc.hitstobj12", "use12", "panel2_mc.box", 2, false, 0},
};

TEST(Level5Rules, EachRuleServesItsTargetMovesItsClipAndConsumesItsItem) {
  for (const Case& c : kRules) {
    SCOPED_TRACE(c.served);
    Level5 g;
    // Needed by the "use9" row, whose plate refuses item 11 while this flag is unset.
    g.set({"th6"});
    g.give(c.item);
    // A row with a close-up opens it from the bar in the starting view; its `view` is not read.
    if (c.panelItem) {
      g.give(c.panelItem);
      g.tap("storagedevice.stobj" + std::to_string(c.panelItem));
      g.wait(500);
    } else {
      g.go(c.view);
    }
    g.use(c.item, c.target);
    EXPECT_TRUE(g.flag(c.served));
    EXPECT_GE(g.frame(c.clip), c.frame);
    EXPECT_EQ(g.room->inBar(c.item), !c.leaves);
    EXPECT_EQ(g.shell->count("interAdFun"), c.adverts);
    EXPECT_EQ(g.room->selectedItem(), 0);
    EXPECT_TRUE(barWhole(*g.room));
  }
}

TEST(Level5Rules, TheTargetsBesideTheWheelsAndInTheClose_upsHide) {
  const std::pair<int, const char*> hidden[] = {{16, "hitstobj3"}};
  for (auto [item, target] : hidden) {
    Level5 g;
    g.give(item);
    g.go("zoom7");
    g.use(item, target);
    EXPECT_FALSE(g.shown(target));
  }
  // Item 1 is held only to open the close-up that contains item 13's target.
  Level5 g;
  g.give(1);
  g.give(13);
  g.tap("storagedevice.stobj1");
  g.wait(500);
  g.use(13, "panel1_mc.hitstobj11");
  EXPECT_FALSE(g.shown("panel1_mc.hitstobj11"));
}

TEST(Level5Rules, APlateTakesItsItemOnlyOnceItem6HasBeenTaken) {
  Level5 g;
  g.give(11);
  g.go("zoom21");
  g.use(11, "plate.hitstobj9");
  EXPECT_FALSE(g.flag("use9"));
  EXPECT_TRUE(g.room->inBar(11));
  EXPECT_EQ(g.room->selectedItem(), 0) << "a refused use only ends the selection";
  // The view is not entered again, so the second use has to succeed on the flag alone.
  g.set({"th6"});
  g.use(11, "plate.hitstobj9");
  EXPECT_TRUE(g.flag("use9"));
  EXPECT_FALSE(g.room->inBar(11));
}

TEST(Level5Rules, AWrongItemOnlyEndsTheSelection) {
  Level5 g;
  g.give(14);
  g.go("zoom13");
  // Item 14 belongs to "place1"; this target takes item 17.
  g.use(14, "place2.hitstobj2");
  EXPECT_FALSE(g.flag("use2"));
  EXPECT_TRUE(g.room->inBar(14));
  EXPECT_EQ(g.room->selectedItem(), 0);
  EXPECT_EQ(g.frame("place2"), 1);
}

TEST(Level5Rules, Rule10TakesItem12AndThenItem6EachClosingItsGap) {
  Level5 g;
  // Slots 1 to 4 hold 12, 4, 6, 11. Taking 12 leaves 4, 6, 11, and taking 6 then leaves 4, 11, so
  // the last two items end in slots 1 and 2.
  for (int n : {12, 4, 6, 11}) g.give(n);
  // Set directly instead of placing item 11, which is why 11 is still in the bar at the end.
  g.set({"use9"});
  g.go("zoom20");
  g.use(12, "plate.hitstobj10");
  EXPECT_TRUE(g.flag("use10"));
  EXPECT_FALSE(g.room->inBar(12));
  EXPECT_FALSE(g.room->inBar(6));
  EXPECT_EQ(g.room->slotObj(1), 4);
  EXPECT_EQ(g.room->slotObj(2), 11);
  EXPECT_EQ(g.room->heldCount(), 2);
  EXPECT_TRUE(barWhole(*g.room));
  EXPECT_TRUE(g.shown("panel_stop_mc"));
}

TEST(Level5Rules, TheCogStaysHiddenInItsSlotUntilTheKeyTurnedAndLeavesAtTheBox) {
  Level5 g;
  for (int n : {19, 2}) g.give(n);
  g.go("zoom12");
  g.use(19, "key.hitstobj4");
  EXPECT_TRUE(g.room->inBar(19));
  EXPECT_FALSE(g.shown("storagedevice.stobj19"));
  EXPECT_EQ(g.room->slotObj(1), 19) << "its slot stays taken; the bar does not move";
  // Long enough for the key's chain to end in "zoom8", where the item shows again in the slot it
  // kept.
  g.wait(900);
  EXPECT_EQ(g.view(), "zoom8");
  EXPECT_TRUE(g.shown("storagedevice.stobj19"));
  g.tap("storagedevice.stobj2");
  g.wait(500);
  // "use4" is already set here, so this second use is the one that removes the item.
  g.use(19, "panel2_mc.hitstobj12");
  EXPECT_FALSE(g.room->inBar(19));
  EXPECT_FALSE(g.shown("storagedevice.stobj19"));
  EXPECT_TRUE(barWhole(*g.room));
}

TEST(Level5Rules, PickUpHooksRunOnceEachAtTheirOwnItem) {
  Level5 g;
  g.go("zoom14");
  g.set({"use5"});
  // A second entry makes the view restore itself with "use5" set, so the rat offers item 15.
  g.go("zoom14");
  g.tap("rat.rat.thing15");
  EXPECT_EQ(g.frame("rat"), 4);
  g.give(4);
  EXPECT_EQ(g.frame("rat"), 4) << "a later pick-up does not send the rat on again";
  g.set({"open4"});
  engine::show(*g.room, "panel3_mc.puz1", 2);
  g.give(6);
  EXPECT_EQ(g.frame("panel3_mc.puz1"), 4);
  // Frame 5 is past the 4 that taking item 6 gives, so a hook wrongly run again for item 11 would
  // show as a step back.
  engine::show(*g.room, "panel3_mc.puz1", 5);
  g.give(11);
  EXPECT_EQ(g.frame("panel3_mc.puz1"), 5);
}

}  // namespace
}  // namespace level5test
