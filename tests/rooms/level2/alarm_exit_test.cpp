// The alarm countdown, the time-up, the exit's timing and hand-off, and who owns the timed
// steps: the tape's last step outlives its view, the exit's hand-off runs once however the
// player leaves, a lost level stays lost, and nothing of the room runs once it has ended.
#include "harness.h"

namespace level2test {
namespace {

std::string text(Level2& h, const std::string& path) {
  rt::DisplayObject* o = h.obj(path);
  return o && o->asText() ? o->asText()->text() : "";
}

// The alarm raised and the countdown started in "s49".
void alarm(Level2& h) {
  h.set({"red", "ph28"});
  h.go("s49");
  ASSERT_TRUE(h.flag("timevar"));
}

TEST(Alarm, CountsDownOncePerSecondAndIsNotResetByReEntry) {
  Level2 h;
  alarm(h);
  EXPECT_FALSE(h.shown("txt_mc"));
  h.wait(1000);
  EXPECT_TRUE(h.shown("txt_mc"));
  EXPECT_EQ(text(h, "txt_mc"), "59");
  EXPECT_EQ(h.obj("txt_mc")->x, 270);
  h.go("s50");
  h.go("s49");
  h.wait(1000);
  EXPECT_EQ(h.count("alarmCount"), 58);
  h.wait(57000);
  EXPECT_EQ(text(h, "txt_mc"), "1");
  EXPECT_FALSE(h.shown("stopp_mc"));
  h.wait(1000);
  EXPECT_EQ(text(h, "txt_mc"), "0");
  EXPECT_TRUE(h.shown("stopp_mc"));
  h.wait(500);
  EXPECT_EQ(h.obj("endpanel")->x, 558);
  EXPECT_EQ(h.obj("endpanel")->y, 309);
  h.wait(5000);
  EXPECT_EQ(h.count("alarmCount"), 0);  // stopped at zero
  h.tap("endpanel.ok_btn");
  EXPECT_EQ(h.shell->count("stopClock2"), 1);
  EXPECT_EQ(h.shell->count("goto:levelpage"), 1);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 0);
}

// A time-up in the 100 ms between entering the first hub and the room's start stays up.
TEST(Alarm, ATimeUpJustBeforeARoomStartStaysUp) {
  Level2 h;
  alarm(h);
  h.room->flags().setInt("alarmCount", 1);
  h.wait(950);
  h.go("bg1");
  h.wait(50);
  ASSERT_TRUE(h.flag("timeUp"));
  h.wait(100);
  EXPECT_TRUE(h.shown("stopp_mc"));
  EXPECT_FALSE(h.reaches("hit1"));
}

TEST(Alarm, StoppingACountdownThatNeverRanIsHarmlessAndAnEndedRoomRunsNothing) {
  Level2 h;
  h.room->fal();
  EXPECT_EQ(h.count("t"), 0);
  alarm(h);
  h.wait(2000);
  h.roomClip->end();  // what the shell does when the game screen is left
  h.wait(70000);
  EXPECT_EQ(h.count("alarmCount"), 58);
  EXPECT_FALSE(h.flag("timeUp"));
}

// From item 27 to the level-complete screen: 300 ms to the score, 500 ms more to the screen.
void toExit(Level2& h) {
  alarm(h);
  h.give(27);
  h.go("s51");
  h.use(27, "exitboats.hitobj38");
  ASSERT_EQ(h.frame("exitboats"), 2);
  h.tap("exitboats.rohand");
}

// The countdown's label shows exactly while its number does: not in the second before the
// first number, in every view while it counts, through the time-up, and not once the exit
// has hidden the number.
TEST(Alarm, TheCountdownsLabelShowsExactlyWhileItsNumberDoes) {
  auto both = [](Level2& h, bool on, const char* when) {
    EXPECT_EQ(h.shown("txt_mc"), on) << when;
    EXPECT_EQ(h.shown("countdown_label"), on) << when;
  };
  Level2 h;
  both(h, false, "before the alarm");
  alarm(h);
  h.wait(999);
  both(h, false, "before the first number");
  h.wait(1);
  both(h, true, "with the first number");
  for (const char* v : {"s50", "bg1", "s51", "s49"}) {
    h.go(v);
    both(h, true, v);
  }
  h.room->flags().setInt("alarmCount", 1);
  h.wait(1000);
  ASSERT_TRUE(h.flag("timeUp"));
  both(h, true, "after the time-up");

  Level2 e;
  alarm(e);
  e.wait(1000);
  e.give(27);
  e.go("s51");
  both(e, true, "counting at the jetty");
  e.use(27, "exitboats.hitobj38");
  e.tap("exitboats.rohand");
  both(e, false, "as the boats leave");
  e.tap("hitk");
  both(e, false, "in the next view during the exit");
}

TEST(Exit, HandsTheLevelOverAfter300MsAndShowsTheResultAfter800Ms) {
  Level2 h;
  toExit(h);
  EXPECT_FALSE(h.shown("txt_mc"));
  EXPECT_FALSE(h.shown("backbtn"));
  EXPECT_EQ(h.frame("exitboats"), 3);
  h.wait(299);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 0);
  h.wait(1);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 1);
  EXPECT_EQ(h.shell->count("incFunc"), 1);
  EXPECT_FALSE(h.shell->options()->visible);
  h.wait(499);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 0);
  h.wait(1);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 1);
  // The countdown stopped with the boats: no time-up follows.
  h.wait(70000);
  EXPECT_FALSE(h.flag("timeUp"));
}

