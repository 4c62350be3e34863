// Level 5's close-ups: opening and closing, the close table of the seven panels, close-up 3
// rebuilt on every close, the boxes of close-ups 1 and 2, the hotspots of close-up 4 and the
// two clues.
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

std::string item(int n) {
  return "storagedevice.stobj" + std::to_string(n);
}
std::string closer(int k) {
  return "panel" + std::to_string(k) + "_mc.close" + std::to_string(k) + "_mc";
}
// Opens close-up k from its bar item and waits until it has slid in.
void open(Level5& g, int k) {
  g.tap(item(k));
  // The slide takes 500 ms: the first test below finds the panel at its resting place (508, 316)
  // after this wait, so later taps land on parts that no longer move.
  g.wait(500);
}

// The covers, the hidden item and the cleared selection are checked straight after the tap, before
// the clock moves. Only the panel's position needs the 500 ms wait, once for sliding in and once
// for sliding out to y 1500.
TEST(Level5Panels, OpeningSlidesThePanelInCoversTheOptionsAndClearsTheSelection) {
  for (int k : {1, 2, 3, 4, 6, 8, 9}) {
    SCOPED_TRACE(k);
    Level5 g;
    g.give(k);
    const std::string panel = "panel" + std::to_string(k) + "_mc";
    g.tap(item(k));
    EXPECT_TRUE(g.room->panelOpen());
    EXPECT_TRUE(g.ophide());
    EXPECT_TRUE(g.shown("panel_stop_mc"));
    EXPECT_FALSE(g.shown(item(k)));
    EXPECT_EQ(g.room->selectedItem(), 0);
    g.wait(500);
    EXPECT_EQ(g.obj(panel)->x, 508);
    EXPECT_EQ(g.obj(panel)->y, 316);
    g.tap(closer(k));
    EXPECT_FALSE(g.room->panelOpen());
    EXPECT_FALSE(g.ophide());
    EXPECT_FALSE(g.shown("panel_stop_mc"));
    EXPECT_TRUE(g.shown(item(k)));
    g.wait(500);
    EXPECT_EQ(g.obj(panel)->y, 1500);
  }
}

TEST(Level5Panels, Close_up1ClosesOnThePressTheOthersOnAClick) {
  for (int k : {1, 2}) {
    Level5 g;
    g.give(k);
    open(g, k);
    // The point is taken once, before the press, because a close starts the panel sliding away.
    // Press and release then share one place even when the press alone has closed it.
    rt::Point p = g.obj(closer(k))->boundsOnStage().centre();
    g.rt->pointerDown(p);
    // With k = 1 the panel must be closed already at this point; with k = 2 it must still be open
    // and close on the release below.
    EXPECT_EQ(g.room->panelOpen(), k != 1) << k;
    g.rt->pointerUp(p);
    EXPECT_FALSE(g.room->panelOpen());
  }
}

// Items 1 .. 4 stay until their close-up is emptied; the first close after that takes them.
TEST(Level5Panels, AContainerLeavesOnTheFirstCloseAfterItWasEmptied) {
  // Each pair is a container and the item it holds. Item 3 appears on both sides: it comes out of
  // close-up 2 and is itself the container of item 18.
  const std::pair<int, int> rows[] = {{1, 10}, {2, 3}, {3, 18}, {4, 8}};
  for (auto [k, content] : rows) {
    SCOPED_TRACE(k);
    Level5 g;
    g.give(k);
    g.give(20);  // a later item, to see the gap close
    open(g, k);
    g.tap(closer(k));
    EXPECT_TRUE(g.room->inBar(k)) << "not yet emptied";
    EXPECT_TRUE(g.shown(item(k)));
    g.wait(500);
    open(g, k);
    // Giving the content directly stands for taking it out of the close-up, which is what makes
    // the next close drop the container.
    g.give(content);
    g.tap(closer(k));
    EXPECT_FALSE(g.room->inBar(k));
    EXPECT_FALSE(g.shown(item(k)));
    EXPECT_TRUE(g.flag("fr" + std::to_string(k)));
    // Slots count from 1. The bar held k, 20 and the content in slots 1, 2 and 3, so once k
    // leaves, item 20 must have moved from slot 2 to slot 1.
    EXPECT_EQ(g.room->slotObj(1), 20);
    EXPECT_TRUE(barWhole(*g.room));
  }
}

