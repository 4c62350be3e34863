// The second fixture room, configured the other way on every variation point.
#include "engine_harness.h"

namespace fixture {
namespace {

struct RoomB : ::testing::Test {
  // Built anew for each test, as gtest makes a fresh fixture object every time; no state passes
  // from one test to the next.
  Harness h{"fixtureB"};
  FixtureRoomB& b() { return h.as<FixtureRoomB>(); }
  // Both ends are included. Items arrive in rising order, so in an empty bar give(1, 30) puts item
  // n in slot n.
  void give(int from, int to) {
    for (int n = from; n <= to; ++n) h.room->pickUp(n, nullptr);
  }
  // This is a real tap on the bar item, not a call to select(), so for an examinable item such as
  // 2 or 4 it also opens the panel.
  void select(int n) { h.tap("storagedevice.stobj" + std::to_string(n)); }
};

TEST_F(RoomB, StartsAtOnceAndOnlyTheFirstStartHidesAnything) {
  // Nothing is waited for before these checks: this room's start has no delay, unlike the 100 ms
  // of the first fixture room.
  EXPECT_TRUE(h.flag("gamestart"));
  EXPECT_EQ(h.shell->count("startClock5"), 1);
  EXPECT_FALSE(h.obj("stop_panel")->visible);
  EXPECT_FALSE(h.shell->ophide()->visible);
  EXPECT_TRUE(h.obj("nhit")->visible);
  EXPECT_TRUE(h.obj("phit")->visible);
  EXPECT_EQ(h.obj("next_inv")->alpha, 0.58);
  EXPECT_EQ(h.obj("prev_inv")->alpha, 0.58);
  EXPECT_FALSE(h.obj("back_btn")->visible) << "currentbg hides back on the hub";
  h.tap("hit3");
  EXPECT_EQ(h.label(), "z1");
  EXPECT_TRUE(h.obj("back_btn")->visible);
  h.tap("back_btn");
  // Raised after the first start, so that a later start that hid it would be noticed.
  h.obj("stop_panel")->visible = true;
  h.go("z1");
  h.go("bg1");
  h.wait(200);
  EXPECT_TRUE(h.obj("stop_panel")->visible);
  EXPECT_EQ(h.shell->count("startClock5"), 1);
  // h.go leaves z1 without popping, so the parent pushed on the second visit is still on the
  // stack.
  EXPECT_EQ(std::get<std::string>(*h.room->readField("backarray")), "bg1");
}

TEST_F(RoomB, OneTableServesBothHubs) {
  // Hotspot numbers run on across the hubs: 3 on bg1 leads to z1, 2 on z1 to z3, and 1 on bg1 to
  // z2, with no number used twice.
  h.tap("hit3");
  h.tap("hit2");
  EXPECT_EQ(h.label(), "z3");
  h.tap("back_btn");
  EXPECT_EQ(h.label(), "z1");
  h.tap("back_btn");
  h.tap("hit1");
  EXPECT_EQ(h.label(), "z2");
}

TEST_F(RoomB, PicksUpUnderItsOwnNamesAndLightsItemAndSlotDifferently) {
  h.tap("hit1");
  h.tap("thing2");
  EXPECT_TRUE(h.flag("th2"));
  EXPECT_EQ(h.room->slotObj(1), 2);
  EXPECT_EQ(std::get<bool>(*h.room->readField("th2")), true);
  // Item 2 already has slot 1, so item 1 goes into slot 2; that is why the glow of slotClip(2) is
  // compared with that of barItem(1).
  h.room->pickUp(1, nullptr);
  select(1);
  ASSERT_TRUE(h.room->barItem(1)->glow && h.room->slotClip(2)->glow);
  EXPECT_EQ(h.room->barItem(1)->glow->blurX, 5);
  EXPECT_EQ(h.room->slotClip(2)->glow->blurX, 7);
}

TEST_F(RoomB, RulesKeyedOnTheViewIgnoreTheTargetAndTheSweepConsumes) {
  give(1, 1);
  give(5, 5);
  h.tap("hit3");
  h.tap("hit2");  // z3: item 1 has no rule here
  select(1);
  h.tap("tap_hit");
  EXPECT_FALSE(h.flag("b1"));
  // A try that matches no rule still ends the selection, so the item must be selected again before
  // the next try.
  EXPECT_EQ(h.room->selectedItem(), 0);
  h.go("z2");
  select(1);
  // The matching rule acts at the tap: it sets b1, hides the target and raises the blocker. The
  // sweep then consumes item 1 and sets d1, and item 5 moves from slot 2 to slot 1.
  h.tap("pipe.pipe_hit");
  EXPECT_TRUE(h.flag("b1"));
  EXPECT_TRUE(h.room->matched());
  EXPECT_FALSE(h.obj("pipe.pipe_hit")->visible);
  EXPECT_TRUE(h.obj("stop_panel")->visible) << "one blocker serves both roles";
  EXPECT_TRUE(h.flag("d1"));
  EXPECT_TRUE(h.room->consumed(1));
  EXPECT_EQ(h.room->slotObj(1), 5);
  // The two waits bracket the 200 ms step: frame 2 up to 199 ms, frame 3 at 200 ms, when the
  // blocker goes too.
  h.wait(199);
  EXPECT_EQ(h.obj("pipe")->asClip()->currentFrame(), 2);
  h.wait(1);
  EXPECT_EQ(h.obj("pipe")->asClip()->currentFrame(), 3);
  EXPECT_FALSE(h.obj("stop_panel")->visible);
  // fix is cleared at each try: a miss leaves it false.
  h.room->flags().set("b3", true);
  select(5);
  h.room->useOn(0, nullptr);  // the pipe's target is hidden now; any target of the view
  EXPECT_FALSE(h.room->matched());
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST_F(RoomB, StepsOwnedByTheRoomRunOnAfterTheViewIsLeft) {
  give(1, 1);
  h.tap("hit1");
  select(1);
  h.tap("pipe.pipe_hit");
  ASSERT_TRUE(h.obj("stop_panel")->visible);
  // The view is left while the 200 ms step is still pending. The step must lower the blocker all
  // the same, or it would stay up on every other view, and the pipe must show its end frame on
  // return.
  h.go("bg1");
  h.wait(200);
  EXPECT_FALSE(h.obj("stop_panel")->visible);
  h.go("z2");
  EXPECT_EQ(h.obj("pipe")->asClip()->currentFrame(), 3);
}

TEST_F(RoomB, InstantPanelOnPressKeepsTheSelectionAndTheSweepRemovesIt) {
  give(1, 2);
  select(2);
  // No wait comes before the position is read: the panel jumps to its open place in the same tap,
  // and back again on closing.
  auto* panel = h.obj("panel1");
  EXPECT_EQ(panel->x, 526.8);
  EXPECT_EQ(panel->y, 313.45);
  EXPECT_EQ(h.room->selectedItem(), 2) << "opening keeps the selection";
  EXPECT_TRUE(h.room->barItem(2)->glow);
  EXPECT_TRUE(h.flag("pc"));
  EXPECT_TRUE(h.obj("stop_panel")->visible);
  select(1);               // selected while the panel is open: keeps its highlight after closing
  h.tap("panel1.close1");  // on press
  EXPECT_EQ(panel->x, 537.2);
  EXPECT_EQ(panel->y, 1289.9);
  EXPECT_EQ(h.room->selectedItem(), 1);
  EXPECT_TRUE(h.room->barItem(1)->glow);
  // The slot's glow goes with the close even though item 1 keeps its own: the two highlights are
  // cleared separately.
  EXPECT_FALSE(h.room->slotClip(1)->glow);
  EXPECT_TRUE(h.room->barItem(2)->visible);
  select(2);
  h.tap("panel1.pouch.thing4");
  EXPECT_TRUE(h.flag("th4"));
  EXPECT_TRUE(h.room->inBar(2)) << "removed only by the sweep on closing";
  // Closing is what triggers the sweep. The first close found thing4 still in the pouch and left
  // item 2 in the bar; now that it is taken, d2 is set and the item goes.
  h.tap("panel1.close1");
  EXPECT_TRUE(h.flag("d2"));
  EXPECT_FALSE(h.room->barItem(2)->visible);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST_F(RoomB, APanelClipWiresItsOwnCloseButton) {
  give(4, 4);
  select(4);
  EXPECT_EQ(h.obj("panel2")->x, 526.8);
  EXPECT_EQ(h.room->openPanel(), 2);
  h.tap("panel2.shut");
  EXPECT_EQ(h.room->openPanel(), 0);
  EXPECT_EQ(h.obj("panel2")->y, 1289.9);
  EXPECT_TRUE(h.room->barItem(4)->visible);
  EXPECT_FALSE(h.obj("stop_panel")->visible);
}

TEST_F(RoomB, SixPagesKeepPageFourCovered) {
  // Thirty items at five to a page fill all six. Pages count from 0, so page 3 shows slots 16 to
  // 20, page 4 shows 21 to 25, and slot 26 is the first of page 5.
  give(1, 30);
  for (int i = 0; i < 3; ++i) h.room->movenext();
  EXPECT_EQ(h.room->page(), 3);
  EXPECT_EQ(h.obj("next_inv")->alpha, 1);
  h.room->movenext();
  EXPECT_EQ(h.room->page(), 4);
  EXPECT_EQ(h.obj("next_inv")->alpha, 0.58) << "never enabled on page 4, though slot 26 holds";
  EXPECT_TRUE(h.obj("nhit")->visible);
  EXPECT_EQ(h.obj("prev_inv")->alpha, 1);
  h.room->moveprev();
  EXPECT_EQ(h.obj("next_inv")->alpha, 1);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST_F(RoomB, CountedPiecesShareOneSlotAndCounterCountsMultiUse) {
  h.tap("hit1");
  h.tap("stick1");
  EXPECT_EQ(h.room->itemRefid(3), 1);
  EXPECT_EQ(b().gcout1, 1);
  // The counter's text lives inside the bar item's own clip. The pointer stays good across the
  // second pick-up, which rewrites the text and not the clip.
  auto* txt = h.obj("storagedevice.stobj3")->find("txt1")->asText();
  EXPECT_EQ(txt->text(), "1");
  h.tap("stick2");
  EXPECT_EQ(h.room->heldCount(), 1) << "the second piece takes no slot";
  EXPECT_EQ(b().gcout1, 2);
  EXPECT_EQ(b().gtcout1, 2);
  EXPECT_EQ(txt->text(), "2");
  EXPECT_TRUE(b().bt1 && b().bt2);
  // Item 5 is used up by its counter reaching two uses.
  give(5, 5);
  select(5);
  // The two uses may fall in different views: one on z2, one on z3. After the first, objcout is 1
  // and the item stays in the bar; at 2 it is consumed.
  h.tap("pipe.pipe_hit");
  EXPECT_EQ(b().objcout, 1);
  EXPECT_TRUE(h.room->inBar(5));
  h.go("z3");
  select(5);
  h.tap("tap_hit");
  EXPECT_EQ(b().objcout, 2);
  EXPECT_TRUE(h.room->consumed(5));
  EXPECT_EQ(h.shell->count("interAdFun"), 0);
  // One use is enough to consume item 3 with both its pieces, in contrast to item 5.
  select(3);
  h.tap("tap_hit");
  EXPECT_TRUE(h.flag("b2"));
  EXPECT_TRUE(h.room->consumed(3));
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST_F(RoomB, EndsOnTheFinalScoreScreenWithoutASecondSave) {
  h.room->finishLevel();
  // The score is taken at once, while the change of screen waits 500 ms.
  EXPECT_EQ(h.shell->count("scoreFunc5"), 1);
  EXPECT_EQ(h.shell->count("incFunc"), 0);
  h.wait(500);
  EXPECT_EQ(h.shell->count("goto:scorepage"), 1);
}

}  // namespace
}  // namespace fixture

namespace fixture {
namespace {}  // namespace
}  // namespace fixture
