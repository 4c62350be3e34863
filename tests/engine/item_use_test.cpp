// Using items on targets: rule lookup, blockers, chains, multi-use items, consumption.
#include "engine_harness.h"

namespace fixture {
namespace {

// Plays the level-2 shaped room through taps and timed waits, then checks flags, bar items and
// clip frames. Each test gets a fresh room holding items 1, 2, 4, 5 and 11, which just fill one
// five-slot bar page. A test first opens a view from the hub, then selects a bar item and taps a
// target; a served target plays 300 ms steps to its resting frame, so waits are multiples of that
// or fall just around it.
struct UseFixture : ::testing::Test {
  Harness h;
  void SetUp() override {
    h.started();
    for (int n : {1, 2, 4, 5, 11}) h.room->pickUp(n, nullptr);
  }
  void use(int item, const std::string& target) {
    h.tap("inventory.obj" + std::to_string(item));
    // A failed ASSERT returns from this helper alone: the target tap is skipped, but the calling
    // test carries on.
    ASSERT_EQ(h.room->selectedItem(), item);
    h.tap(target);
  }
};

TEST_F(UseFixture, WithNothingSelectedATargetTapDoesNothing) {
  h.tap("hit1");
  h.tap("box.hitobj1");
  // The target's number is recorded even with no item selected; the rule lookup needs both.
  EXPECT_EQ(h.room->lastTarget(), 1);
  EXPECT_FALSE(h.flag("use1"));
  EXPECT_FALSE(h.room->matched());
  EXPECT_EQ(h.obj("box")->asClip()->currentFrame(), 1);
}

TEST_F(UseFixture, AWrongItemOrAnUnmetConditionOnlyEndsTheSelection) {
  h.tap("hit1");
  struct Case {
    int item;
    std::string target;
  };
  // Three ways to miss: target 1 takes item 1, not 2; target 2 takes item 2 but needs use1, still
  // unset; target 6 takes item 11, not 5.
  for (const Case& c :
       {Case{2, "box.hitobj1"}, Case{2, "door.hitobj2"}, Case{5, "crate.hitobj6"}}) {
    use(c.item, c.target);
    EXPECT_EQ(h.room->selectedItem(), 0) << c.target;
    EXPECT_FALSE(h.room->barItem(c.item)->glow);
    EXPECT_TRUE(h.room->inBar(c.item));
    EXPECT_TRUE(h.room->barItem(c.item)->visible);
  }
  EXPECT_FALSE(h.flag("use2")) << "the door takes item 2 only after the box was served";
  EXPECT_FALSE(h.room->matched());
  EXPECT_EQ(h.obj("door")->asClip()->currentFrame(), 1);
}

TEST_F(UseFixture, ARuleServesPlaysTheChainBehindTheBlockerAndConsumes) {
  h.tap("hit1");
  use(1, "box.hitobj1");
  EXPECT_TRUE(h.flag("use1"));
  EXPECT_TRUE(h.room->matched());
  EXPECT_TRUE(h.room->consumed(1));
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_TRUE(h.obj("stop_mc")->visible);
  // The door shares the view with the box, so an unreachable door shows that the blocker covers
  // the other targets too.
  EXPECT_FALSE(h.reaches("door.hitobj2"));
  auto* box = h.obj("box")->asClip();
  EXPECT_EQ(box->currentFrame(), 2);
  h.wait(300);
  EXPECT_EQ(box->currentFrame(), 3);
  h.wait(300);
  EXPECT_EQ(box->currentFrame(), 4);
  EXPECT_FALSE(h.obj("stop_mc")->visible);
  h.tap("box.object3");  // the resting frame offers what it reveals
  EXPECT_TRUE(h.flag("n3"));
  // The door's condition now holds; it has no chain, its resting frame hides the blocker.
  use(2, "door.hitobj2");
  EXPECT_TRUE(h.flag("use2"));
  EXPECT_FALSE(h.obj("stop_mc")->visible);
  h.tap("door.doorhit");
  EXPECT_EQ(h.label(), "s6");
  EXPECT_TRUE(h.flag("ph3"));
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST_F(UseFixture, AMultiUseItemHidesWhileItsChainPlaysAndGoesAtItsLastUse) {
  h.tap("hit1");
  use(11, "crate.hitobj6");
  EXPECT_FALSE(h.room->barItem(11)->visible);
  EXPECT_EQ(h.shell->count("interAdFun"), 1) << "the rule's own advert";
  h.wait(300);
  EXPECT_TRUE(h.room->barItem(11)->visible) << "shown again at the chain's end";
  EXPECT_FALSE(h.room->consumed(11));
  h.tap("backbtn");
  // Element 4 of the hub table is "s5", the view with the second crate and both group members.
  h.tap("hit4");
  use(11, "crate2.hitobj7");
  EXPECT_TRUE(h.room->consumed(11)) << "the last use consumes it in the same tap";
  // The rule for target 7 does not advertise, so this second call comes from the item being used
  // up.
  EXPECT_EQ(h.shell->count("interAdFun"), 2);
  h.wait(300);
  EXPECT_FALSE(h.room->barItem(11)->visible) << "the resting frame leaves it hidden";
  EXPECT_TRUE(barInvariants(*h.room));
}

TEST_F(UseFixture, LeavingAViewCutsTheChainAndItsStepsDoNothing) {
  h.tap("hit1");
  use(11, "crate.hitobj6");
  // Held weakly because leaving the view may destroy the clip; a strong pointer would keep it
  // alive and spoil the check.
  std::weak_ptr<rt::DisplayObject> crate = h.obj("crate")->weak_from_this();
  h.go("bg1");  // as if a way out existed behind the blocker
  EXPECT_TRUE(crate.expired() || crate.lock()->ended());
  // Longer than the room's 100 ms start delay, so the hub's start has run.
  h.wait(150);
  EXPECT_FALSE(h.obj("stop_mc")->visible) << "the hub's start hides the blocker";
  // Shown by hand so that a leftover step reaching the resting frame would be caught hiding it.
  h.obj("stop_mc")->visible = true;
  h.go("s3");
  h.wait(600);
  EXPECT_TRUE(h.obj("stop_mc")->visible) << "the cut chain's resting frame never ran";
  EXPECT_FALSE(h.room->barItem(11)->visible);
  // The next entry restores the served target at once, without the chain or blocker.
  h.go("s2");
  EXPECT_EQ(h.obj("crate")->asClip()->currentFrame(), 3);
  EXPECT_FALSE(h.obj("stop_mc")->visible);
  EXPECT_TRUE(h.room->barItem(11)->visible);
}

TEST_F(UseFixture, RestoreShowsServedTargetsAtRestWithoutReplayingChains) {
  h.tap("hit1");
  use(1, "box.hitobj1");
  h.wait(600);
  h.tap("box.object3");
  h.tap("backbtn");
  h.tap("hit1");
  EXPECT_EQ(h.obj("box")->asClip()->currentFrame(), 4);
  EXPECT_FALSE(h.obj("stop_mc")->visible);
  EXPECT_FALSE(h.obj("box.object3")->visible) << "the taken item is not offered again";
  h.wait(1000);
  EXPECT_EQ(h.obj("box")->asClip()->currentFrame(), 4);
}

TEST_F(UseFixture, AGroupFiresOnceAfterItsLastMember) {
  h.tap("hit4");
  use(5, "g1.hitobj4");
  EXPECT_TRUE(h.room->barItem(5)->visible) << "a target without animation leaves the item shown";
  // Outlasts the 300 ms group delay, so an effect wrongly started by the first member would have
  // shown by now.
  h.wait(400);
  EXPECT_EQ(h.room->flags().getInt("groupFired"), 0);
  use(5, "g2.hitobj5");
  EXPECT_TRUE(h.room->consumed(5));
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  // Stops 1 ms short of the 300 ms step to pin the moment the group flag is set.
  h.wait(299);
  EXPECT_FALSE(h.flag("ph5"));
  h.wait(1);
  EXPECT_TRUE(h.flag("ph5"));
  EXPECT_EQ(h.room->flags().getInt("groupFired"), 1);
  // Re-entry runs both members' resting frames: each starts the effect again, which
  // changes nothing but the count of runs.
  h.tap("backbtn");
  h.tap("hit4");
  h.wait(300);
  EXPECT_TRUE(h.flag("ph5"));
  EXPECT_FALSE(h.room->barItem(5)->visible);
}

TEST_F(UseFixture, FixStaysSetOnceARuleMatched) {
  h.tap("hit1");
  use(1, "box.hitobj1");
  EXPECT_TRUE(h.room->matched());
  // Two steps of 300 ms bring the box to rest and lift the blocker; before that the door tap below
  // would not land.
  h.wait(600);
  // Item 4 belongs to target 3, so this is a miss, made after an earlier match.
  use(4, "door.hitobj2");
  EXPECT_TRUE(h.room->matched()) << "never cleared in this room";
  EXPECT_EQ(h.room->selectedItem(), 0);
}

// A room whose rules never set fix: a rule that fires still ends with stagefix(false).
TEST(UseRules, ARoomWhoseRulesNeverSetFixKeepsItFalse) {
  // A plain TEST, since the configuration must be changed before the harness builds the room.
  engine::RoomConfig c = configA();
  c.fixNeverSet = true;
  Harness h{c};
  h.started();
  h.room->pickUp(1, nullptr);
  h.tap("hit1");
  h.tap("inventory.obj1");
  h.tap("box.hitobj1");
  EXPECT_TRUE(h.flag("use1"));
  EXPECT_FALSE(h.room->matched());
  EXPECT_EQ(h.room->selectedItem(), 0);
}

TEST_F(UseFixture, FreefunRemovesTheCardOnce) {
  h.room->pickUp(9, nullptr);
  EXPECT_FALSE(h.room->freefun("openlock", "fr1", 9)) << "the gate is closed";
  // Set by hand in place of solving the dials, so the gate is tested apart from the puzzle.
  h.room->flags().set("openlock", true);
  EXPECT_TRUE(h.room->freefun("openlock", "fr1", 9));
  // The gate is still open here; fr1, set by the first removal, is what refuses the second.
  EXPECT_FALSE(h.room->freefun("openlock", "fr1", 9));
  EXPECT_TRUE(h.flag("fr1"));
  EXPECT_TRUE(barInvariants(*h.room));
}

}  // namespace
}  // namespace fixture
