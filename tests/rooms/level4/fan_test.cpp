// Level 4's fan assembly: items 16, 6 and 22 fitted in either order, the start gated on the
// cradle, the 4400 ms run behind the blocker, the switch gated on item 21's note, the part
// it moves towards item 18, the views' restores and the display on the second hub.
//
// Room-side lines this clip relies on (kept minimal): rules 16, 17, 18 and 20 and the check
// freeff() in tables.cpp; "z39" and "z40" wire `fan_hit` and `fan_hit3` to hitobject;
// "z39" calls Fan::restore and "z1" FanDisplay::restore.
#include "harness.h"

namespace level4test {
namespace {

// Items 16, 6 and 22 fitted: the fan is ready to start, at once with an advert when the
// cotton comes last, back on "z39" 100 ms after item 22 without one when item 22 does.
TEST(Level4Fan, FittingInEitherOrderReadiesTheFan) {
  for (bool cottonLast : {true, false}) {
    Level4 h;
    for (int n : {16, 6, 22}) h.give(n);
    h.go("z39");
    h.use(16, "fan_hit");
    EXPECT_TRUE(h.flag("b16"));
    EXPECT_EQ(h.frame("faan_mc"), 2);
    EXPECT_FALSE(h.shown("fan_hit"));
    EXPECT_FALSE(h.room->inBar(16));
    auto cotton = [&h] {
      h.use(6, "faan_mc.fan_hit1");
      EXPECT_TRUE(h.flag("b17"));
      EXPECT_FALSE(h.shown("faan_mc.fan_hit1"));
      EXPECT_FALSE(h.room->inBar(6));
    };
    auto hand = [&h] {
      h.tap("faan_mc.fan_hit2");
      ASSERT_EQ(h.view(), "z40");
      h.use(22, "fan_hit3");
      EXPECT_TRUE(h.flag("b18"));
      EXPECT_EQ(h.frame("fan_mc"), 3);
      EXPECT_FALSE(h.room->inBar(22));
      h.wait(99);
      EXPECT_EQ(h.view(), "z40");
      h.wait(1);
      EXPECT_EQ(h.view(), "z39");
    };
    if (cottonLast) {
      hand();
      EXPECT_EQ(h.frame("faan_mc"), 2);
      EXPECT_TRUE(h.shown("faan_mc.hand"));
      EXPECT_FALSE(h.shown("faan_mc.fan_hit2"));
      cotton();
      EXPECT_EQ(h.obj("faan_mc.ctton")->alpha, 1);
      EXPECT_EQ(h.frame("faan_mc"), 4);
      EXPECT_EQ(h.shell->count("interAdFun"), 1);
    } else {
      cotton();
      EXPECT_EQ(h.obj("faan_mc.ctton")->alpha, 1);
      EXPECT_EQ(h.frame("faan_mc"), 2);
      hand();
      EXPECT_EQ(h.frame("faan_mc"), 4);
      EXPECT_EQ(h.shell->count("interAdFun"), 0);
    }
    EXPECT_TRUE(h.reaches("faan_mc.f_hit"));
  }
}

TEST(Level4Fan, ItemsRefusedOutOfOrderOnlyDeselect) {
  Level4 h;
  for (int n : {6, 1}) h.give(n);
  h.set({"b16"});
  h.go("z39");
  h.set({"a29"});
  h.use(1, "faan_mc.fan_hit1");  // the switch's item before the fan has run
  EXPECT_FALSE(h.flag("b20"));
  EXPECT_EQ(h.room->selectedItem(), 0);
  EXPECT_TRUE(h.room->inBar(1));
  h.go("z40");
  h.use(6, "fan_hit3");  // the cotton on the motor
  EXPECT_FALSE(h.flag("b17"));
  EXPECT_TRUE(h.room->inBar(6));
}

// The start needs the cradle's second touch; the run takes 400 ms four times and 200 ms
// fourteen times behind the blocker, rocks the cradle on its way, and rests on the switch.
TEST(Level4Fan, TheRunStartsOnceTheCradleIsRockedAndTakes4400Ms) {
  Level4 h;
  h.set({"b16", "b17", "b18"});
  h.go("z39");
  ASSERT_EQ(h.frame("faan_mc"), 4);
  h.tap("faan_mc.f_hit");
  EXPECT_EQ(h.frame("faan_mc"), 4) << "the cradle has not been rocked";
  h.set({"a41"});
  h.tap("faan_mc.f_hit");
  EXPECT_EQ(h.frame("faan_mc"), 8);
  EXPECT_TRUE(h.blocked());
  EXPECT_FALSE(h.reaches("back_btn"));
  h.wait(1600);
  EXPECT_EQ(h.frame("faan_mc"), 12);
  if (h.obj("baby_mc")) {
    EXPECT_EQ(h.frame("baby_mc"), 4) << "the cradle rocks with the fan";
  }
  h.wait(2799);
  EXPECT_EQ(h.frame("faan_mc"), 25);
  EXPECT_FALSE(h.flag("a43"));
  h.wait(1);
  EXPECT_EQ(h.frame("faan_mc"), 26);
  EXPECT_TRUE(h.flag("a43"));
  EXPECT_FALSE(h.blocked());
  EXPECT_TRUE(h.reaches("faan_mc.swt_hit"));
}

// The switch takes item 1 once item 21's note is read; its part moves 600 ms behind the
// blocker and then leads to item 18.
TEST(Level4Fan, TheSwitchMovesThePartTowardsItemEighteen) {
  Level4 h;
  h.set({"b16", "b17", "b18", "a41", "a43"});
  h.give(1);
  h.go("z39");
  ASSERT_EQ(h.frame("faan_mc"), 26);
  h.use(1, "faan_mc.swt_hit");
  EXPECT_FALSE(h.flag("b20")) << "item 21's note is not read yet";
  EXPECT_TRUE(h.room->inBar(1));
  h.set({"a29"});
  h.use(1, "faan_mc.swt_hit");
  EXPECT_TRUE(h.flag("b20"));
  EXPECT_FALSE(h.shown("faan_mc.swt_hit"));
  EXPECT_FALSE(h.room->inBar(1));
  EXPECT_EQ(h.frame("faan_mc.baby1_mc1"), 2);
  EXPECT_TRUE(h.blocked());
  h.wait(599);
  EXPECT_FALSE(h.flag("a44"));
  h.wait(1);
  EXPECT_EQ(h.frame("faan_mc.baby1_mc1"), 4);
  EXPECT_TRUE(h.flag("a44"));
  EXPECT_FALSE(h.blocked());
  h.tap("faan_mc.baby1_mc1.fan_hit4");
  EXPECT_EQ(h.view(), "z43");
  h.tap("stobj18");
  h.go("z39");
  EXPECT_EQ(h.frame("faan_mc.baby1_mc1"), 5);
}

// "z39" and the display on "z1" rebuilt from the flags on every entry.
TEST(Level4Fan, TheViewsRestoreTheFanFromTheFlags) {
  struct Case {
    std::vector<const char*> flags;
    int fan, part, display;
    std::vector<const char*> shown, hidden;  // on "z39"; a shown control is also tappable
  };
  const std::vector<Case> cases = {
      {{}, 1, 1, 1, {}, {}},
      {{"b16"}, 2, 1, 2, {"faan_mc.fan_hit1", "faan_mc.fan_hit2"}, {"fan_hit", "faan_mc.hand"}},
      {{"b16", "b18"}, 2, 1, 2, {"faan_mc.fan_hit1", "faan_mc.hand"}, {"faan_mc.fan_hit2"}},
      {{"b16", "b17", "b18"}, 4, 1, 4, {"faan_mc.f_hit"}, {}},
      {{"b16", "b17", "b18", "a43"}, 26, 1, 26, {"faan_mc.swt_hit"}, {}},
      {{"b16", "b17", "b18", "a43", "a44"},
       26,
       4,
       26,
       {"faan_mc.baby1_mc1.fan_hit4"},
       {"faan_mc.swt_hit"}},
      {{"b16", "b17", "b18", "a43", "a44", "temp18"}, 26, 5, 26, {}, {"faan_mc.swt_hit"}},
  };
  for (const Case& c : cases) {
    Level4 h;
    for (const char* f : c.flags) h.set({f});
    h.go("z39");
    EXPECT_EQ(h.frame("faan_mc"), c.fan) << c.fan;
    EXPECT_EQ(h.frame("faan_mc.baby1_mc1"), c.part) << c.fan;
    EXPECT_FALSE(h.blocked());
    for (const char* s : c.shown) {
      EXPECT_TRUE(std::string(s).find("hit") != std::string::npos ? h.reaches(s) : h.shown(s)) << s;
    }
    for (const char* s : c.hidden) EXPECT_FALSE(h.shown(s)) << s;
    h.go("z1");
    EXPECT_EQ(h.frame("faan_mc"), c.display) << c.fan;
    EXPECT_EQ(h.frame("faan_mc.baby1_mc1"), c.part) << c.fan;
    EXPECT_EQ(h.shown("hit11"), c.display != 26);
  }
}

TEST(Level4FanDisplay, ShowsTheFittedPartsAndLeadsToTheFanOnceItHasRun) {
  Level4 h;
  h.set({"b16", "b17"});
  h.go("z1");
  EXPECT_EQ(h.frame("faan_mc"), 2);
  EXPECT_TRUE(h.shown("faan_mc.ctton"));
  EXPECT_FALSE(h.shown("faan_mc.hand"));
  EXPECT_FALSE(h.obj("faan_mc.baby_hit1"));
  h.set({"b18", "a43", "a44", "temp18"});
  h.go("z1");
  EXPECT_EQ(h.frame("faan_mc"), 26);
  EXPECT_FALSE(h.shown("faan_mc.baby1_mc1.stobj18"));
  h.tap("faan_mc.baby_hit1");
  EXPECT_EQ(h.view(), "z39");
  h.tap("back_btn");
  EXPECT_EQ(h.view(), "z1");
}

// A panel opened and closed during the run leaves the blocker up until the fan rests, and
// a panel still open at the rest stays covered; a run whose view is left (a clip moving the
// room) still ends with its flag set and the blocker down.
TEST(Level4Fan, TheRunKeepsItsBlockerAndOutlivesItsView) {
  for (int way : {0, 1, 2}) {
    Level4 h;
    h.set({"b16", "b17", "b18", "a41"});
    h.give(24);
    h.go("z39");
    h.tap("faan_mc.f_hit");
    h.select(24);
    ASSERT_TRUE(h.room->panelOpen());
    if (way != 1) h.tap("panel8.close8");
    EXPECT_TRUE(h.blocked());
    EXPECT_FALSE(h.reaches("back_btn"));
    if (way == 2) h.room->goView("z1");
    h.wait(4400);
    EXPECT_TRUE(h.flag("a43"));
    EXPECT_EQ(h.blocked(), way == 1) << "an open panel stays covered";
    if (way == 1) {
      h.tap("panel8.close8");
      EXPECT_FALSE(h.blocked());
    }
  }
}

}  // namespace
}  // namespace level4test