TEST(Level5Panels, ClueAndLampClose_upsShowTheirItemOnlyWhileItIsHeld) {
  for (int k : {6, 8, 9}) {
    Level5 g;
    g.give(k);
    open(g, k);
    g.tap(closer(k));
    EXPECT_TRUE(g.shown(item(k))) << k;
  }
  // Item 9 dropped by the symbol lock while its close-up is open: the close leaves it gone
  // and shows nothing over the slot that now holds another item.
  Level5 g;
  g.give(9);
  g.give(4);
  open(g, 9);
  // Setting the flag and calling the room's method directly drops item 9 without playing the lock.
  // Item 4 then moves from slot 2 into slot 1, the slot item 9 had when its close-up opened, so a
  // close that trusted the old slot would touch the wrong item.
  g.room->open16 = true;
  g.room->freefun2();
  EXPECT_EQ(g.room->slotObj(1), 4);
  g.tap(closer(9));
  EXPECT_FALSE(g.shown(item(9)));
  EXPECT_TRUE(g.shown(item(4)));
}

TEST(Level5Panels, ClosingClose_up3RebuildsItsContentAtTheStageItsFlagsGive) {
  struct Stage {
    std::initializer_list<const char*> flags;
    int frame;
  };
  // The flags are cumulative, each stage adding one to those before it. The frames go 1, 2, 4, 5:
  // no combination of flags listed here gives frame 3.
  const Stage stages[] = {
      {{}, 1}, {{"open4"}, 2}, {{"open4", "th6"}, 4}, {{"open4", "th6", "open19"}, 5}};
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.frame);
    Level5 g;
    g.give(3);
    open(g, 3);
    g.tap("panel3_mc.puz1.so4.d1");  // an unsolved figure, lost on closing
    // The flags are set behind the open panel, so its content still shows the grid. The close has
    // to read them and bring both the content clip and the bar icon to the same frame.
    g.set(s.flags);
    g.tap(closer(3));
    EXPECT_EQ(g.frame("panel3_mc.puz1"), s.frame);
    EXPECT_EQ(g.frame("storagedevice.stobj3.obj3"), s.frame);
    // Only frame 1 holds the grid, so the figure can be read only there. The press on d1 had put
    // its part on frame 2, and reading 1 again shows that the grid was built anew.
    if (s.frame == 1) {
      EXPECT_EQ(g.frame("panel3_mc.puz1.so4.man.dd"), 1);
    }
  }
}

TEST(Level5Panels, The22ndClickOpensTheCountBoxAndClosingLosesTheCount) {
  Level5 g;
  g.give(3);
  g.set({"open4", "th6", "open19"});
  open(g, 3);
  // This first close is part of the setup: it rebuilds the content from the three flags at frame
  // 5, where the counter and the box are. The clicks below need that second opening.
  g.tap(closer(3));
  g.wait(500);
  open(g, 3);
  for (int i = 0; i < 21; ++i) g.tap("panel3_mc.puz1.counter.zs33");
  EXPECT_FALSE(g.flag("open18"));
  EXPECT_EQ(g.frame("panel3_mc.puz1.box"), 1);
  g.tap(closer(3));
  open(g, 3);
  EXPECT_EQ(g.frame("panel3_mc.puz1.counter"), 1) << "the count starts again";
  // All 22 clicks are made again because the 21 before the close no longer count. The flag open18,
  // unlike the count, survives the close, which is why the box is still open on the later
  // reopening.
  for (int i = 0; i < 22; ++i) g.tap("panel3_mc.puz1.counter.zs33");
  EXPECT_TRUE(g.flag("open18"));
  EXPECT_EQ(g.frame("panel3_mc.puz1.box"), 2);
  EXPECT_TRUE(g.reaches("panel3_mc.puz1.box.thing18"));
  g.tap(closer(3));
  EXPECT_EQ(g.frame("storagedevice.stobj3.obj3.box"), 2) << "the icon's box shows it open";
  open(g, 3);
  EXPECT_EQ(g.frame("panel3_mc.puz1.box"), 2) << "reopened, the box stays open";
  g.tap("panel3_mc.puz1.box.thing18");
  g.tap(closer(3));
  EXPECT_FALSE(g.room->inBar(3));
}