// Leaving the jetty by its steps within the 300 ms neither drops the hand-off nor strands
// the player, and coming back does not run it a second time.
TEST(Exit, LeavingByTheStepsInThe300MsStillEndsTheLevelOnce) {
  Level2 h;
  toExit(h);
  h.tap("hitk");
  EXPECT_EQ(h.view(), "s14");
  h.wait(300);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 1);
  h.go("s51");
  h.wait(1000);
  EXPECT_EQ(h.shell->count("scoreFunc2"), 1);
  EXPECT_EQ(h.shell->count("incFunc"), 1);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 1);
}

// The tape's second use: 1200 ms of steps, then 300 ms later the alarm, even when the
// player has left the tape machine in between.
TEST(Machines, TheAlarmGoesOffEvenWhenTheTapeMachineWasLeft) {
  Level2 h;
  h.give(23);
  h.set({"use42", "ph27", "rtt", "openswitch", "opentik"});
  h.go("s46");
  h.use(23, "fishtape.func2.hitobj37");
  h.wait(1200);
  EXPECT_TRUE(h.flag("red"));
  EXPECT_FALSE(h.shown("stop_mc"));
  h.tap("backbtn");
  EXPECT_EQ(h.view(), "s45");
  h.wait(300);
  EXPECT_TRUE(h.flag("ph28"));
  EXPECT_EQ(h.view(), "s49");
  EXPECT_TRUE(h.flag("timevar"));
}

// The tape slot is armed on every entry of the tape machine; it takes the tape once: a
// second try later, or an item it takes not at all, leaves the machine as it was and
// only ends the selection.
TEST(Machines, TheTapeSlotServedOnceTakesNoSecondUse) {
  Level2 h;
  h.give(23);
  h.give(10);
  h.go("s46");
  h.use(10, "hitobj42");
  EXPECT_EQ(h.frame("fishtape"), 1);
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_TRUE(h.room->inBar(10));
  h.use(23, "hitobj42");
  h.wait(600);
  h.set({"openswitch", "opentik"});
  h.go("s45");
  h.go("s46");
  ASSERT_EQ(h.frame("fishtape"), 5);
  EXPECT_TRUE(h.obj("hitobj42")->hand);
  for (int item : {23, 10}) {
    h.select(item);
    ASSERT_EQ(h.room->selectedItem(), item);
    h.tap("hitobj42");
    EXPECT_EQ(h.room->selectedItem(), 0) << item;
    EXPECT_FALSE(h.obj("inventory.obj" + std::to_string(item))->glow.has_value()) << item;
    EXPECT_EQ(h.frame("fishtape"), 5);
    EXPECT_TRUE(h.shown("fishtape.machnxt1"));
    EXPECT_TRUE(h.shown("inventory.obj" + std::to_string(item)));
    EXPECT_FALSE(h.shown("stop_mc"));
    EXPECT_FALSE(h.flag("use37"));
  }
}

