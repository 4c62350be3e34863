// Level 3's load check, use rules and their refusals, the removal sweep, the counted sticks,
// selection and close-up panels.
#include "../next_button.h"
#include "harness.h"

namespace level3test {
namespace {

TEST(Level3Load, TheRoomAsShippedHasNoProblems) {
  Level3 h;
  EXPECT_EQ(h.room->loadProblems(), std::vector<std::string>{});
}

TEST(Level3Load, BadNamesInTheArtworkStopTheLoadNamingTheClip) {
  // The check needs only a library of symbols, so a bare runtime on fake services is enough here
  // and no room is built.
  rt::FakeServices fakes{};
  rt::Runtime rt(rt::makeFakeServices(&fakes));
  // Stobj 37 and hit 25 sit one past the ends of their ranges. The lock symbol has a piece f9 too
  // many and no f2, and its problems are reported under its class, puzzlec1, not under its symbol
  // name. No symbol has the class puzzlec4.
  rt.library().loadText(R"({"symbols": {
    "level3": {"class": "level3", "frames": 3, "labels": {"bg1": 2, "z1": 3}, "children": [
      {"name": "stobj37", "frames": "bg1", "look": []},
      {"name": "hit25", "frames": "bg1", "look": []}]},
    "L3BadLock": {"class": "puzzlec1", "children": [{"name": "f1", "look": []}, {"name": "f9", "look": []}]}}})",
                        "bad.json");
  std::vector<std::string> p = rooms::level3::namesProblems(rt.library());
  // Matches a substring of any reported line, so neither the order of the problems nor text around
  // the message matters.
  auto has = [&p](const std::string& s) {
    for (const auto& line : p) {
      if (line.find(s) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("stobj37: stobj number 37 is outside 1 .. 36"));
  EXPECT_TRUE(has("hit25: hit number 25 is outside 1 .. 24"));
  EXPECT_TRUE(has("puzzlec1.f9: no such piece"));
  EXPECT_TRUE(has("puzzlec1: piece f2 is missing"));
  EXPECT_TRUE(has("the puzzle puzzlec4 is missing"));
}

// The back button stands on every view: hidden on the hub "bg1" and shown on every other
// view, again on the next entry after a clip hid it.
TEST(Level3Views, TheBackButtonIsOnEveryViewHiddenOnTheHubOnly) {
  Level3 h;
  for (const auto& [label, frame] : h.room->symbol()->labels) {
    h.go(label);
    ASSERT_NE(h.obj("back_btn"), nullptr) << label;
    EXPECT_EQ(h.shown("back_btn"), label != "bg1") << label;
  }
  h.go("z13");
  h.obj("back_btn")->visible = false;  // as the tyre hides it while it is cut
  h.go("z2");
  EXPECT_TRUE(h.shown("back_btn"));
}

// The hub's buttons take taps over their whole box, to the lower edge: the water on "bg1"
// lies below them.
TEST(Level3Views, TheHubButtonsTakeTapsOverTheirWholeBox) {
  Level3 h;
  for (int n = 1; n <= 15; ++n) {
    rt::DisplayObject* b = h.obj("hit" + std::to_string(n));
    ASSERT_NE(b, nullptr) << n;
    const rt::Rect box = b->boundsOnStage();
    for (double fx : {0.02, 0.5, 0.98}) {
      for (double fy : {0.02, 0.5, 0.98}) {
        rt::DisplayObject* at = h.rt->hitTest({box.x + fx * box.w, box.y + fy * box.h});
        while (at && at != b) at = at->parent();
        EXPECT_EQ(at, b) << "hit" << n << " at " << fx << ", " << fy;
      }
    }
  }
}

TEST(Level3Bar, TheNextButtonIsLeftAsItWasOnPagesThreeAndFour) {
  roomtest::expectNextLeftOnPagesThreeAndFour<Level3>();
}

// An item that no rule takes here only ends the selection; nothing is served.
TEST(Level3Rules, ARefusedItemOnlyDeselects) {
  struct Case {
    int item;
    const char* view;
    std::vector<const char*> flags;
    const char* target;
    const char* unserved;
  };
  // In the last row b4 is already set on entry, so the unserved flag is d23, which a successful
  // use of item 23 would set.
  const std::vector<Case> cases = {
      {6, "z15", {}, "rod_hit", "b2"},         // the knife belongs to the tyre
      {3, "z15", {}, "rod_hit", "b5"},         // the magnet needs the rod first
      {26, "z19", {}, "pipet_hit", "b12"},     // the drop needs the pipette first
      {36, "z28", {}, "cotton_hit", "b25"},    // coal before the fireplace is laid
      {13, "z26", {}, "lhit1", "b18"},         // a leaf on another leaf's slot
      {1, "z28", {}, "fhit1", "b14"},          // one stick held only
      {23, "z8", {"b4"}, "boat_hit1", "d23"},  // a served target takes nothing again
  };
  for (const Case& c : cases) {
    Level3 h;
    h.give(c.item);
    // Sets the stick count directly, so fhit1 is tried with one stick held instead of the two it
    // needs.
    if (c.item == 1) h.room->gtcout1 = 1;
    for (const char* f : c.flags) h.room->flags().set(f, true);
    h.go(c.view);
    // A served target is hidden, as boat_hit1 is once b4 holds. Showing it again puts the refusal
    // on the rule and not on a target that can't be reached.
    if (auto* t = h.obj(c.target)) t->visible = true;
    h.use(c.item, c.target);
    EXPECT_FALSE(h.flag(c.unserved)) << c.item << " in " << c.view;
    EXPECT_EQ(h.room->selectedItem(), 0) << c.item << " in " << c.view;
    EXPECT_TRUE(h.room->inBar(c.item)) << c.item << " in " << c.view;
  }
}

TEST(Level3Rules, ARuleServesItsTargetAndTheSweepRemovesTheItemOnce) {
  Level3 h;
  h.give(7);
  h.give(23);
  h.give(2);
  h.go("z8");
  h.use(23, "boat_hit1");
  EXPECT_TRUE(h.flag("b4"));
  EXPECT_FALSE(h.flag("fix")) << "no rule sets fix";
  EXPECT_FALSE(h.shown("boat_hit1"));
  EXPECT_EQ(h.frame("boat_mc"), 2);
  EXPECT_FALSE(h.room->inBar(23));
  EXPECT_TRUE(h.flag("d23"));
  EXPECT_TRUE(barWhole(*h.room));
  h.room->moveinventory();
  EXPECT_EQ(h.room->heldCount(), 2);
}

TEST(Level3Rules, SticksNeedBothPickedUpAndFillTheHoldersInOrder) {
  Level3 h;
  h.go("z3");
  h.tap("stick1");
  EXPECT_EQ(h.room->heldCount(), 1);
  h.go("z4");
  h.tap("stick2");
  EXPECT_EQ(h.room->heldCount(), 1);  // the second stick takes no slot
  EXPECT_EQ(h.count("gcout1"), 2);
  h.go("z28");
  // Both sticks are held, yet the second holder refuses while the first is empty.
  h.use(1, "fhit2");
  EXPECT_FALSE(h.flag("b15"));
  h.use(1, "fhit1");
  EXPECT_TRUE(h.flag("b14"));
  // The count falls from 2 to 1, and the item keeps its slot until the last stick is placed.
  EXPECT_EQ(h.obj("inventory.obj1.txt1")->asText()->text(), "1");
  EXPECT_TRUE(h.room->inBar(1));
  h.use(1, "fhit2");
  EXPECT_TRUE(h.flag("b15"));
  EXPECT_FALSE(h.room->inBar(1));
  EXPECT_DOUBLE_EQ(h.obj("fireplace.h2")->alpha, 1);
  EXPECT_EQ(h.frame("fireplace"), 1);  // the cotton is still missing
}

TEST(Level3Panels, SelectionOpensPanelsAndKeepsAllButTheBag) {
  Level3 h;
  for (int n : {22, 10, 34}) h.give(n);
  h.select(22);
  EXPECT_EQ(h.room->openPanel(), 1);
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_TRUE(h.blocked());
  h.tap("panel1.close1");
  EXPECT_FALSE(h.blocked());
  h.select(10);
  EXPECT_EQ(h.room->openPanel(), 2);
  EXPECT_EQ(h.room->selectedItem(), 10);
  h.tap("panel2.close2");
  EXPECT_EQ(h.room->selectedItem(), 10);  // kept, without its highlight
  EXPECT_FALSE(h.obj("inventory.obj10")->glow.has_value());
  h.select(34);
  EXPECT_EQ(h.room->openPanel(), 10);
  h.tap("panel10.stobj20");
  h.tap("panel10.close10");
  EXPECT_TRUE(h.flag("a41"));
  EXPECT_FALSE(h.shown("inventory.obj34.key"));
  h.select(34);
  EXPECT_EQ(h.room->openPanel(), 0);  // its key taken, item 34 is only selected
  EXPECT_EQ(h.room->selectedItem(), 34);
}

TEST(Level3Panels, TheChainBoxIconFollowsTheFurthestState) {
  const std::vector<std::pair<const char*, int>> rows = {
      {"a24", 2}, {"a25", 3}, {"a26", 4}, {"a27", 5}, {"a28", 9}, {"a29", 10}, {"a30", 11}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Level3 h;
    h.give(17);
    // The flags add up: row a28 also sets a24 to a27 and must still give frame 9, not one of the
    // earlier frames 2 to 5.
    for (std::size_t j = 0; j <= i; ++j) h.room->flags().set(rows[j].first, true);
    h.select(17);
    h.tap("panel6.close6");
    EXPECT_EQ(h.frame("inventory.obj17"), rows[i].second) << rows[i].first;
  }
}

TEST(Level3Panels, TheBoxKeepsItsItemUntilAllFiveAreTaken) {
  Level3 h;
  h.give(10);
  // Fixes the code before the panel opens. Only f1 is tapped below, so the other pieces must count
  // as 1 untouched.
  h.room->pzarray = {"1", "1", "1", "1"};
  h.select(10);
  h.tap("panel2.obj10.box_hit5");
  h.tap("panel2.obj10.puzzlec1.f1");
  h.tap("panel2.obj10.puzzlec1.f1");
  h.tap("panel2.obj10.puzzlec1.f1");
  h.tap("panel2.obj10.puzzlec1.f1");  // back to 1: the code 1 1 1 1 holds
  h.wait(100);
  // Stops the test here on failure, because the taps that follow need the items of the opened box.
  ASSERT_EQ(h.frame("panel2.obj10"), 3);
  // Takes four of the five and leaves item 25, so closing the panel must keep item 10 and show
  // only what remains in its icon.
  for (int n : {5, 6, 17, 18}) h.tap("panel2.obj10.stobj" + std::to_string(n));
  h.tap("panel2.close2");
  EXPECT_TRUE(h.room->inBar(10));
  EXPECT_EQ(h.frame("inventory.obj10"), 3);
  EXPECT_FALSE(h.shown("inventory.obj10.ob5"));
  EXPECT_TRUE(h.shown("inventory.obj10.ob25"));
  // The box opens again at its items without the code being entered a second time.
  h.select(10);
  h.tap("panel2.obj10.stobj25");
  h.tap("panel2.close2");
  EXPECT_FALSE(h.room->inBar(10));
}

}  // namespace
}  // namespace level3test
