// The level 1 use rules: what each refuses, the kind of target a rule serves, the waiting
// frame of the rowing boat, and the multi-use items on the clock.
#include "harness.h"

namespace level1test {
namespace {

// Whether a tap of item n on `target` changed nothing but the selection.
void expectRefused(Harness& h, int n, const std::string& target, const char* flag) {
  h.tap("inv_box.obj" + std::to_string(n));
  h.hitDirect(target);
  EXPECT_FALSE(h.flag(flag)) << target;
  EXPECT_FALSE(h.room->matched()) << target;
  EXPECT_EQ(h.room->selectedItem(), 0) << target;
  EXPECT_TRUE(h.shown("inv_box.obj" + std::to_string(n))) << target;
}

TEST(UseRules, RefuseWhatNoRuleServes) {
  {  // a close-up panel open
    Harness h;
    h.give(1);
    h.give(3);
    h.go("bg2");
    h.tap("inv_box.obj3");
    ASSERT_TRUE(h.flag("pc"));
    expectRefused(h, 1, "boat1.fire1", "h1");
  }
  {  // item 2 on a boat that has not taken item 1
    Harness h;
    h.give(2);
    h.go("bg3");
    expectRefused(h, 2, "boat3.fire3", "g3");
    EXPECT_EQ(h.frame("boat3"), 1);
  }
  {  // item 1 on the hook of a lit boat: a fire rule serves lamps only
    Harness h;
    h.give(1);
    h.set({"h3"});
    h.go("bg3");
    ASSERT_EQ(h.frame("boat3"), 3);
    expectRefused(h, 1, "boat3.hook3", "g1");
    EXPECT_EQ(h.count("objcout"), 0);
  }
  {  // a served wood, its bark left pressable
    Harness h;
    h.give(4);
    h.set({"g1"});
    h.go("bzoom1");
    ASSERT_EQ(h.frame("wood1"), 4);
    h.stayingChild("wood1", "fhit1");
    expectRefused(h, 4, "wood1.fhit1", "g2");
    EXPECT_EQ(h.count("ccout"), 0);
  }
  {  // a boat part before its frame, and an oar before the door lock
    Harness h;
    h.set({"t4", "t5"});
    h.give(6);
    h.go("zoom6");
    ASSERT_EQ(h.frame("boat"), 3);
    expectRefused(h, 6, "boat.maak21", "h13");
    EXPECT_EQ(h.frame("boat"), 3);
  }
  {
    Harness h;
    h.set({"t4", "t5", "h12", "h13", "h14"});
    h.room->gcout = 1;
    h.give(10);
    h.go("zoom6");
    ASSERT_EQ(h.frame("boat"), 10);
    EXPECT_FALSE(h.shown("boat.oars16"));
    expectRefused(h, 10, "boat.oars16", "h16");
  }
}

TEST(UseRules, ARuleServesItsKindOnItsFrameInItsViews) {
  // Targets left pressable where no rule of theirs applies: a lamp on a lit boat, and the
  // gate's padlock in the boat yard.
  Harness h;
  h.give(1);
  h.give(2);
  h.give(9);
  h.set({"h3"});
  h.go("bg3");
  ASSERT_EQ(h.frame("boat3"), 3);
  auto keep = h.stayingChild("boat3", "fire3")->shared_from_this();
  expectRefused(h, 2, "boat3.fire3", "g3");  // the hook rule, on a lamp
  expectRefused(h, 1, "boat3.fire3", "h4");  // a lit boat takes no second light
  EXPECT_EQ(h.count("objcout"), 0);
  h.stayingChild("boat3", "lock15");
  expectRefused(h, 9, "boat3.lock15", "h15");  // the padlock's rule, outside its view
  EXPECT_EQ(h.frame("boat3"), 3);
}

TEST(UseRules, TheHookOnAFireOnlyBoatResting) {
  // A lamp left pressable on a lit boat: item 2 there counts nothing and stays in the bar.
  Harness h;
  h.give(2);
  h.set({"h8"});
  h.go("bg2");
  ASSERT_EQ(h.frame("boat8"), 3);
  h.stayingChild("boat8", "fire8");
  expectRefused(h, 2, "boat8.fire8", "g8");
  EXPECT_EQ(h.count("tcout"), 0);
  EXPECT_EQ(h.frame("boat8"), 3);
}

TEST(UseRules, ARowingBoatTargetTakesItsItemOnlyOnItsWaitingFrame) {
  // The first oar's slot left pressable after the boat moved on: a second tap there
  // neither serves the second oar nor moves the boat.
  Harness h;
  h.set({"t4", "t5", "h12", "h13", "h14", "t7"});
  h.go("zoom1");
  h.tap("door.object10");
  h.tap("door.object11");
  h.go("zoom6");
  ASSERT_EQ(h.frame("boat"), 10);
  h.stayingChild("boat", "oars16");
  h.use(10, "boat.oars16");
  ASSERT_EQ(h.frame("boat"), 11);
  EXPECT_EQ(h.count("gcout"), 1);
  h.tap("inv_box.obj10");
  h.hitDirect("boat.oars16");
  EXPECT_FALSE(h.flag("h17"));
  EXPECT_EQ(h.frame("boat"), 11);
  EXPECT_EQ(h.count("gcout"), 1);
}

TEST(UseRules, MultiUseItemsAreHiddenWhileTheirTargetSteps) {
  Harness h;
  h.give(1);
  h.go("bg2");
  h.use(1, "boat1.fire1");  // two frames: rests at once
  EXPECT_TRUE(h.shown("inv_box.obj1"));
  h.use(1, "boat8.fire8");  // a 300 ms step
  EXPECT_FALSE(h.shown("inv_box.obj1"));
  h.wait(299);
  EXPECT_FALSE(h.shown("inv_box.obj1"));
  h.wait(1);
  EXPECT_TRUE(h.shown("inv_box.obj1"));
  EXPECT_EQ(h.shell->count("interAdFun"), 0);
  // Leaving during the step leaves the item hidden until the boat's scene is entered again.
  h.use(1, "boat9.fire9");
  h.go("bg1");
  h.wait(600);
  EXPECT_FALSE(h.shown("inv_box.obj1"));
  h.go("bg2");
  EXPECT_EQ(h.frame("boat9"), 3);
  EXPECT_TRUE(h.shown("inv_box.obj1"));
  // The tenth use removes item 1; its boat's resting frame keeps it hidden.
  h.room->objcout = 9;
  h.use(1, "boat10.fire10");
  EXPECT_TRUE(h.room->consumed(1));
  EXPECT_FALSE(h.shown("inv_box.obj1"));
}

TEST(UseRules, ItemNineLeavesAtItsSecondUseInEitherOrder) {
  for (bool boltFirst : {true, false}) {
    Harness h;
    h.give(9);
    auto bolt = [&h] {
      h.go("czoom1");
      h.use(9, "ctrlunit.bolt11");
      EXPECT_EQ(h.frame("ctrlunit"), 2);
    };
    auto gate = [&h] {
      h.go("zoom6");
      h.use(9, "gate.lock15");
      EXPECT_EQ(h.frame("gate"), 2);
    };
    if (boltFirst)
      bolt();
    else
      gate();
    EXPECT_TRUE(h.room->inBar(9)) << boltFirst;
    EXPECT_EQ(h.obj("inv_box.obj9")->alpha, 1);
    if (boltFirst)
      gate();
    else
      bolt();
    EXPECT_TRUE(h.room->consumed(9)) << boltFirst;
    EXPECT_TRUE(h.flag("h11") && h.flag("h15"));
  }
}

}  // namespace
}  // namespace level1test
