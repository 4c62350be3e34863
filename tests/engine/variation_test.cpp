// The variation points the rooms need, each in its general form on the level-2 shaped
// fixture room: rule keys and prefixes, rule conditions and effects, panel hooks, puzzle
// variants, chain steps and owners, and what a room may write.
#include "engine/dial_lock.h"
#include "engine/state_restore.h"
#include "engine/swap_puzzle.h"
#include "engine/use_target.h"
#include "engine_harness.h"

namespace fixture {
namespace {

using R = engine::UseRule;

struct Rules : ::testing::Test {
  // A pointer because the room can only be made once build() has the test's rules; build() must
  // therefore come before use() or taps().
  std::unique_ptr<Harness> h;
  // A room with these rules and these items in its bar's first page, on view "s7".
  void build(std::vector<R> rules, std::vector<int> items) {
    engine::RoomConfig c = configA();
    // The given rules replace the whole list of configA, so a tap can match nothing but what the
    // test wrote down.
    c.rules = std::move(rules);
    h = std::make_unique<Harness>(c);
    h->started();
    // use() taps items in the bar, so a test passes at most five here; a sixth would land on the
    // next page, out of reach.
    for (int n : items) h->room->pickUp(n, nullptr);
    h->go("s7");
  }
  void use(int item, const std::string& target) {
    h->tap("inventory.obj" + std::to_string(item));
    // A failed ASSERT returns from this helper only, and the test itself goes on; the target is
    // then left untapped.
    ASSERT_EQ(h->room->selectedItem(), item);
    h->tap(target);
  }
  int taps() const { return h->room->flags().getInt("taps"); }
};

TEST_F(Rules, KeysMixInOneRoomAndTargetsKeepTheirPrefix) {
  build({R::at(13, 3).onPrefix("fire").serves("ph6"), R::at(13, 3).onPrefix("hook").serves("ph7"),
         R::inView(14, "s7").counts("taps"), R::at(15, 9).counts("taps")},
        {13, 14, 15, 9});
  // Both rules for item 13 name target 3, so number and item alone cannot tell them apart; the
  // prefix taken from the tapped clip's name decides.
  use(13, "hook3");
  EXPECT_TRUE(h->flag("ph7"));
  EXPECT_FALSE(h->flag("ph6")) << "fire3 and hook3 are both target 3, of two kinds";
  EXPECT_EQ(h->room->lastTarget(), 3);
  EXPECT_EQ(h->room->lastPrefix(), "hook");
  use(13, "fire3");
  EXPECT_TRUE(h->flag("ph6"));
  // Keyed on the view: any target of "s7", none elsewhere.
  use(14, "hitobj8");
  use(14, "fire3");
  EXPECT_EQ(taps(), 2);
  h->go("s2");
  // The same item on another view matches nothing, so the count stays at 2.
  use(14, "box.hitobj1");
  EXPECT_EQ(taps(), 2);
  // A panel's rule applies in any view.
  for (const char* view : {"s2", "bg1"}) {
    h->go(view);
    h->tap("inventory.obj9");
    // The panel needs its 500 ms to arrive before the target inside it can be tapped. Each of the
    // two views adds one use, which takes the count from 2 to 4.
    h->wait(500);
    use(15, "panel2_mc.hitobj9");
    h->tap("panel2_mc.close2");
  }
  EXPECT_EQ(taps(), 4);
}

TEST_F(Rules, ConditionsTestFlagsCountersFramesThePanelAndAPredicate) {
  bool allow = false;
  // Two rules share item 16 and target 3, and the first whose conditions hold wins. Uses one and
  // two find taps at 0 and 1, fall through to the counting rule and raise it to 2; the third
  // passes "taps >= 2" and sets ph6. In the other order the counting rule would match every time.
  build({R::at(16, 3).onPrefix("fire").needs({"taps >= 2", "!ph7"}).serves("ph6"),
         R::at(16, 3).onPrefix("fire").counts("taps"),
         R::at(17, 3).onPrefix("hook").needs({"rope_mc.frame == 2"}).serves("ph7"),
         R::at(18, 8).needs({"!panelvar1"}).serves("ph8"),
         R::at(19, 8).onlyIf([&allow](const engine::Room&) { return allow; }).serves("use8")},
        {16, 17, 18, 19, 9});
  use(16, "fire3");
  use(16, "fire3");
  EXPECT_FALSE(h->flag("ph6"));
  EXPECT_EQ(taps(), 2);
  use(16, "fire3");
  EXPECT_TRUE(h->flag("ph6")) << "the counter reached 2";
  use(17, "hook3");
  EXPECT_FALSE(h->flag("ph7"));
  h->obj("rope_mc")->asClip()->gotoAndStop(2);
  use(17, "hook3");
  EXPECT_TRUE(h->flag("ph7")) << "the rope shows frame 2";
  h->tap("inventory.obj9");
  h->wait(500);
  h->room->select(18);  // a target inside a panel stays reachable; this one is under it
  // Called directly because the open panel covers hitobj8, so a tap could not show whether the
  // condition or the cover stopped it.
  h->room->useOn(8, h->obj("hitobj8"));
  EXPECT_FALSE(h->flag("ph8")) << "a panel is open";
  h->tap("panel2_mc.close2");
  use(18, "hitobj8");
  EXPECT_TRUE(h->flag("ph8"));
  use(19, "hitobj8");
  EXPECT_FALSE(h->flag("use8"));
  // The predicate holds a reference to allow and is asked again at each use, so changing the
  // variable is enough.
  allow = true;
  use(19, "hitobj8");
  EXPECT_TRUE(h->flag("use8"));
}

TEST_F(Rules, EffectsCountDownShowTheNextFrameRestoreTheItemAndChooseTheBlocker) {
  build({R::at(12, 3).onPrefix("fire").counts("taps", -1).showsNext("rope_mc").restoresItem(),
         R::at(13, 3).onPrefix("hook").blocks("stopp_mc").shows("rope_mc", 1),
         R::at(14, 3).onPrefix("hook").shows("rope_mc", 3)},
        {12, 13, 14});
  auto* rope = h->obj("rope_mc")->asClip();
  auto* item = h->room->barItem(12);
  // Faded and hidden, the item cannot be tapped, so select() and useOn() stand in for use(). The
  // prefix has to be passed by hand here. Once the rule has restored the item, the next use goes
  // through real taps.
  item->alpha = 0.5;
  item->visible = false;
  h->room->select(12);
  h->room->useOn(3, h->obj("fire3"), "fire");
  // The counter starts at 0 and may go below it; nothing clamps a negative step.
  EXPECT_EQ(taps(), -1);
  EXPECT_EQ(rope->currentFrame(), 2);
  EXPECT_TRUE(item->visible);
  EXPECT_EQ(item->alpha, 1);
  use(12, "fire3");
  EXPECT_EQ(rope->currentFrame(), 3);
  use(13, "hook3");
  EXPECT_TRUE(h->obj("stopp_mc")->visible) << "the rule's own blocker";
  EXPECT_FALSE(h->obj("stop_mc")->visible);
  // Lowered by hand, so that the check after the next use shows what item 14's rule does and
  // nothing left over from item 13's.
  h->obj("stopp_mc")->visible = false;
  use(14, "hook3");
  EXPECT_FALSE(h->obj("stopp_mc")->visible || h->obj("stop_mc")->visible) << "no blocker";
}

TEST(Panels, AHookRunsAtEveryOpeningAsWellAsAtTheClose) {
  engine::RoomConfig c = configA();
  // Declared before the harness, so the counters outlive the room whose hooks refer to them.
  int opened = 0, closed = 0;
  c.panels[0].opened = [&opened](engine::Room& r) {
    ++opened;
    r.flags().set("ph6", false);  // a fresh lock each opening
  };
  c.panels[0].refresh = [&closed](engine::Room&) { ++closed; };
  Harness h{c};
  h.started();
  h.room->pickUp(6, nullptr);
  for (int i = 1; i <= 2; ++i) {
    // Set before each opening, so that finding it false afterwards proves the hook ran this time
    // and not just the first.
    h.room->flags().set("ph6", true);
    h.tap("inventory.obj6");
    EXPECT_EQ(opened, i);
    EXPECT_FALSE(h.flag("ph6"));
    h.wait(500);
    h.tap("panel1_mc.close1");
    EXPECT_EQ(closed, i);
  }
}

// --- Puzzles ---

engine::PuzzleOptions lockOptions() {
  engine::PuzzleOptions o;
  o.pieces = 3;
  o.solvedFlag = "openlock";
  return o;
}

// Tests 200 ms after each tap and keeps its dials after success.
class DelayedTestLock : public engine::DialLock {
 public:
  // The solution is indexed by dial number, so entry 0 is a filler: dial 1 must show frame 2, dial
  // 2 frame 3 and dial 3 frame 4. From frame 1 that takes one, two and three taps.
  DelayedTestLock() : DialLock(options(), {0, 2, 3, 4}, 5) {}
  static engine::PuzzleOptions options() {
    engine::PuzzleOptions o = lockOptions();
    o.keepHandlers = true;
    return o;
  }

