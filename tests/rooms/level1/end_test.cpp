// The end of level 1 at the rowing boat and the gate: its timing from either last step,
// once only, and the rowing boat's restore and controls.
#include "harness.h"

namespace level1test {
namespace {

// The rowing boat fitted and the door open, both oars picked up, item 9 used on the bolt.
void readyForTheOars(Harness& h) {
  h.set({"t4", "t5", "h12", "h13", "h14", "t7", "h11"});
  h.give(9);
  h.go("zoom1");
  h.tap("door.object10");
  h.tap("door.object11");
  h.go("zoom6");
  ASSERT_EQ(h.frame("boat"), 10);
}

void gate(Harness& h) {
  h.use(9, "gate.lock15");
}
void oars(Harness& h) {
  h.use(10, "boat.oars16");
  h.use(10, "boat.oars17");
}

TEST(End, StartsFromWhicheverLastStepComesSecondAndRunsOnce) {
  struct Row {
    const char* name;
    std::function<void(Harness&)> play;
    double resultAfter;  // ms from the last action to the result screen
  };
  const Row rows[] = {
      {"gate, then the oars", [](Harness& h) { gate(h), h.wait(600), oars(h); }, 600},
      {"the oars, then the gate", [](Harness& h) { oars(h), gate(h); }, 1200},
      {"the second oar while the gate opens",
       [](Harness& h) { h.use(10, "boat.oars16"), gate(h), h.wait(300), h.use(10, "boat.oars17"); },
       600},
  };
  for (const Row& r : rows) {
    Harness h;
    readyForTheOars(h);
    r.play(h);
    // The end covers the options button at its first step, before its delay.
    h.wait(r.resultAfter - 600);
    EXPECT_TRUE(h.flag("endStarted")) << r.name;
    EXPECT_FALSE(h.shell->options()->visible) << r.name;
    EXPECT_TRUE(h.shown("stop_action_mc")) << r.name;
    EXPECT_FALSE(h.shown("back_btn")) << r.name;
    EXPECT_EQ(h.shell->count("scoreFunc1"), 0) << r.name;
    h.wait(100);
    EXPECT_EQ(h.shell->count("scoreFunc1"), 1) << r.name;
    h.wait(499);
    EXPECT_EQ(h.shell->count("goto:escapepage"), 0) << r.name;
    h.wait(1);
    EXPECT_EQ(h.shell->count("goto:escapepage"), 1) << r.name;
    h.wait(3000);
    EXPECT_EQ(h.shell->count("scoreFunc1"), 1) << r.name;
    EXPECT_EQ(h.shell->count("incFunc"), 1) << r.name;
    EXPECT_EQ(h.shell->count("goto:escapepage"), 1) << r.name;
  }
}

TEST(End, BothClipsRestoringTheirLastFramesEndOnce) {
  Harness h;
  h.set({"t4", "t5", "h12", "h13", "h14", "t7", "h16", "h17", "h15"});
  h.go("zoom6");
  EXPECT_EQ(h.frame("boat"), 13);
  EXPECT_EQ(h.frame("gate"), 4);
  h.wait(2000);
  EXPECT_EQ(h.shell->count("scoreFunc1"), 1);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 1);
}

TEST(RowingBoat, RestoresItsFurthestStateAndStepsOnlyOnTheFirstArrival) {
  Harness h;
  h.go("zoom6");
  EXPECT_EQ(h.frame("boat"), 1);  // before the up button nothing on it responds
  h.set({"t4"});
  h.go("czoom1");
  h.go("zoom6");
  EXPECT_EQ(h.frame("boat"), 2);
  h.wait(300);
  EXPECT_EQ(h.frame("boat"), 3);
  EXPECT_TRUE(h.flag("t5"));
  h.go("czoom1");
  h.go("zoom6");
  EXPECT_EQ(h.frame("boat"), 3);
  h.set({"h12", "h13"});
  h.go("czoom1");
  h.go("zoom6");
  EXPECT_EQ(h.frame("boat"), 8);
  // Before the door lock the fitted boat leads to the clue under it.
  h.set({"h14"});
  h.go("czoom1");
  h.go("zoom6");
  EXPECT_EQ(h.frame("boat"), 10);
  h.tap("boat.fish1");
  EXPECT_EQ(h.view(), "czoom3");
  EXPECT_TRUE(h.flag("t8"));
}

TEST(RowingBoat, DownThenUpRecoversAfterItemSevenWasFitted) {
  Harness h;
  h.set({"h11"});
  h.give(7);
  h.go("czoom2");
  h.tap("up_btn");
  h.wait(200);
  ASSERT_EQ(h.view(), "zoom6");
  h.wait(300);
  h.use(7, "boat.maak21");
  h.wait(600);
  ASSERT_EQ(h.frame("boat"), 6);
  // The far view's way to the buttons is gone; the way through the close-up stays.
  h.tap("ctrlunitfar.hit2");
  EXPECT_EQ(h.view(), "zoom6");
  h.tap("ctrlunitfar.hit1");
  h.tap("ctrlunit.hit2");
  h.tap("down_btn");
  h.wait(200);
  EXPECT_EQ(h.frame("boat"), 1);
  h.tap("ctrlunitfar.hit1");
  ASSERT_EQ(h.view(), "czoom1");
  h.tap("ctrlunit.hit2");
  h.tap("up_btn");
  h.wait(200);
  EXPECT_EQ(h.frame("boat"), 2);
  h.wait(300);
  EXPECT_EQ(h.frame("boat"), 6);
}

}  // namespace
}  // namespace level1test
