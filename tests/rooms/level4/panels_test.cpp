// Level 4's close-ups: the containers of items 4, 25 and 29 and what their icons show,
// the notes of items 20 and 21, an item swept while its close-up is open, and the exit
// note of item 18 with its timing.
#include "harness.h"

namespace level4test {
namespace {

// Item 4's box: the card of item 9, item 5 opening it in 400 ms (going on while the
// close-up is closed), item 28 inside; the icon follows and the box leaves once emptied.
TEST(Level4Panels, TheLockedBoxOpensWhileParkedAndLeavesOnceEmptied) {
  Level4 h;
  h.give(4);
  h.give(5);
  h.select(4);
  EXPECT_EQ(h.openPanel(), "panel1");
  EXPECT_EQ(h.room->selectedItem(), 0) << "item 4's close-up drops the selection";
  int ads = h.shell->count("interAdFun");
  h.tap("panel1.box_hit1");
  EXPECT_EQ(h.shell->count("interAdFun"), ads) << "nothing selected: nothing happens";
  h.use(5, "panel1.box_hit1");
  EXPECT_FALSE(h.flag("b13")) << "the card still lies in the box";
  EXPECT_EQ(h.shell->count("interAdFun"), ads + 1) << "the box asks for an advert anyway";
  h.tap("panel1.obj4.stobj9");
  EXPECT_TRUE(h.room->inBar(9));
  h.tap("panel1.close1");
  EXPECT_EQ(h.frame("inventory.obj4"), 1);
  EXPECT_FALSE(h.shown("inventory.obj4.crd"));
  h.select(4);
  EXPECT_FALSE(h.shown("panel1.obj4.stobj9"));
  h.use(5, "panel1.box_hit1");
  EXPECT_TRUE(h.flag("b13"));
  EXPECT_FALSE(h.room->inBar(5));
  EXPECT_EQ(h.frame("panel1.obj4"), 2);
  h.tap("panel1.close1");  // closed during the opening
  h.wait(199);
  EXPECT_EQ(h.frame("panel1.obj4"), 2);
  h.wait(1);
  EXPECT_EQ(h.frame("panel1.obj4"), 3);
  h.wait(100);
  EXPECT_EQ(h.frame("panel1.obj4"), 4);
  h.wait(100);
  EXPECT_EQ(h.frame("panel1.obj4"), 6);
  EXPECT_EQ(h.frame("inventory.obj4"), 6);
  h.select(4);
  h.tap("panel1.obj4.stobj28");
  EXPECT_TRUE(h.room->inBar(4)) << "a container stays while its close-up is open";
  h.tap("panel1.close1");
  EXPECT_FALSE(h.room->inBar(4));
  EXPECT_TRUE(barWhole(*h.room));
}

// Item 25's rod: the rope ties it (both pieces), item 26 hooks it, item 27 comes free.
TEST(Level4Panels, TheRodTakesTheRopeThenTheHookAndFreesTheMagnet) {
  Level4 h;
  h.give(25);
  h.give(26);
  h.give(14);
  h.room->flags().setInt("gcout", 2);
  h.room->flags().setInt("gtcout", 2);
  h.select(25);
  EXPECT_EQ(h.openPanel(), "panel5");
  EXPECT_EQ(h.room->selectedItem(), 25) << "the examined item stays selected";
  EXPECT_FALSE(h.shown("panel5.obj25.stick_hit1"));
  h.tap("panel5.stick_hit");
  EXPECT_FALSE(h.flag("b8")) << "the rod itself is tried on its hook, and refused";
  EXPECT_EQ(h.room->selectedItem(), 0);
  h.use(14, "panel5.stick_hit");
  EXPECT_TRUE(h.flag("b8"));
  EXPECT_EQ(h.frame("panel5.obj25"), 2);
  EXPECT_FALSE(h.shown("panel5.stick_hit"));
  h.tap("panel5.close5");
  EXPECT_EQ(h.frame("inventory.obj25"), 2);
  h.select(25);
  h.use(26, "panel5.obj25.stick_hit1");
  EXPECT_TRUE(h.flag("b11"));
  EXPECT_EQ(h.frame("panel5.obj25"), 3);
  h.tap("panel5.close5");
  EXPECT_EQ(h.frame("inventory.obj25"), 3);
  h.select(25);
  h.tap("panel5.obj25.stobj27");
  h.tap("panel5.close5");
  EXPECT_FALSE(h.room->inBar(25));
  EXPECT_TRUE(h.room->inBar(27));
  EXPECT_TRUE(barWhole(*h.room));
}

// An item selected while a close-up is open stays selected, with its highlight, once the
// close-up is closed; no slot keeps one.
TEST(Level4Panels, ASelectionMadeInACloseUpOutlivesItsClosing) {
  Level4 h;
  h.give(21);
  h.give(30);
  h.select(21);
  h.select(30);
  h.tap("panel2.close2");
  EXPECT_EQ(h.room->selectedItem(), 30);
  EXPECT_TRUE(h.obj("inventory.obj30")->glow.has_value());
  for (int k = 1; k <= 30; ++k) {
    EXPECT_FALSE(h.obj("inventory.pos" + std::to_string(k))->glow.has_value()) << k;
  }
}

// Notes and item 29: one press opens them for good, the icon shows it from the next
// closing, a note stays in the bar; item 29 leaves once its key is taken.
TEST(Level4Panels, NotesUnfoldOnceAndTheBottleGivesItsKey) {
  struct Case {
    int item;
    const char* panel;
    const char* content;
    const char* hotspot;
    const char* flag;
    bool stays;
  };
  for (const Case& c : {Case{21, "panel2", "obj21", "paper_hit1", "a29", true},
                        Case{20, "panel3", "obj20", "paper_hit2", "a30", true},
                        Case{32, "panel9", "obj32", "paper_hit3v", "a55", true},
                        Case{29, "panel6", "obj29", "n_hit", "a54", false}}) {
    Level4 h;
    const std::string p = c.panel, item = "inventory.obj" + std::to_string(c.item);
    h.give(c.item);
    h.select(c.item);
    h.tap(p + "." + c.content + "." + c.hotspot);
    EXPECT_TRUE(h.flag(c.flag)) << c.item;
    EXPECT_EQ(h.frame(p + "." + c.content), 2);
    h.tap(p + ".close" + std::string(c.panel).substr(5));
    EXPECT_EQ(h.frame(item), 2) << c.item;
    h.select(c.item);
    EXPECT_FALSE(h.shown(p + "." + c.content + "." + c.hotspot)) << "opened once for good";
    EXPECT_EQ(h.frame(p + "." + c.content), 2);
    if (!c.stays) h.tap(p + "." + c.content + ".stobj2");
    h.tap(p + ".close" + std::string(c.panel).substr(5));
    EXPECT_EQ(h.room->inBar(c.item), c.stays) << c.item;
    EXPECT_TRUE(barWhole(*h.room));
  }
}

// A timed sweep that removes an item while its close-up is open (item 20 once the letter
// lock is solved, item 32 once both tile puzzles are): closing leaves it gone, not shown
// again over the item that moved into its slot.
TEST(Level4Panels, AnItemSweptWhileItsCloseUpIsOpenStaysGone) {
  struct Case {
    int item;
    const char* panel;
    const char* flag;
  };
  for (const Case& c : {Case{20, "panel3", "a16"}, Case{32, "panel9", "a3"}}) {
    Level4 h;
    h.give(c.item);
    h.give(30);
    h.select(c.item);
    h.room->flags().set(c.flag, true);
    h.room->moveinventory();
    EXPECT_TRUE(h.room->consumed(c.item));
    h.tap(std::string(c.panel) + ".close" + std::string(c.panel).substr(5));
    EXPECT_FALSE(h.shown("inventory.obj" + std::to_string(c.item))) << c.item;
    EXPECT_EQ(h.room->slotObj(1), 30);
    EXPECT_TRUE(h.reaches("inventory.obj30"));
    EXPECT_TRUE(barWhole(*h.room));
  }
}

// The last note: the level's clock stops 1200 ms after the press, the result screen shows
// 500 ms later, once; the close-up is never closed.
TEST(Level4Exit, TheLastNoteEndsTheLevelOnTime) {
  Level4 h;
  h.give(18);
  h.give(30);
  h.select(30);
  h.select(18);
  EXPECT_EQ(h.openPanel(), "panel4");
  h.tap("panel4.obj18.paper_hit3");
  EXPECT_TRUE(h.flag("a31"));
  EXPECT_TRUE(h.room->consumed(18));
  EXPECT_FALSE(h.shown("panel4"));
  EXPECT_FALSE(h.shown("back_btn"));
  EXPECT_FALSE(h.obj("inventory.obj30")->glow.has_value());
  h.wait(1199);
  EXPECT_EQ(h.shell->count("scoreFunc4"), 0);
  h.wait(1);
  ASSERT_EQ(h.shell->count("scoreFunc4"), 1);
  EXPECT_FALSE(h.shell->options()->visible);
  auto at = [&h](const std::string& call) {
    return std::find(h.shell->calls.begin(), h.shell->calls.end(), call) - h.shell->calls.begin();
  };
  EXPECT_LT(at("scoreFunc4"), at("incFunc")) << "saved again after the score";
  EXPECT_NEAR(h.obj("panel7")->x, 558.65, 1e-9);
  EXPECT_NEAR(h.obj("panel7")->y, 336.15, 1e-9);
  h.wait(499);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 0);
  h.wait(1);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 1);
  h.wait(3000);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 1);
  EXPECT_EQ(h.shell->count("scoreFunc4"), 1);
  EXPECT_TRUE(h.room->panelOpen()) << "the close-up is never closed";
  EXPECT_TRUE(h.blocked());
  EXPECT_TRUE(h.shell->ophide()->visible);
}

}  // namespace
}  // namespace level4test
