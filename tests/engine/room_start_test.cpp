// Room start, views and back navigation, hub tables.
#include "engine_harness.h"

namespace fixture {
namespace {

TEST(RoomStart, HotspotsWorkAtOnceItemsOnlyAfterTheStart) {
  Harness h;
  ASSERT_NE(h.room, nullptr);
  EXPECT_EQ(h.label(), "bg1");
  EXPECT_FALSE(h.room->gameStarted());
  // Item 3 is put in the bar directly, with no scene clip, so the tap that follows has something
  // to hit: selectedItem() stays 0 for want of wiring, not for want of an item.
  h.room->pickUp(3, nullptr);  // an item in the bar before the start
  h.tap("inventory.obj3");
  EXPECT_EQ(h.room->selectedItem(), 0) << "bar items are wired by the first start";
  EXPECT_EQ(h.shell->count("startClock2"), 0);
  h.tap("hit2");
  EXPECT_EQ(h.label(), "s3") << "hotspots work before the start";
  h.wait(100);
  EXPECT_TRUE(h.room->gameStarted()) << "the start's delay survives leaving the hub";
  EXPECT_EQ(h.shell->count("startClock2"), 1);
}

TEST(RoomStart, AnItemPickedUpBeforeTheStartKeepsItsSlot) {
  Harness h;
  h.tap("hit1");  // hotspots work at once
  h.tap("spot.object1");
  ASSERT_FALSE(h.room->gameStarted());
  // slotObj maps a slot to its item and itemRefid maps an item to its slot. Both count from 1, so
  // item 1 sits in slot 1 here and item 2 in slot 2 further down.
  EXPECT_EQ(h.room->slotObj(1), 1);
  h.wait(100);
  ASSERT_TRUE(h.room->gameStarted());
  EXPECT_TRUE(h.room->inBar(1)) << "the first start must not forget an item already held";
  EXPECT_EQ(h.room->heldCount(), 1);
  h.tap("spot.object2");
  EXPECT_EQ(h.room->itemRefid(2), 2) << "the next pick-up goes beside it, not onto it";
  EXPECT_TRUE(barInvariants(*h.room));
  h.tap("inventory.obj1");
  EXPECT_EQ(h.room->selectedItem(), 1);
  EXPECT_TRUE(h.room->slotClip(1)->glow);
}

TEST(RoomStart, ReentryNeitherRestartsTheClockNorEmptiesTheBar) {
  Harness h;
  h.started();
  h.room->pickUp(1, nullptr);
  h.room->pickUp(2, nullptr);
  h.tap("hit1");
  h.tap("backbtn");
  EXPECT_EQ(h.label(), "bg1");
  // Both blockers are raised by hand after the return, so their hiding must come from this entry's
  // own start. They are still up after 99 ms and gone after 101 ms: the 100 ms delay runs afresh
  // on re-entry, while the clock count stays at 1.
  h.obj("stop_mc")->visible = true;
  h.obj("stopp_mc")->visible = true;
  h.wait(99);
  EXPECT_TRUE(h.obj("stop_mc")->visible);
  h.wait(2);
  EXPECT_FALSE(h.obj("stop_mc")->visible);
  EXPECT_FALSE(h.obj("stopp_mc")->visible);
  EXPECT_EQ(h.shell->count("startClock2"), 1);
  EXPECT_EQ(h.room->heldCount(), 2);
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST(RoomStart, FirstStartHidesThePanelBlockerAndOphideEveryTime) {
  Harness h;
  h.obj("panel_stop")->visible = true;
  h.started();
  EXPECT_FALSE(h.obj("panel_stop")->visible);
  EXPECT_FALSE(h.obj("txt_mc")->visible);
  h.shell->ophide()->visible = true;
  h.tap("hit1");
  h.tap("backbtn");
  // Raised again once the hub has been re-entered; a start that hid it a second time would show in
  // the last check.
  h.obj("panel_stop")->visible = true;
  h.started();
  EXPECT_FALSE(h.shell->ophide()->visible);
  EXPECT_TRUE(h.obj("panel_stop")->visible) << "only the first start hides panel_stop";
}

TEST(Navigation, BackLeadsToTheFixedParentAndTheStackGrowsOnReentry) {
  Harness h;
  h.started();
  h.tap("hit1");  // s2, parent bg1
  EXPECT_EQ(h.room->backStack(), (std::vector<std::string>{"bg1"}));
  h.tap("fwd");  // s6, parent s2
  EXPECT_EQ(h.label(), "s6");
  EXPECT_TRUE(h.flag("ph1"));
  h.tap("backbtn");
  EXPECT_EQ(h.label(), "s2");
  h.tap("fwd");
  h.tap("backbtn");
  // The stack after each move: hit1 {bg1}, fwd {bg1, s2}, back {bg1, bg1}, fwd {bg1, bg1, s2},
  // back {bg1, bg1, bg1}. Back pops s2, and entering s2 pushes bg1 once more.
  EXPECT_EQ(h.room->backStack(), (std::vector<std::string>{"bg1", "bg1", "bg1"}))
      << "each entry pushes its parent again; the top stays right";
  h.tap("backbtn");
  EXPECT_EQ(h.label(), "bg1");
  // s6 through the second hub: back still leads to s6's fixed parent s2.
  h.tap("hit5");
  EXPECT_EQ(h.label(), "s1");
  h.tap("hitj1");
  EXPECT_EQ(h.label(), "s6");
  h.tap("backbtn");
  EXPECT_EQ(h.label(), "s2");
}

TEST(Navigation, BackWithAnEmptyStackDoesNothing) {
  Harness h;
  h.started();
  // The handler is called directly, so the result does not hang on whether the hub shows a back
  // button.
  rt::PointerEvent e;
  h.room->backfun(e);
  EXPECT_EQ(h.label(), "bg1");
}

// The fixture room with a first table one entry short: hit5 has no view.
class ShortHub : public FixtureRoom {
 public:
  ShortHub() : FixtureRoom(shortened()) {}
  // Static because it runs in the constructor's initializer, before the base room exists.
  static engine::RoomConfig shortened() {
    engine::RoomConfig c = configA();
    std::vector<engine::HubTable> hubs = c.hubs;
    // The dropped label is the one hit5 points to, so hit1 still finds s2.
    hubs.at(0).labels.pop_back();
    c.hubs = hubs;
    return c;
  }
};

TEST(Navigation, HubTablesAreCheckedOnLoadAndBadNumbersIgnored) {
  Harness good;
  EXPECT_TRUE(good.room->loadProblems().empty());

  Harness h;
  // Redefining the class leaves the harness's running room as it is; the short table comes with
  // the instance created next.
  h.rt->classes().define<ShortHub>("fixture2").script("bg1", &FixtureRoom::bg1);
  auto clip = h.rt->createClass("fixture2");
  auto* r = dynamic_cast<engine::Room*>(clip.get());
  ASSERT_NE(r, nullptr);
  // Read before the clip is on the stage: the tables are checked when the room is created, not
  // when its hub is shown.
  EXPECT_EQ(r->loadProblems(), (std::vector<std::string>{"hotspot hit5 has no entry in zoomarr"}));
  h.roomClip->end();
  h.rt->stage().addChild(clip);
  // The harness must follow the new room, or the checks below would look at the one just ended.
  h.room = r;
  h.rt->advanceFrames(1);
  ASSERT_EQ(h.label(), "bg1");
  h.tap("hit5");
  EXPECT_EQ(h.label(), "bg1") << "a number outside the table is ignored";
  h.tap("hit1");
  EXPECT_EQ(h.label(), "s2");
}

}  // namespace
}  // namespace fixture
