// Selection and its highlight, close-up panels of examinable items and their blockers.
#include "engine_harness.h"

namespace fixture {
namespace {

TEST(Selection, TheItemAndItsSlotGlowAndTheSelectionMoves) {
  Harness h;
  h.started();
  h.room->pickUp(1, nullptr);
  h.room->pickUp(2, nullptr);
  h.tap("inventory.obj2");
  EXPECT_EQ(h.room->selectedItem(), 2);
  // dummy() is the bar clip of the selected item, not a copy of it.
  EXPECT_EQ(h.room->dummy(), h.room->barItem(2));
  ASSERT_TRUE(h.room->barItem(2)->glow);
  EXPECT_EQ(*h.room->barItem(2)->glow, h.room->config().itemGlow);
  EXPECT_EQ(h.room->barItem(2)->glow->alpha, 7);
  ASSERT_TRUE(h.room->slotClip(2)->glow);
  h.tap("inventory.obj2");  // no toggle
  EXPECT_EQ(h.room->selectedItem(), 2);
  h.tap("inventory.obj1");
  EXPECT_EQ(h.room->selectedItem(), 1);
  EXPECT_FALSE(h.room->barItem(2)->glow);
  EXPECT_FALSE(h.room->slotClip(2)->glow);
  EXPECT_TRUE(h.room->slotClip(1)->glow);
  // Moving between views and pages keeps the selection and its highlight.
  h.tap("hit1");
  // Turning the page there and back hides and shows the bar's first page without going through a
  // selection, so the glow must outlast both turns.
  h.room->movenext();
  h.room->moveprev();
  EXPECT_EQ(h.room->selectedItem(), 1);
  EXPECT_TRUE(h.room->barItem(1)->glow);
}

TEST(Selection, HighlightsAreClearedOnEveryItemAndEverySlot) {
  Harness h;
  h.started();
  // 32 items, more than the 30 slots: the last items' glow must go too.
  h.room->barItem(32)->glow = rt::Glow{};
  h.room->slotClip(30)->glow = rt::Glow{};
  h.room->clearHighlights();
  EXPECT_FALSE(h.room->barItem(32)->glow);
  EXPECT_FALSE(h.room->slotClip(30)->glow);
}

TEST(Panels, AnExaminableItemOpensItsPanelASecondOneOnlySelects) {
  Harness h;
  h.started();
  // The order of the pick-ups fixes the slots: item 6 in slot 1, item 9 in slot 2, item 1 in slot
  // 3. The slotClip(1) tested below therefore belongs to item 6, the one being examined.
  h.room->pickUp(6, nullptr);
  h.room->pickUp(9, nullptr);
  h.room->pickUp(1, nullptr);
  // A plain item is selected first, so that opening the panel has an earlier selection and glow to
  // clear.
  h.tap("inventory.obj1");
  h.tap("inventory.obj6");
  auto* panel = h.obj("panel1_mc");
  EXPECT_TRUE(h.room->panelOpen());
  EXPECT_TRUE(h.shell->ophide()->visible);
  EXPECT_TRUE(h.obj("panel_stop")->visible);
  EXPECT_EQ(h.room->selectedItem(), 0) << "opening a close-up ends the selection";
  EXPECT_FALSE(h.room->barItem(6)->visible);
  EXPECT_TRUE(h.room->slotClip(1)->glow) << "the item's slot stays lit";
  EXPECT_FALSE(h.room->barItem(1)->glow) << "the earlier selection's highlight is gone";
  // Half-way through the opening move, x must lie strictly between the parked 633 and the open
  // 593.8. The next wait brings the total to 510 ms, past the end of the move.
  h.wait(250);
  EXPECT_GT(panel->x, 593.8);
  EXPECT_LT(panel->x, 633);
  h.wait(260);
  EXPECT_EQ(panel->x, 593.8);
  EXPECT_EQ(panel->y, 324.85);
  EXPECT_FALSE(h.reaches("hit1")) << "panel_stop keeps taps from the view";
  EXPECT_TRUE(h.reaches("inventory.obj9")) << "the bar stays usable";
  h.tap("inventory.obj9");
  EXPECT_EQ(h.room->selectedItem(), 9);
  // openPanel() counts panels from 1 and gives 0 when none is open, whereas closePanel() takes an
  // index from 0: panel1_mc is 1 here but closePanel(0).
  EXPECT_EQ(h.room->openPanel(), 1) << "a second examinable item only selects";
  EXPECT_TRUE(h.room->barItem(9)->visible);
}

TEST(Panels, AContainerIsConsumedOnceWhenItsPanelClosesEmpty) {
  Harness h;
  h.started();
  // Item 6 is placed between two others, in slot 2, so its removal leaves a gap that item 2 has to
  // move down into from slot 3.
  h.room->pickUp(1, nullptr);
  h.room->pickUp(6, nullptr);
  h.room->pickUp(2, nullptr);
  h.tap("inventory.obj6");
  // Longer than the opening move, so the chest is at rest in its open place before it is tapped.
  h.wait(600);
  h.tap("panel1_mc.chest.object7");
  EXPECT_TRUE(h.flag("n7"));
  // Closing while it still holds item 8 shows it again, unlit.
  h.tap("panel1_mc.close1");
  EXPECT_FALSE(h.room->panelOpen());
  EXPECT_FALSE(h.shell->ophide()->visible);
  EXPECT_FALSE(h.obj("panel_stop")->visible);
  EXPECT_TRUE(h.room->barItem(6)->visible);
  EXPECT_FALSE(h.room->barItem(6)->glow);
  EXPECT_FALSE(h.room->slotClip(2)->glow);
  h.wait(600);
  EXPECT_EQ(h.obj("panel1_mc")->x, 633);
  EXPECT_EQ(h.obj("panel1_mc")->y, 1265);
  EXPECT_FALSE(h.flag("a6"));
  // Reopen, take the last item: consumed only on closing, once.
  h.tap("inventory.obj6");
  h.wait(600);
  h.tap("panel1_mc.chest.object8");
  EXPECT_FALSE(h.room->consumed(6)) << "emptied while open: removed only when it closes";
  h.tap("panel1_mc.close1");
  EXPECT_TRUE(h.flag("a6"));
  EXPECT_TRUE(h.room->consumed(6));
  EXPECT_FALSE(h.room->barItem(6)->visible);
  EXPECT_EQ(h.room->slotObj(2), 2) << "the gap is closed";
  EXPECT_TRUE(barInvariants(*h.room));
  // Were the container removed a second time, the count or the slots would go wrong. Four items
  // remain: 1 and 2 from the start, 7 and 8 from the chest.
  h.room->closePanel(0);  // the same close again changes nothing
  EXPECT_EQ(h.room->heldCount(), 4);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST(Panels, ClosingDuringTheOpeningMoveGoesStraightToTheParkedPlace) {
  Harness h;
  h.started();
  h.room->pickUp(9, nullptr);
  h.tap("inventory.obj9");
  // The opening move still has about 300 ms to run. The close has to replace it, or the two moves
  // would pull the panel towards different places.
  h.wait(200);
  h.room->closePanel(1);
  h.wait(501);
  EXPECT_EQ(h.obj("panel2_mc")->x, 633);
  EXPECT_EQ(h.obj("panel2_mc")->y, 1265);
  // The clue card is never consumed by its panel; it opens any number of times.
  for (int i = 0; i < 3; ++i) {
    h.tap("inventory.obj9");
    h.wait(600);
    h.tap("panel2_mc.close2");
    h.wait(600);
  }
  EXPECT_TRUE(h.room->barItem(9)->visible);
  EXPECT_TRUE(h.room->inBar(9));
}

}  // namespace
}  // namespace fixture
