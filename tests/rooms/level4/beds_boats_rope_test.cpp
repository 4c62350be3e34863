// Level 4's beds, boats and rope: each worked through its rule, presses and timed steps to
// the items it offers, the counted rope and cotton pieces they hold, the far copies, and the
// chains that finish on the room even when their view is left or a close-up opens meanwhile.
#include <string>
#include <vector>

#include "scene_checks.h"

namespace level4test {
namespace {

std::string countText(Level4& h, const std::string& path) {
  auto* t = h.obj(path);
  return t && t->asText() ? t->asText()->text() : "";
}

TEST(Level4Beds, ItemThirteenLiftsEachMattressBehindTheBlockerAndEachOffersACottonPiece) {
  Level4 h;
  h.give(13);
  h.go("z37");
  h.use(13, "bedhit1");
  EXPECT_TRUE(h.flag("b9"));
  EXPECT_EQ(h.frame("bed_mc1"), 2);
  EXPECT_TRUE(h.blocked());
  EXPECT_FALSE(h.shown("inventory.obj13")) << "hidden while the bed works";
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  h.wait(1999);
  EXPECT_EQ(h.frame("bed_mc1"), 11);
  EXPECT_FALSE(h.reaches("back_btn"));
  h.wait(1);
  EXPECT_EQ(h.frame("bed_mc1"), 12);
  EXPECT_TRUE(h.flag("a28"));
  EXPECT_FALSE(h.blocked());
  EXPECT_TRUE(h.shown("inventory.obj13")) << "back for its second use";
  h.tap("bed_mc1.ctn1");
  EXPECT_TRUE(h.flag("t1"));
  EXPECT_TRUE(h.room->inBar(6));
  EXPECT_EQ(countText(h, "inventory.obj6.txt1"), "1");

  h.go("z38");
  h.use(13, "bedhit2");
  EXPECT_TRUE(h.room->consumed(13)) << "both uses done";
  h.wait(2000);
  EXPECT_TRUE(h.flag("a27"));
  EXPECT_FALSE(h.shown("inventory.obj13")) << "a used-up item is not shown again";
  const int held = h.room->heldCount(), slot6 = h.room->itemRefid(6);
  h.tap("bed_mc2.ctn2");
  EXPECT_EQ(countText(h, "inventory.obj6.txt1"), "2");
  EXPECT_EQ(h.room->heldCount(), held) << "the second piece takes no slot";
  EXPECT_EQ(h.room->itemRefid(6), slot6);
  EXPECT_TRUE(barWhole(*h.room));
  // Both beds come back open with their pieces gone, in their own views and from afar.
  for (auto [view, bed, frame] :
       std::vector<std::tuple<const char*, const char*, int>>{{"z37", "bed_mc1", 12},
                                                              {"z38", "bed_mc2", 12},
                                                              {"z37", "bed_mc2", 2},
                                                              {"z33", "bed_mc1", 2},
                                                              {"z1", "bed_mc1", 2},
                                                              {"z1", "bed_mc2", 2},
                                                              {"z42", "bed_mc2", 2}}) {
    h.go(view);
    EXPECT_EQ(h.frame(bed), frame) << bed << " on " << view;
    const std::string piece = std::string(bed) + (bed[6] == '1' ? ".ctn1" : ".ctn2");
    EXPECT_FALSE(h.shown(piece)) << piece << " on " << view;
  }
  EXPECT_FALSE(h.shown("bedhit1"));
}

TEST(Level4Beds, TheCornerViewOffersTheSecondBedsPieceOnceItIsOpen) {
  Level4 h;
  h.give(13);
  h.go("z42");
  EXPECT_EQ(h.frame("bed_mc2"), 1);
  h.set({"b10", "a27"});
  h.go("z42");
  EXPECT_EQ(h.frame("bed_mc2"), 2);
  EXPECT_TRUE(h.shown("inventory.obj13")) << "one use left";
  h.tap("bed_mc2.ctn2");
  EXPECT_TRUE(h.flag("t2"));
  EXPECT_EQ(countText(h, "inventory.obj6.txt1"), "1");
  h.go("z38");
  EXPECT_FALSE(h.shown("bed_mc2.ctn2")) << "taken from the corner, gone from the bed too";
}

// A chain started by its rule: the view, the item and target, how long it runs, the flag its
// resting frame sets, what it offers then, and the multi-use item it shows again (0 none).
struct Chain {
  const char* view;
  int item;
  const char* target;
  double ms;
  const char* flag;
  const char* offered;
  int shownItem;
};

const Chain kFirstBed{"z37", 13, "bedhit1", 2000, "a28", "bed_mc1.ctn1", 13};
const Chain kSecondBed{"z38", 13, "bedhit2", 2000, "a27", "bed_mc2.ctn2", 13};
const Chain kBigBoat{"z15", 15, "boaat_mc.boat_hit2", 1200, "a24", "boaat_mc.stobj25", 15};
const Chain kThirdBoat{"z21", 15, "b_hit", 200, "a25", "boaat_mc1.stobj10", 0};

// Item 20 in the bar (its note opens a close-up) and the chain started.
void start(Level4& h, const Chain& c) {
  h.give(c.item);
  h.give(20);
  if (std::string(c.view) == "z21") h.set({"b5"});  // the big boat took item 15 first
  h.go(c.view);
  if (std::string(c.view) == "z15") h.tap("boaat_mc.boathit2");
  h.use(c.item, c.target);
  ASSERT_TRUE(h.blocked()) << c.view;
}

// A close-up opened and closed while a chain runs leaves the blocker up: the player stays,
// and the chain ends as it would have.
TEST(Level4Chains, APanelOpenedAndClosedMidChainKeepsTheBlockerUp) {
  for (const Chain& c : {kFirstBed, kThirdBoat}) {
    Level4 h;
    start(h, c);
    h.select(20);  // item 20's note opens over the view
    ASSERT_TRUE(h.room->panelOpen()) << c.view;
    h.tap("panel3.close3");
    EXPECT_TRUE(h.blocked()) << c.view << ": the chain still holds the blocker";
    EXPECT_FALSE(h.reaches("back_btn")) << c.view;
    h.wait(c.ms);
    EXPECT_TRUE(h.flag(c.flag)) << c.view;
    EXPECT_FALSE(h.blocked()) << c.view;
    EXPECT_TRUE(h.reaches(c.offered)) << c.view;
  }
}

// A chain resting while a close-up is open leaves the close-up covered until it closes.
TEST(Level4Chains, ARestFrameNeverUncoversAnOpenPanel) {
  Level4 h;
  start(h, kFirstBed);
  h.select(20);
  h.wait(2000);
  EXPECT_TRUE(h.flag("a28"));
  EXPECT_TRUE(h.blocked()) << "the note is still open";
  h.tap("panel3.close3");
  EXPECT_FALSE(h.blocked());
  EXPECT_TRUE(h.reaches("bed_mc1.ctn1"));
}

// A chain whose view is left before it rests still finishes on the room: its flag, the
// multi-use item's icon, the blocker gone; the view shows it at rest on return.
TEST(Level4Chains, AChainLeftBeforeItRestsFinishesOnTheRoom) {
  for (const Chain& c : {kFirstBed, kSecondBed, kBigBoat, kThirdBoat}) {
    Level4 h;
    start(h, c);
    h.wait(100);
    h.room->goView("z1");  // the room moves on while the chain runs
    h.wait(c.ms);
    EXPECT_TRUE(h.flag(c.flag)) << c.view;
    EXPECT_FALSE(h.blocked()) << c.view;
    if (c.shownItem) {
      EXPECT_TRUE(h.shown("inventory.obj" + std::to_string(c.shownItem))) << c.view;
    }
    h.go(c.view);
    EXPECT_TRUE(h.reaches(c.offered)) << c.view;
  }
}

TEST(Level4Boats, TheBigBoatUncoveredTakesItemFifteenAndOffersItemTwentyFive) {
  Level4 h;
  h.give(15);
  h.go("z15");
  EXPECT_FALSE(h.shown("boaat_mc.boat_hit2")) << "no oar lock before the cover is lifted";
  h.tap("boaat_mc.boathit2");
  EXPECT_EQ(h.frame("boaat_mc"), 2);
  EXPECT_TRUE(h.flag("a23"));
  h.use(15, "boaat_mc.boat_hit2");
  EXPECT_TRUE(h.flag("b5"));
  EXPECT_EQ(h.frame("boaat_mc"), 3);
  EXPECT_TRUE(h.blocked());
  EXPECT_FALSE(h.shown("inventory.obj15"));
  h.wait(1200);
  EXPECT_EQ(h.frame("boaat_mc"), 9);
  EXPECT_TRUE(h.flag("a24"));
  EXPECT_FALSE(h.blocked());
  EXPECT_TRUE(h.shown("inventory.obj15"));
  h.tap("boaat_mc.stobj25");
  EXPECT_TRUE(h.flag("temp25"));
  h.go("z15");
  EXPECT_EQ(h.frame("boaat_mc"), 9);
  EXPECT_FALSE(h.shown("boaat_mc.stobj25"));
  h.go("z1");
  EXPECT_EQ(h.frame("boaat_mc"), 9);
  EXPECT_FALSE(h.shown("boaat_mc.stobj25")) << "the far copy hides the taken item";
}

TEST(Level4Boats, TheThirdBoatTakesItemFifteenOnlyAfterTheBigBoatAndOffersItemTen) {
  Level4 h;
  h.give(15);
  h.go("z21");
  h.use(15, "b_hit");
  EXPECT_FALSE(h.flag("b6")) << "the big boat has not taken item 15 yet";
  EXPECT_TRUE(h.shown("b_hit"));
  h.set({"b5"});
  h.use(15, "b_hit");
  EXPECT_TRUE(h.flag("b6"));
  EXPECT_TRUE(h.room->consumed(15)) << "both uses done, it leaves at once";
  EXPECT_TRUE(h.blocked());
  h.wait(200);
  EXPECT_EQ(h.frame("boaat_mc1"), 3);
  EXPECT_TRUE(h.flag("a25"));
  EXPECT_FALSE(h.blocked());
  h.tap("boaat_mc1.stobj10");
  EXPECT_TRUE(h.room->inBar(10));
  h.go("z21");
  EXPECT_FALSE(h.shown("b_hit"));
  EXPECT_FALSE(h.shown("boaat_mc1.stobj10"));
}

TEST(Level4Boats, TheSmallBoatsHatchLitByItemNineteenOffersFourItemsAndTheRopePieces) {
  Level4 h;
  h.give(19);
  h.go("z17");
  h.tap("boat_mc1.dr_hit1");
  EXPECT_TRUE(h.flag("a21"));
  h.use(19, "boat_mc1.light_hit");
  EXPECT_TRUE(h.flag("b4"));
  EXPECT_FALSE(h.room->inBar(19));
  EXPECT_EQ(h.frame("boat_mc1"), 3);
  for (int n : {11, 12, 17, 26}) h.tap("boat_mc1.stobj" + std::to_string(n));
  h.tap("boat_mc1.rope1");
  EXPECT_TRUE(h.flag("bt1"));
  EXPECT_EQ(countText(h, "inventory.obj14.txt"), "1");
  const int slot14 = h.room->itemRefid(14);
  h.go("z16");
  EXPECT_EQ(h.frame("boat_mc1"), 3);
  EXPECT_FALSE(h.shown("boat_mc1.stobj11"));
  EXPECT_FALSE(h.shown("boat_mc1.rope1"));
  EXPECT_TRUE(h.shown("boat_mc1.rope2")) << "the copy still shows the piece left";
  h.go("z17");
  h.tap("boat_mc1.rope2");
  EXPECT_EQ(h.count("gcout"), 2);
  EXPECT_EQ(h.count("gtcout"), 2);
  EXPECT_EQ(countText(h, "inventory.obj14.txt"), "2");
  EXPECT_EQ(h.room->itemRefid(14), slot14);
  EXPECT_TRUE(barWhole(*h.room));
  h.go("z1");
  EXPECT_EQ(h.frame("boat_mc1"), 3);
  for (const char* p : {"stobj11", "stobj12", "stobj17", "stobj26", "rope1", "rope2"}) {
    EXPECT_FALSE(h.shown(std::string("boat_mc1.") + p)) << p;
  }
}

TEST(Level4Rope, HookedTiedAndPulledItLowersItemsThirteenAndTwenty) {
  Level4 h;
  h.give(28);
  h.set({"bt1", "bt2"});
  h.room->flags().setInt("gcout", 2);
  h.room->flags().setInt("gtcout", 2);
  h.give(14);
  h.go("z26");
  h.use(28, "b2_hit");
  EXPECT_TRUE(h.flag("b14"));
  EXPECT_EQ(h.frame("rope_mc"), 2);
  h.use(14, "rope_mc.b1_hit");
  EXPECT_TRUE(h.flag("b7"));
  EXPECT_EQ(h.frame("rope_mc"), 3);
  EXPECT_TRUE(h.room->inBar(14)) << "one rope use left";
  EXPECT_FALSE(h.blocked());
  h.tap("rope_mc.ro_hit");
  EXPECT_EQ(h.frame("rope_mc"), 4);
  EXPECT_TRUE(h.blocked());
  h.wait(399);
  EXPECT_EQ(h.frame("rope_mc"), 5);
  h.wait(1);
  EXPECT_TRUE(h.flag("a26"));
  EXPECT_FALSE(h.blocked());
  h.tap("rope_mc.stobj13");
  h.go("z26");
  EXPECT_EQ(h.frame("rope_mc"), 6);
  EXPECT_FALSE(h.shown("b2_hit"));
  EXPECT_FALSE(h.shown("rope_mc.stobj13"));
  EXPECT_TRUE(h.reaches("rope_mc.stobj20"));
  for (const char* v : {"z1", "z39"}) {
    h.go(v);
    EXPECT_EQ(h.frame("rope_mc"), 6) << v;
    EXPECT_FALSE(h.shown("rope_mc.stobj13")) << v;
    EXPECT_TRUE(h.shown("rope_mc.stobj20")) << v;
  }
}

TEST(Level4SceneRestore, BedsBoatsAndRopeComeBackFromTheFlags) {
  const std::vector<Restored> rows = {
      // Untouched (item 30 taken changes none of them): frame 1 with its first control.
      {{"temp30"}, "z15", "boaat_mc", 1},
      {{"temp30"}, "z17", "boat_mc1", 1},
      {{"a21"}, "z17", "boat_mc1", 2},
      {{"a21", "b4"}, "z17", "boat_mc1", 3},
      {{"a21"}, "z16", "boat_mc1", 2},
      {{"a21", "b4"}, "z1", "boat_mc1", 3},
      {{"a23"}, "z15", "boaat_mc", 2},
      {{"a23", "a24"}, "z15", "boaat_mc", 9},
      {{"a23"}, "z1", "boaat_mc", 2},
      {{"a23", "a24"}, "z1", "boaat_mc", 9},
      {{"a25"}, "z21", "boaat_mc1", 3},
      {{"a25"}, "z1", "boaat_mc1", 3},
      {{"b14"}, "z26", "rope_mc", 2},
      {{"b14", "b7"}, "z26", "rope_mc", 3},
      {{"b14", "b7", "a26"}, "z26", "rope_mc", 6},
      {{"b14"}, "z1", "rope_mc", 2},
      {{"b14", "b7"}, "z39", "rope_mc", 3},
      {{"a28"}, "z37", "bed_mc1", 12},
      {{"a27"}, "z38", "bed_mc2", 12},
      {{"a27"}, "z37", "bed_mc2", 2},
      {{"a28"}, "z33", "bed_mc1", 2},
      {{"a28"}, "z1", "bed_mc1", 2},
      {{"a27"}, "z42", "bed_mc2", 2},
  };
  expectRestores(rows);
}

}  // namespace
}  // namespace level4test
