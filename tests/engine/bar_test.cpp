// The inventory bar: pick-up, compaction, paging and the limits of the bar.
#include <random>

#include "engine_harness.h"

namespace fixture {
namespace {

void give(engine::Room& r, int from, int to) {
  for (int n = from; n <= to; ++n) r.pickUp(n, nullptr);
}

TEST(Bar, PickUpByTapFillsTheLowestSlotAndHidesTheSpot) {
  Harness h;
  h.started();
  h.tap("hit1");
  h.tap("spot.object2");
  h.tap("spot.object1");
  EXPECT_FALSE(h.obj("spot.object2")->visible);
  EXPECT_TRUE(h.flag("n1") && h.flag("n2"));
  EXPECT_EQ(h.room->slotObj(1), 2);
  EXPECT_EQ(h.room->slotObj(2), 1);
  EXPECT_TRUE(barInvariants(*h.room));
  EXPECT_TRUE(h.reaches("inventory.obj2")) << "slot 1 lies in the bar's window";
  // The room's flags are readable by name through the runtime's "room" scope.
  rt::Fields* f = h.rt->fields("room");
  ASSERT_EQ(f, h.room);
  EXPECT_EQ(std::get<bool>(*f->readField("n2")), true);
  EXPECT_EQ(std::get<bool>(*f->readField("use1")), false);
  EXPECT_EQ(std::get<double>(*f->readField("space")), 2);
  // A pick-up spot whose item was taken shows nothing when its view is entered again.
  h.tap("backbtn");
  h.tap("hit1");
  EXPECT_FALSE(h.obj("spot.object1")->visible);
  EXPECT_FALSE(h.obj("spot.object2")->visible);
}

TEST(Bar, CompactionKeepsTheInvariantsUnderRandomPickUpsAndRemovals) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    Harness h;
    h.started();
    std::mt19937 gen(seed);
    std::vector<int> away;
    for (int n = 1; n <= 32; ++n) away.push_back(n);
    for (int step = 0; step < 200; ++step) {
      int held = h.room->heldCount();
      bool pick = !away.empty() && (held < 3 || gen() % 3 != 0) && held < 28;
      if (pick) {
        std::size_t i = gen() % away.size();
        h.room->pickUp(away[i], nullptr);
        away.erase(away.begin() + static_cast<long>(i));
      } else if (held > 0) {
        int n = h.room->slotObj(1 + static_cast<int>(gen() % static_cast<unsigned>(held)));
        ASSERT_TRUE(h.room->removeobj(n));
      }
      if (gen() % 5 == 0) h.room->movenext();
      if (gen() % 5 == 0) h.room->moveprev();
      ASSERT_TRUE(barInvariants(*h.room)) << "seed " << seed << " step " << step;
    }
  }
}

TEST(Bar, NextButtonFollowsTheFirstSlotOfTheNextPage) {
  Harness h;
  h.started();
  auto* next = h.obj("next_inv");
  auto* cover = h.obj("next_hit");
  give(*h.room, 1, 5);
  EXPECT_TRUE(cover->visible);
  h.room->pickUp(6, nullptr);
  EXPECT_EQ(next->alpha, 1);
  EXPECT_FALSE(cover->visible);
  EXPECT_TRUE(h.flag("inVar1"));
  h.room->removeobj(6);
  EXPECT_EQ(next->alpha, 0.5);
  EXPECT_TRUE(cover->visible);
  // Page 1 with slot 11 empty, then a pick-up into slot 11 enables next there.
  h.room->pickUp(6, nullptr);  // a consumed item is not taken again
  EXPECT_EQ(h.room->heldCount(), 5);
  give(*h.room, 7, 7);
  h.tap("next_inv");
  EXPECT_EQ(h.room->page(), 1);
  EXPECT_EQ(next->alpha, 0.5);
  EXPECT_EQ(h.obj("prev_inv")->alpha, 1);
  EXPECT_FALSE(h.obj("prev_hit")->visible);
  give(*h.room, 8, 12);  // slots 7 .. 11
  EXPECT_EQ(next->alpha, 1);
  h.tap("next_inv");
  EXPECT_EQ(h.room->page(), 2);
  EXPECT_EQ(next->alpha, 0.58) << "arriving at page 2 with slot 16 empty";
  EXPECT_TRUE(h.obj("next_hit")->visible);
  // Page 2 shows slot 11 at the first home position.
  EXPECT_EQ(h.room->slotClip(11)->x, h.room->slotHome(1).x);
  EXPECT_EQ(h.room->slotClip(5)->x, 0.45);
  EXPECT_EQ(h.room->slotClip(5)->y, -428.6);
  give(*h.room, 13, 17);  // fills slot 16 while page 2 is shown
  EXPECT_EQ(next->alpha, 1);
}

