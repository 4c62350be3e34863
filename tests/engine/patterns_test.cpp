// The clip patterns: dial lock, reveal clip, display copy, zoom hotspot, exit sequence, and
// showing a room clip at a frame.
#include "engine_harness.h"

namespace fixture {
namespace {

// Taps dials 1 to 3 in turn, each until it shows its frame; one already there gets no tap. The
// dials must be armed and the frames within their range, or the loop never ends.
void setDials(Harness& h, std::vector<int> frames) {
  for (int k = 1; k <= 3; ++k) {
    auto* dial = h.obj("lock.z" + std::to_string(k))->asClip();
    while (dial->currentFrame() != frames[k - 1]) h.tap(dial);
  }
}

TEST(DialLock, ArmsAfter300msOpensOnlyThroughTheGateAndATap) {
  Harness h;
  h.started();
  h.room->pickUp(9, nullptr);
  h.tap("hit2");
  auto* z1 = h.obj("lock.z1")->asClip();
  h.tap(z1);
  EXPECT_EQ(z1->currentFrame(), 1) << "not armed in its first 300 ms";
  h.wait(300);
  EXPECT_TRUE(z1->hand);
  // Five taps make one full turn, 1-2-3-4-5-1, so the dial ends where it began.
  for (int i = 0; i < 5; ++i) h.tap(z1);
  EXPECT_EQ(z1->currentFrame(), 1) << "from the last frame back to 1";
  setDials(h, {2, 3, 4});
  h.wait(1000);
  EXPECT_FALSE(h.flag("openlock")) << "the gate is closed";
  h.tap("clue.clues1");
  EXPECT_TRUE(h.flag("ph2"));
  EXPECT_EQ(h.obj("clue")->asClip()->currentFrame(), 2);
  h.wait(1000);
  EXPECT_FALSE(h.flag("openlock")) << "the gate opening is not a tap";
  // With every dial already right, setDials would tap nothing and the lock would never check them.
  // This tap moves dial 1 from 2 to 3, and setDials then brings it round by 4, 5 and 1 to 2, so
  // the last tap leaves the code right with the gate open.
  h.tap(z1);
  setDials(h, {2, 3, 4});
  h.wait(499);
  EXPECT_FALSE(h.flag("openlock"));
  // Falls inside the 500 ms success delay: it must neither turn the dial nor put off the opening
  // due 1 ms later.
  h.tap(z1);
  EXPECT_EQ(z1->currentFrame(), 2) << "solved dials no longer respond";
  EXPECT_TRUE(z1->hand);
  h.wait(1);
  EXPECT_TRUE(h.flag("openlock"));
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  EXPECT_TRUE(h.flag("fr1"));
  EXPECT_TRUE(h.room->consumed(9));
  // Entered again, the solved lock stays unarmed.
  h.tap("backbtn");
  h.tap("hit2");
  // Longer than the 300 ms arming time, so a missing hand means the dial stays unarmed, not that
  // it is still waiting.
  h.wait(400);
  z1 = h.obj("lock.z1")->asClip();
  EXPECT_FALSE(z1->hand);
  h.tap(z1);
  EXPECT_EQ(z1->currentFrame(), 1);
}

TEST(DialLock, ASuccessDelayCutByLeavingTheViewLeavesItUnsolved) {
  Harness h;
  h.started();
  h.tap("hit2");
  h.tap("clue.clues1");
  // Unarmed dials ignore taps, so setDials needs this wait to finish.
  h.wait(300);
  setDials(h, {2, 3, 4});
  h.tap("backbtn");
  h.wait(1000);
  EXPECT_FALSE(h.flag("openlock"));
  EXPECT_EQ(h.shell->count("interAdFun"), 0);
}

TEST(Show, TheClipAtAPathGoesToTheFrameStopsAndRunsItsScript) {
  Harness h;
  h.started();
  h.go("s4");
  auto* exit = h.obj("exitclip")->asClip();
  // Set playing first, so that the check below proves show stops the clip.
  exit->play();
  engine::show(*h.room, "exitclip", 2);
  EXPECT_EQ(exit->currentFrame(), 2);
  EXPECT_FALSE(exit->playing());
  EXPECT_TRUE(h.obj("exitclip.rohand")->hand) << "frame 2's script wired the hand";
  // A plain clip, and paths that name no clip: a text, nothing, nothing below a clip.
  h.go("s7");
  engine::show(*h.room, "rope_mc", 3);
  EXPECT_EQ(h.obj("rope_mc")->asClip()->currentFrame(), 3);
  for (const char* path : {"txt_mc", "", "nothing", "rope_mc.nothing"}) {
    engine::show(*h.room, path, 2);
  }
  EXPECT_EQ(h.label(), "s7");
  EXPECT_EQ(h.obj("rope_mc")->asClip()->currentFrame(), 3);
}

// A pattern clip back on frame 1 arms frame 1's new children as at its creation: the
// clue, shown again unturned, takes the tap again.
TEST(RevealClip, ShownAgainAtFrameOneItsHotspotTakesTheTapAgain) {
  Harness h;
  h.started();
  h.tap("hit2");
  h.tap("clue.clues1");
  ASSERT_EQ(h.obj("clue")->asClip()->currentFrame(), 2);
  // Cleared so that the flag checked at the end can only come from the second tap.
  h.room->flags().set("ph2", false);
  h.obj("clue")->asClip()->gotoAndStop(1);
  EXPECT_TRUE(h.obj("clue.clues1")->hand);
  h.tap("clue.clues1");
  EXPECT_TRUE(h.flag("ph2"));
  EXPECT_EQ(h.obj("clue")->asClip()->currentFrame(), 2);
}

TEST(DisplayCopy, HidesThePicturesOfTakenItems) {
  Harness h;
  h.started();
  EXPECT_TRUE(h.obj("copy.object1")->visible);
  h.room->pickUp(1, nullptr);
  h.room->pickUp(3, nullptr);
  // Leaving the view and coming back makes the copy read the items and flags again.
  h.tap("hit1");
  h.tap("backbtn");
  EXPECT_FALSE(h.obj("copy.object1")->visible);
  EXPECT_EQ(h.obj("copy")->asClip()->currentFrame(), 1);
  h.room->flags().set("use1", true);
  h.tap("hit1");
  h.tap("backbtn");
  EXPECT_EQ(h.obj("copy")->asClip()->currentFrame(), 2);
  EXPECT_FALSE(h.obj("copy.object3")->visible);
  EXPECT_FALSE(h.obj("copy")->hasAny(rt::Ev::Down));
}

struct ExitFixture : ::testing::Test {
  Harness h;
  void SetUp() override {
    h.started();
    h.room->pickUp(4, nullptr);
    h.tap("hit3");
    h.tap("inventory.obj4");
    h.tap("exitclip.hitobj3");
    // A fatal failure here keeps the test bodies from running on a clip that never reached frame
    // 2.
    ASSERT_EQ(h.obj("exitclip")->asClip()->currentFrame(), 2);
  }
};

TEST_F(ExitFixture, HandsOff300msAfterThePressAndShowsTheResult500msLater) {
  h.tap("exitclip.rohand");
  EXPECT_TRUE(h.flag("ph30"));
  EXPECT_FALSE(h.obj("backbtn")->visible);
  h.wait(299);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 0);
  h.wait(1);
  // Being last in the log, incFunc is called after scoreFunc2 in the same step.
  EXPECT_EQ(h.shell->calls.back(), "incFunc");
  EXPECT_EQ(h.shell->count("scoreFunc2"), 1);
  EXPECT_FALSE(h.shell->options()->visible);
  h.wait(499);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 0);
  h.wait(1);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 1);
  h.wait(5000);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 1);
}

TEST_F(ExitFixture, LeavingWithinTheDelayPostponesTheHandOffToTheNextEntry) {
  h.tap("exitclip.rohand");
  h.wait(100);
  // Leaves 100 ms into the 300 ms delay, so the hand-off is still pending and must not fire from
  // another view.
  h.go("bg1");
  h.wait(1000);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 0);
  h.tap("hit3");
  // Frame 3 comes up without a second press, and entering on it is enough to start the hand-off.
  EXPECT_EQ(h.obj("exitclip")->asClip()->currentFrame(), 3);
  h.wait(300);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 1);
  EXPECT_EQ(h.shell->count("incFunc"), 1);
}

}  // namespace
}  // namespace fixture
