// The level 1 bar: the counted oars, containers consumed when their content is taken,
// the close-up panels and the end of a target tap.
#include "harness.h"

namespace level1test {
namespace {

TEST(Oars, CountedInOneSlotAndFittedOnlyWhileOneIsHeld) {
  Harness h;
  h.set({"t4", "t5", "h12", "h13", "h14", "t7"});
  h.give(6);
  h.give(7);
  h.go("zoom1");
  h.tap("door.object10");
  EXPECT_EQ(h.count("gcout"), 1);
  EXPECT_EQ(h.room->itemRefid(10), 3);  // the lowest free slot
  EXPECT_EQ(h.room->heldCount(), 3);
  EXPECT_FALSE(h.shown("door.object10"));
  EXPECT_TRUE(h.shown("door.object11"));
  // The oar fitted: one slot still holds item 10, now with no oar in it.
  h.go("zoom6");
  h.use(10, "boat.oars16");
  EXPECT_EQ(h.count("gcout"), 0);
  EXPECT_TRUE(h.room->inBar(10));
  EXPECT_EQ(h.frame("boat"), 11);
  // With no oar held the second slot takes nothing.
  h.use(10, "boat.oars17");
  EXPECT_FALSE(h.flag("h17"));
  EXPECT_EQ(h.frame("boat"), 11);
  EXPECT_EQ(h.count("gcout"), 0);
  // An item before it leaves the bar: item 10 moves down a slot; the second oar joins it
  // there, not the slot it had before.
  h.room->removeobj(6);
  ASSERT_EQ(h.room->itemRefid(10), 2);
  h.go("zoom1");
  h.tap("door.object11");
  EXPECT_EQ(h.count("gcout"), 1);
  EXPECT_EQ(h.room->itemRefid(10), 2);
  EXPECT_EQ(h.room->heldCount(), 2);
  EXPECT_EQ(h.room->slotObj(2), 10);
  h.go("zoom6");
  h.use(10, "boat.oars17");
  EXPECT_TRUE(h.flag("h17"));
  EXPECT_TRUE(h.room->consumed(10));
  EXPECT_EQ(h.room->heldCount(), 1);
}

TEST(Containers, TakingTheContentConsumesTheContainerAtPickUp) {
  struct Row {
    int container, content;
    const char* panel;
    const char* open;  // the press that opens the content
    const char* pick;
    const char* guard;
  };
  const Row rows[] = {
      {3, 4, "panel1_mc", "panel1_mc.object3.drum", "panel1_mc.object3.object4", "e1"},
      {5, 9, "panel2_mc", "panel2_mc.toolbox.hand1", "panel2_mc.toolbox.object9", "e2"},
  };
  for (const Row& r : rows) {
    Harness h;
    h.give(1);
    h.give(r.container);
    h.give(2);
    h.tap("inv_box.obj" + std::to_string(r.container));
    EXPECT_EQ(h.obj(r.panel)->x, 554.9);
    EXPECT_EQ(h.obj(r.panel)->y, 317.8);
    EXPECT_TRUE(h.shown("panel_stop_mc"));
    EXPECT_TRUE(h.shell->ophide()->visible);
    h.tap(r.open);
    if (r.container == 5) {
      h.set({"t6"});
      for (const char* d : {"q2", "q2", "q3", "q3", "q3", "q1", "q1", "q1", "q1"})
        h.tap(std::string("panel2_mc.toolbox.") + d);
      h.wait(500);
    }
    h.tap(r.pick);
    EXPECT_TRUE(h.flag(r.guard));
    EXPECT_TRUE(h.room->consumed(r.container));
    // The content took the lowest free slot after the gap closed.
    EXPECT_EQ(h.room->itemRefid(r.content), 3);
    EXPECT_EQ(h.room->slotObj(2), 2);
    h.tap(std::string(r.panel) + ".close1");
    EXPECT_FALSE(h.shown("inv_box.obj" + std::to_string(r.container)));
    EXPECT_FALSE(h.flag("pc"));
    EXPECT_FALSE(h.shell->ophide()->visible);
  }
}

TEST(Panels, ClosingShowsTheOpenedLookAndTheLockKeepsItsDials) {
  Harness h;
  h.give(3);
  h.tap("inv_box.obj3");
  h.tap("panel1_mc.object3.drum");
  h.tap("panel1_mc.close1");
  EXPECT_TRUE(h.shown("inv_box.obj3"));
  EXPECT_EQ(h.frame("inv_box.obj3"), 2);
  EXPECT_EQ(h.obj("panel1_mc")->y, 1242.25);
  h.tap("inv_box.obj3");
  EXPECT_EQ(h.frame("panel1_mc.object3"), 2);
  // The toolbox's dials stay where they were; closing within its wait still opens it.
  Harness t;
  t.give(5);
  t.tap("inv_box.obj5");
  t.tap("panel2_mc.toolbox.hand1");
  for (const char* d : {"q2", "q2", "q3", "q3", "q3"}) t.tap(std::string("panel2_mc.toolbox.") + d);
  EXPECT_EQ(t.frame("panel2_mc.toolbox"), 2);  // the code was not read yet
  t.tap("panel2_mc.close1");
  t.set({"t6"});
  t.tap("inv_box.obj5");
  EXPECT_EQ(t.frame("panel2_mc.toolbox.q2"), 3);
  for (int k = 0; k < 4; ++k) t.tap("panel2_mc.toolbox.q1");
  t.wait(200);
  t.tap("panel2_mc.close1");
  t.wait(300);
  EXPECT_EQ(t.frame("panel2_mc.toolbox"), 3);
  t.tap("inv_box.obj5");
  t.tap("panel2_mc.close1");
  EXPECT_EQ(t.frame("inv_box.obj5"), 2);
}

TEST(Fixed, ASelectionOfAContainerSurvivesATapThatMatchedNothing) {
  struct Row {
    int item;
    bool stays;
  };
  for (Row r : {Row{3, true}, Row{5, true}, Row{1, false}, Row{9, false}}) {
    Harness h;
    h.give(r.item);
    h.go("bg2");
    h.tap("inv_box.obj" + std::to_string(r.item));
    if (h.flag("pc")) h.tap(r.item == 3 ? "panel1_mc.close1" : "panel2_mc.close1");
    if (h.room->selectedItem() != r.item) h.room->select(r.item);
    h.tap("boat9.fire9");
    if (r.item == 1) {
      EXPECT_EQ(h.room->selectedItem(), 0);  // the rule matched
      continue;
    }
    EXPECT_EQ(h.room->selectedItem(), r.stays ? r.item : 0) << r.item;
    EXPECT_FALSE(h.obj("inv_box.obj" + std::to_string(r.item))->glow.has_value());
  }
}

TEST(Bar, UsingItemsNeverTurnsThePageAndAFullFirstPageDisablesNext) {
  Harness h;
  for (int n : {1, 2, 6, 7, 8}) h.give(n);
  EXPECT_EQ(h.obj("next_inv")->alpha, 0.5);
  EXPECT_TRUE(h.shown("next_hit"));
  h.give(9);
  EXPECT_EQ(h.obj("next_inv")->alpha, 1);
  h.tap("next_inv");
  EXPECT_EQ(h.room->page(), 1);
  h.go("bg2");
  h.room->select(1);
  h.tap("boat1.fire1");
  EXPECT_EQ(h.room->page(), 1);
}

}  // namespace
}  // namespace level1test

namespace level1test {
namespace {

TEST(Oars, TheHoverLabelCountsTheOarsHeld) {
  Harness h;
  h.set({"t7"});
  h.give(1);
  h.go("zoom1");
  h.tap("door.object10");
  auto hover = [&h](const char* item) {
    h.rt->pointerMove({600, 300});
    h.rt->pointerMove(h.obj(std::string("inv_box.") + item)->boundsOnStage().centre());
  };
  hover("obj10");
  EXPECT_TRUE(h.shown("name_mc"));
  EXPECT_EQ(h.obj("name_mc.name_txt")->asText()->text(), "1 oar");
  hover("obj1");
  EXPECT_FALSE(h.shown("name_mc"));
  h.tap("door.object11");
  hover("obj10");
  EXPECT_EQ(h.obj("name_mc.name_txt")->asText()->text(), "2 oars");
  h.room->gcout = 0;
  hover("obj10");
  EXPECT_EQ(h.obj("name_mc.name_txt")->asText()->text(), "0 oars");
}

}  // namespace
}  // namespace level1test