// The hub's far view of the open cover, with the tape machine's handle pulled: once the
// alarm pictures are on, both lamps of the cover and both of the machine light and the
// cover's bell rings; before that all are quiet.
TEST(Machines, TheHubsFarViewsShowTheAlarmOnceItIsOn) {
  for (bool red : {false, true}) {
    SCOPED_TRACE(red ? "alarm on" : "quiet");
    Level2 h;
    h.set({"openclues", "use42", "openswitch", "opentik"});
    if (red) h.set({"red"});
    h.go("s1");
    ASSERT_EQ(h.frame("rocircle"), 2);
    ASSERT_EQ(h.frame("rocircle.meters"), 5);
    for (const char* lamp : {"rocircle.danger1", "rocircle.board1", "rocircle.meters.danger1",
                             "rocircle.meters.board1"}) {
      EXPECT_EQ(h.frame(lamp), red ? 2 : 1) << lamp;
    }
    rt::Clip* bell = h.clip("rocircle.alarem");
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->currentFrame(), red ? 2 : 1);
    EXPECT_EQ(bell->playing(), red);
  }
}

TEST(Machines, TheHandleWaitsForTheSwitchLockAndSendsTheRoomBack) {
  Level2 h;
  h.go("s47");
  h.tap("tik");
  h.wait(500);
  EXPECT_EQ(h.frame("tik"), 1);
  h.set({"openswitch"});
  h.tap("tik");
  h.wait(500);
  EXPECT_TRUE(h.flag("opentik"));
  EXPECT_EQ(h.view(), "s46");
  h.go("s47");
  EXPECT_EQ(h.view(), "s46");
}

TEST(Machines, TheRadarGivesTheOarOnlyDuringTheAlarm) {
  Level2 h;
  h.go("s50");
  h.tap("rader.rader1");
  h.wait(300);
  EXPECT_EQ(h.frame("rader"), 1);
  h.set({"ph28"});
  h.go("s50");
  EXPECT_EQ(h.frame("rader.lights"), 2);
  h.tap("rader.rader1");
  h.wait(300);
  EXPECT_TRUE(h.flag("green"));
  h.tap("rader.object27");
  EXPECT_TRUE(h.room->inBar(27));
}

// Who owns a step: a panel's content completes its delays while parked; a view's clip and
// a puzzle do not outlive their view.
TEST(Delays, PanelContentsCompleteWhileParkedViewClipsDieWithTheirView) {
  Level2 h;
  h.give(9);
  h.give(14);
  h.tap("inventory.obj9");
  h.wait(600);
  h.set({"use10", "use11", "use12"});
  h.use(14, "panel2_mc.lockbox.scrow4.hitobj13");
  h.tap("panel2_mc.close2");
  h.wait(300);
  EXPECT_TRUE(h.flag("ph8"));
  EXPECT_EQ(h.frame("panel2_mc.lockbox"), 2);

  Level2 k;
  k.give(5);
  for (int t = 14; t <= 23; ++t) k.room->flags().set("use" + std::to_string(t), true);
  k.set({"use5", "use24", "use25", "use26", "use27"});
  k.go("s25");
  k.use(5, "scrowdoor.k5.hitobj28");
  k.tap("backbtn");  // left within the 300 ms: no move, the group fires on the next entry
  k.wait(300);
  EXPECT_EQ(k.view(), "s1");
  EXPECT_FALSE(k.flag("ph15"));
  k.tap("hitj1");
  EXPECT_EQ(k.view(), "s25");
  k.wait(300);
  EXPECT_EQ(k.view(), "s26");
  EXPECT_TRUE(k.flag("ph15"));
}

}  // namespace
}  // namespace level2test