 protected:
  // Every tap schedules a test of its own, which reads the dials as they stand 200 ms later and
  // not as they stood at the tap.
  void afterPiece(int) override {
    delay(200, [this] { test(); });
  }
  void effect(engine::Room&) override {}
};

class FlagAtTestLock : public engine::DialLock {
 public:
  FlagAtTestLock() : DialLock(options(), {0, 2, 3, 4}, 5) {}
  static engine::PuzzleOptions options() {
    engine::PuzzleOptions o = lockOptions();
    o.flagAtTest = true;
    return o;
  }

 protected:
  void effect(engine::Room&) override {}
};

// Wraps from frame 5 to 2; dial 1 steps dial 2 with it.
class LinkedLock : public engine::DialLock {
 public:
  // After the solution come the last frame, the frame to wrap to, and the dials each dial moves.
  // Entry 1 is {1, 2}, so a tap on dial 1 steps both; dial 3 has no entry and steps alone.
  LinkedLock() : DialLock(lockOptions(), engine::Dials{{0, 3, 3, 2}, 5, 2, {{}, {1, 2}}}) {}

 protected:
  void effect(engine::Room&) override {}
};

class TileSwap : public engine::SwapPuzzle {
 public:
  TileSwap() : SwapPuzzle(lockOptions(), {0, 3, 2, 1}, rt::Glow{}) {}