// The next button follows the bar on page 3 by default; a room that follows it on pages 0
// to 2 only leaves it there.
TEST(Bar, TheNextButtonIsFollowedOnlyOnTheRoomsPages) {
  for (int followed : {0, 3}) {
    engine::RoomConfig c = configA();
    c.nextFollowedPages = followed;
    Harness h{c};
    h.started();
    give(*h.room, 1, 16);
    for (int i = 0; i < 3; ++i) h.tap("next_inv");
    ASSERT_EQ(h.room->page(), 3);
    give(*h.room, 17, 21);  // slot 21, the first of page 4
    EXPECT_EQ(h.obj("next_hit")->visible, followed == 3) << followed;
  }
}

TEST(Bar, PagesBackAndForthRestoreTheSameLayout) {
  Harness h;
  h.started();
  give(*h.room, 1, 23);
  std::vector<double> xs;
  for (int k = 1; k <= 30; ++k) xs.push_back(h.room->slotClip(k)->x);
  for (int i = 0; i < 4; ++i) h.room->movenext();
  EXPECT_EQ(h.room->page(), 4);
  h.room->movenext();  // page 4 lays itself out again
  EXPECT_EQ(h.room->page(), 4);
  EXPECT_EQ(h.room->slotClip(21)->x, h.room->slotHome(1).x);
  for (int i = 0; i < 4; ++i) h.room->moveprev();
  EXPECT_EQ(h.room->page(), 0);
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(h.room->slotClip(k)->x, xs[k - 1]) << k;
  EXPECT_EQ(h.obj("prev_inv")->alpha, 0.5);
  EXPECT_TRUE(h.obj("prev_hit")->visible);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST(Bar, PreviousOnTheFirstPageDoesNothing) {
  Harness h;
  h.started();
  give(*h.room, 1, 7);
  double x1 = h.room->slotClip(1)->x;
  h.room->moveprev();
  EXPECT_EQ(h.room->page(), 0);
  EXPECT_EQ(h.room->slotClip(1)->x, x1);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST(Bar, RemovalOnAParkedPagePullsTheNextItemIn) {
  Harness h;
  h.started();
  give(*h.room, 1, 8);
  h.room->movenext();  // page 1: slots 6 .. 8 shown
  h.room->removeobj(2);
  EXPECT_EQ(h.room->slotObj(5), 6) << "the item of slot 6 goes into parked slot 5";
  EXPECT_EQ(h.room->barItem(6)->y, -428.6);
  EXPECT_EQ(h.room->slotObj(6), 7);
  EXPECT_EQ(h.room->barItem(7)->x, h.room->slotHome(1).x);
  // A new item goes into the lowest empty slot, here on the page shown.
  h.room->pickUp(20, nullptr);
  EXPECT_EQ(h.room->itemRefid(20), 8);
  EXPECT_EQ(h.room->barItem(20)->x, h.room->slotHome(3).x);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST(Bar, AFullBarLeavesThePickUpUntouched) {
  Harness h;
  h.started();
  give(*h.room, 3, 32);  // 30 items: every slot taken
  EXPECT_EQ(h.room->heldCount(), 30);
  EXPECT_EQ(h.room->getfreespace(), 31);
  h.tap("hit1");
  h.tap("spot.object1");
  EXPECT_TRUE(h.obj("spot.object1")->visible) << "nothing is hidden";
  EXPECT_FALSE(h.flag("n1")) << "nothing is set";
  EXPECT_EQ(h.room->itemRefid(1), 0);
  EXPECT_TRUE(barInvariants(*h.room));
  // With slot 30 free again the pick-up works.
  h.room->removeobj(3);
  h.tap("spot.object1");
  EXPECT_TRUE(h.flag("n1"));
  EXPECT_EQ(h.room->itemRefid(1), 30);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST(Bar, CompactionWithTwentyNineHeldStaysInsideTheBar) {
  Harness h;
  h.started();
  give(*h.room, 1, 29);
  h.room->move_inv();  // the first empty slot is 30: there is no slot 31 to read
  EXPECT_TRUE(barInvariants(*h.room));
  h.room->removeobj(15);
  EXPECT_EQ(h.room->heldCount(), 28);
  EXPECT_EQ(h.room->slotObj(28), 29);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST(Bar, RemoveobjConsumesOnceAndNeverAStaleSlot) {
  Harness h;
  h.started();
  give(*h.room, 1, 3);
  EXPECT_TRUE(h.room->removeobj(1));
  // Item 2 moved into slot 1, which item 1's refid still named.
  EXPECT_EQ(h.room->slotObj(1), 2);
  EXPECT_FALSE(h.room->removeobj(1));
  EXPECT_EQ(h.room->slotObj(1), 2);
  EXPECT_TRUE(h.room->barItem(2)->visible);
  EXPECT_FALSE(h.room->removeobj(9)) << "an item never picked up";
  EXPECT_EQ(h.room->heldCount(), 2);
  EXPECT_TRUE(barInvariants(*h.room));
}

}  // namespace
}  // namespace fixture