TEST(Level5Panels, TheBoxesOfClose_ups1And2OpenBehindStopMcAndOfferTheirItem) {
  // One row is a close-up, the item used in it, the number of its hotspot, the item uncovered, the
  // length of the opening in ms and the bar icon's frame once it has ended.
  struct Box {
    int panelItem, key, target, content;
    double ms;
    int icon;
  };
  const Box boxes[] = {{1, 13, 11, 10, 1800, 8}, {2, 19, 12, 3, 600, 4}};
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.panelItem);
    Level5 g;
    g.give(b.panelItem);
    g.give(b.key);
    open(g, b.panelItem);
    const std::string panel = "panel" + std::to_string(b.panelItem) + "_mc";
    g.use(b.key, panel + ".hitstobj" + std::to_string(b.target));
    EXPECT_TRUE(g.shown("stop_mc"));
    const std::string spot = panel + ".box.thing" + std::to_string(b.content);
    // The two waits bracket the end of the opening to 10 ms: for close-up 1 the content is out of
    // reach at 1790 ms and within reach at 1800, for close-up 2 at 590 and 600.
    g.wait(b.ms - 10);
    EXPECT_FALSE(g.reaches(spot));
    g.wait(10);
    EXPECT_FALSE(g.shown("stop_mc"));
    EXPECT_TRUE(g.reaches(spot));
    EXPECT_EQ(g.frame("storagedevice.stobj" + std::to_string(b.panelItem) + ".obj" +
                      std::to_string(b.panelItem)),
              b.icon);
    g.tap(closer(b.panelItem));
    open(g, b.panelItem);
    EXPECT_TRUE(g.reaches(spot)) << "reopened before it is taken, the box shows it";
    EXPECT_FALSE(g.shown(panel + ".hitstobj" + std::to_string(b.target)));
  }
}

TEST(Level5Panels, Close_up4UncoversItem8AndTheCluesSetTheirFlags) {
  Level5 g;
  g.give(4);
  open(g, 4);
  g.tap("panel4_mc.coin.zs10");
  EXPECT_EQ(g.frame("storagedevice.stobj4.obj4"), 2);
  g.tap("panel4_mc.coin.zs11");
  EXPECT_EQ(g.frame("storagedevice.stobj4.obj4"), 3);
  // This tap takes item 8 into the bar, so it both empties close-up 4 and supplies the item whose
  // clue is opened in the loop below. Only item 9 has to be given.
  g.tap("panel4_mc.coin.thing8");
  g.tap(closer(4));
  EXPECT_FALSE(g.room->inBar(4)) << "emptied, the coin leaves on its close";
  g.give(9);
  g.wait(500);
  const std::tuple<int, const char*, const char*> clues[] = {{8, "zs12", "open14"},
                                                             {9, "zs13", "open15"}};
  for (auto [k, hotspot, flag] : clues) {
    open(g, k);
    g.tap("panel" + std::to_string(k) + "_mc.clue." + hotspot);
    EXPECT_TRUE(g.flag(flag));
    g.tap(closer(k));
    EXPECT_EQ(g.frame("storagedevice.stobj" + std::to_string(k) + ".obj" + std::to_string(k)), 2);
  }
}

}  // namespace
}  // namespace level5test