 protected:
  void created() override {
    // The base sets up its pieces first. Each tile k then gets frame k, an order that is not the
    // solution: 1, 2, 3 becomes 3, 2, 1 with a single swap of the outer two.
    SwapPuzzle::created();
    for (int k = 1; k <= 3; ++k) piece(k)->asClip()->gotoAndStop(k);
  }
  void effect(engine::Room&) override {}
};

template <class Lock>
std::unique_ptr<Harness> lockRoom() {
  // The lock class is handed to the harness's constructor, so one fixture room can be played with
  // any of the locks above.
  auto h = std::make_unique<Harness>("fixture2",
                                     [](rt::ClassRegistry& reg) { reg.define<Lock>("FxLock"); });
  h->started();
  h->tap("hit2");
  h->wait(300);
  return h;
}

void turn(Harness& h, int dial, int taps) {
  for (int i = 0; i < taps; ++i) h.tap("lock.z" + std::to_string(dial));
}
int frameOf(Harness& h, int dial) {
  return h.obj("lock.z" + std::to_string(dial))->asClip()->currentFrame();
}

TEST(Puzzles, ASolutionTestedLaterKeepsItsPiecesArmed) {
  auto h = lockRoom<DelayedTestLock>();
  turn(*h, 1, 1);
  turn(*h, 2, 2);
  turn(*h, 3, 3);
  // The taps take no time of their own, so all the tests fall due 200 ms after them. At 199 ms
  // none has run; one more millisecond runs them, and the flag follows within the next 500.
  h->wait(199);
  EXPECT_FALSE(h->flag("openlock"));
  h->wait(1 + 500);
  EXPECT_TRUE(h->flag("openlock"));
  turn(*h, 1, 1);
  EXPECT_EQ(frameOf(*h, 1), 3) << "never disarmed";
}

TEST(Puzzles, TheSolvedFlagAtTheSolvingTap) {
  auto h = lockRoom<FlagAtTestLock>();
  turn(*h, 1, 1);
  turn(*h, 2, 2);
  turn(*h, 3, 3);
  EXPECT_TRUE(h->flag("openlock"));
  // Only the flag is brought forward to the tap; the rest of the success still waits its 500 ms.
  EXPECT_EQ(h->shell->count("interAdFun"), 0);
  h->wait(500);
  EXPECT_EQ(h->shell->count("interAdFun"), 1);
}

TEST(Puzzles, DialsWrapToTheirFrameAndStepTogether) {
  auto h = lockRoom<LinkedLock>();
  // Four taps take dial 3 from frame 1 to 5. Two taps on dial 1 then bring dials 1 and 2 to their
  // solution, 3 and 3, so dial 3 alone keeps the lock shut. Its next tap wraps 5 to 2, which
  // solves it; a wrap to 1 would not.
  turn(*h, 3, 4);
  EXPECT_EQ(frameOf(*h, 3), 5);
  turn(*h, 1, 1);
  EXPECT_EQ(frameOf(*h, 1), 2);
  EXPECT_EQ(frameOf(*h, 2), 2) << "dial 1 steps dial 2 with it";
  turn(*h, 1, 1);
  h->wait(500);
  EXPECT_FALSE(h->flag("openlock"));
  turn(*h, 3, 1);
  EXPECT_EQ(frameOf(*h, 3), 2) << "from its last frame to frame 2";
  h->wait(500);
  EXPECT_TRUE(h->flag("openlock"));
}

TEST(Puzzles, TwoTapsSwapTwoPieces) {
  auto h = lockRoom<TileSwap>();
  turn(*h, 1, 1);
  EXPECT_TRUE(h->obj("lock.z1")->glow) << "the first tap picks";
  turn(*h, 1, 1);
  EXPECT_FALSE(h->obj("lock.z1")->glow) << "a tap on the picked piece drops it";
  EXPECT_EQ(frameOf(*h, 1), 1);
  turn(*h, 1, 1);
  turn(*h, 3, 1);
  EXPECT_EQ(frameOf(*h, 1), 3);
  EXPECT_EQ(frameOf(*h, 3), 1);
  EXPECT_FALSE(h->obj("lock.z1")->glow);
  h->wait(500);
  EXPECT_TRUE(h->flag("openlock"));
}

// --- Chains ---

// The box's chain with a delay of its own on each step, owned by the room.
class PerStepBox : public engine::UseTarget {
 protected:
  // Steps owned by the room keep running when the view with the box is left; a chain owned by its
  // own clip stops there.
  engine::Owner owner() const override { return engine::Owner::Room; }
};

TEST(Chains, EachStepHasItsDelayAndEachChainItsOwner) {
  Harness h{"fixture2", [](rt::ClassRegistry& reg) {
              auto box = reg.define<PerStepBox>("FxBox");
              // Each step reads as from frame, to frame, delay in ms: 2 to 3 after 100, then 3 to
              // 4 after 400.
              engine::bindChain(box, {{2, 3, 100}, {3, 4, 400}}, 4);
            }};
  h.started();
  for (int n : {1, 11}) h.room->pickUp(n, nullptr);
  h.tap("hit1");
  h.tap("inventory.obj1");
  h.tap("box.hitobj1");
  auto* box = h.obj("box")->asClip();
  h.wait(99);
  EXPECT_EQ(box->currentFrame(), 2);
  h.wait(1);
  EXPECT_EQ(box->currentFrame(), 3);
  h.go("s3");  // the room's chain runs its room-side effects on
  h.wait(400);
  EXPECT_FALSE(h.obj("stop_mc")->visible);
  h.go("s2");
  h.tap("inventory.obj11");
  h.tap("crate.hitobj6");  // the crate's chain is its own
  h.go("s3");
  h.wait(400);
  // The crate's chain stopped when its view was left, so its last step never lowered the blocker.
  // Item 11 is gone all the same, because that does not wait for the chain.
  EXPECT_TRUE(h.obj("stop_mc")->visible);
  EXPECT_FALSE(h.room->barItem(11)->visible);
}

// --- What a room may write ---

TEST(Shape, FlagsAreDeclaredOnceAndTheEnginesStateIsReadOnlyByName) {
  Harness h;
  auto& room = h.as<FixtureRoom>();
  // The member, readField and flags() share one value: a write through the member is read back by
  // name, and a write by name shows in the member.
  room.ph1 = true;
  EXPECT_EQ(std::get<bool>(*room.readField("ph1")), true);
  EXPECT_TRUE(room.flags().set("ph2", true));
  EXPECT_TRUE(room.ph2);
  room.groupFired += 2;
  EXPECT_EQ(room.flags().getInt("groupFired"), 2);
  // The count is 2, so the first term fails and restore gives 0, meaning no frame; with ">= 2" the
  // term holds and its frame 2 is returned.
  EXPECT_EQ(engine::restore(room, "copy", {{"groupFired >= 3", 2}}), 0);
  EXPECT_EQ(engine::restore(room, "copy", {{"groupFired >= 2", 2}}), 2) << "restores by any term";
  // A refused write returns false and changes nothing, as the two last checks confirm: the panel
  // state can be read by name but not set.
  EXPECT_FALSE(room.flags().set("panelvar1", true)) << "engine state is not a room flag";
  EXPECT_FALSE(room.flags().set("gameStart", true));
  EXPECT_FALSE(room.panelOpen());
  EXPECT_EQ(std::get<bool>(*room.readField("panelvar1")), false);
}

}  // namespace
}  // namespace fixture
