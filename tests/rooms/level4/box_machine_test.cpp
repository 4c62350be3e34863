// Level 4's box machine on "bg1" and its box close-up on "z6": the hub's restore from the
// flags, the two buttons gated on the tile puzzles, the chains in either order, the gears,
// and the box's timed opening behind the room's blocker.
//
// Room-side lines this clip relies on (kept minimal): "bg1" calls BoxMachine::restore after
// the hub's start; the room's funn() (tables.cpp) releases the machine once both chains
// are pulled.
#include "harness.h"

namespace level4test {
namespace {

// The hub's restore: the furthest state whose flags hold, the control it leaves armed, and
// the hub hotspots the machine hides.
TEST(Level4BoxMachine, TheHubRestoresTheFurthestStateWithItsControl) {
  struct Case {
    std::vector<const char*> flags;
    int frame;
    const char* control;  // the control a player can tap there ("" none)
    const char* leadsTo;  // the view it opens ("" when it works the machine)
  };
  const std::vector<const char*> open = {"a3", "b1", "a7"};
  auto with = [&open](std::vector<const char*> more) {
    std::vector<const char*> all = open;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const std::vector<const char*> rack = {"a46", "a47", "a48", "a11", "a12"};
  auto past = [&](std::vector<const char*> more) {
    std::vector<const char*> all = with(rack);
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const std::vector<Case> cases = {
      {{}, 1, "", ""},
      {{"a3"}, 2, "", ""},
      {{"b1"}, 3, "", ""},
      {{"a3", "b1"}, 3, "", ""},
      {with({}), 4, "box_mc.btn_hit1", ""},
      {with({"a46", "a47"}), 6, "box_mc.btn_hit1", ""},
      {with({"a46", "a47", "a48", "a11"}), 8, "box_mc.btn_hit2", ""},
      {past({}), 9, "box_mc.st_hit", "z9"},
      {past({"a8"}), 10, "box_mc.st_hit2", "z9"},
      {past({"a8", "a9"}), 11, "box_mc.st_hit1", "z9"},
      {past({"a8", "a9", "a10"}), 12, "box_mc.chain_hit3", "z9"},
      {past({"a8", "a9", "a10", "a13", "a14"}), 13, "box_mc.chain_hit4", ""},
      {past({"a8", "a9", "a10", "a13", "a14", "a15"}), 14, "box_mc.chn_hit", "z9"},
      {past({"a8", "a9", "a10", "a13", "a14", "a15", "temp1", "temp3"}), 15, "box_mc.chn_hit1",
       "z9"},
  };
  for (const Case& c : cases) {
    Level4 h;
    for (const char* f : c.flags) h.set({f});
    h.go("bg1");
    EXPECT_EQ(h.frame("box_mc"), c.frame) << c.frame;
    EXPECT_EQ(h.shown("hit6"), c.frame < 5) << c.frame;
    EXPECT_EQ(h.shown("hit5"), c.frame != 12) << c.frame;  // the chains hang in the way
    EXPECT_EQ(h.shown("hit7"), c.frame < 13) << c.frame;
    EXPECT_EQ(h.shown("hit10"), c.frame < 13) << c.frame;
    if (*c.control == 0) continue;
    EXPECT_TRUE(h.reaches(c.control)) << c.control;
    if (*c.leadsTo == 0) continue;
    h.tap(c.control);
    EXPECT_EQ(h.view(), c.leadsTo) << c.control;
  }
}

TEST(Level4BoxMachine, TheFirstButtonWaitsForTheTilesThenStepsFourTimes) {
  Level4 h;
  h.set({"b1", "a7"});
  h.go("bg1");
  ASSERT_EQ(h.frame("box_mc"), 4);
  EXPECT_EQ(h.frame("box_mc.red"), 1);
  h.tap("box_mc.btn_hit1");
  EXPECT_EQ(h.frame("box_mc"), 4) << "the tiles are not solved";
  h.set({"a3"});
  h.go("bg1");
  EXPECT_EQ(h.frame("box_mc.red"), 2);
  const char* steps[] = {"a46", "a47", "a48", "a11"};
  for (int i = 0; i < 4; ++i) {
    h.tap("box_mc.btn_hit1");
    EXPECT_EQ(h.frame("box_mc"), 5 + i);
    EXPECT_TRUE(h.flag(steps[i]));
  }
  EXPECT_FALSE(h.reaches("box_mc.btn_hit1"));
  h.tap("box_mc.btn_hit2");
  EXPECT_EQ(h.frame("box_mc"), 9);
  EXPECT_TRUE(h.flag("a12"));
  h.go("bg1");
  EXPECT_FALSE(h.shown("hit6")) << "the box close-up is left behind once the button is pressed";
  EXPECT_EQ(h.frame("box_mc"), 9);
}

// Either chain first; a chain pulled, left and come back to stays pulled; the second pull
// releases the machine at once, and the gears lead to items 1 and 3.
TEST(Level4BoxMachine, ChainsInEitherOrderReleaseTheGears) {
  for (bool firstOne : {true, false}) {
    Level4 h;
    h.set({"a3", "b1", "a7", "a46", "a47", "a48", "a11", "a12", "a8", "a9", "a10"});
    h.go("bg1");
    ASSERT_EQ(h.frame("box_mc"), 12);
    EXPECT_FALSE(h.shown("hit5"));
    const std::string first = firstOne ? "1" : "2", second = firstOne ? "2" : "1";
    h.tap("box_mc.chain_hit" + first);
    EXPECT_TRUE(h.flag(firstOne ? "a13" : "a14"));
    EXPECT_EQ(h.frame("box_mc.chain" + first), 2);
    EXPECT_FALSE(h.shown("box_mc.chain_hit3"));
    h.go("bg1");
    EXPECT_EQ(h.frame("box_mc"), 12);
    EXPECT_EQ(h.frame("box_mc.chain" + first), 2);
    EXPECT_EQ(h.frame("box_mc.chain" + second), 1);
    EXPECT_FALSE(h.shown("box_mc.chain_hit3"));
    h.tap("box_mc.chain_hit" + second);
    EXPECT_EQ(h.frame("box_mc"), 13);
    EXPECT_TRUE(h.shown("hit5"));
    EXPECT_FALSE(h.shown("hit7"));
    EXPECT_FALSE(h.shown("hit10"));
    h.tap("box_mc.chain_hit4");
    EXPECT_EQ(h.frame("box_mc"), 14);
    EXPECT_TRUE(h.flag("a15"));
  }
}

TEST(Level4BoxMachine, TheGearsGiveItemsOneAndThreeThenLeadToTheRack) {
  Level4 h;
  h.set({"a3", "b1", "a7", "a46", "a47", "a48", "a11", "a12", "a8", "a9", "a10", "a13", "a14",
         "a15"});
  for (const char* gear : {"geat1", "geat2"}) {
    h.go("bg1");
    ASSERT_EQ(h.frame("box_mc"), 14);
    h.tap(std::string("box_mc.") + gear);
    h.tap(h.view() == "z11" ? "stobj1" : "stobj3");
  }
  EXPECT_TRUE(h.room->inBar(1));
  EXPECT_TRUE(h.room->inBar(3));
  h.go("bg1");
  EXPECT_EQ(h.frame("box_mc"), 15);
  h.tap("box_mc.chn_hit1");
  EXPECT_EQ(h.view(), "z9");
}

TEST(Level4BoxMachine, TheGearsHideTheItemsAlreadyTaken) {
  Level4 h;
  h.set({"a3", "b1", "a7", "a46", "a47", "a48", "a11", "a12", "a8", "a9", "a10", "a13", "a14",
         "a15", "temp1"});
  h.go("bg1");
  EXPECT_EQ(h.frame("box_mc"), 14);
  EXPECT_FALSE(h.shown("box_mc.stobj1"));
  EXPECT_TRUE(h.shown("box_mc.stobj3"));
}

// The box close-up: unlocked by item 31, opened by a press in 600 ms behind the blocker,
// then offering item 32; open at once on every later entry.
TEST(Level4BoxCloseUp, OpensInSixHundredMillisecondsAndOffersItemThirtyTwo) {
  Level4 h;
  h.set({"a3"});
  h.give(31);
  h.go("z6");
  EXPECT_EQ(h.frame("box_mc.red"), 2) << "lit once both tile puzzles are solved";
  h.use(31, "steel_hit");
  ASSERT_EQ(h.frame("box_mc"), 3);
  h.tap("box_mc.box_hit");
  EXPECT_EQ(h.frame("box_mc"), 4);
  EXPECT_TRUE(h.blocked());
  EXPECT_FALSE(h.reaches("back_btn"));
  h.wait(599);
  EXPECT_EQ(h.frame("box_mc"), 6);
  EXPECT_FALSE(h.flag("a7"));
  h.wait(1);
  EXPECT_EQ(h.frame("box_mc"), 7);
  EXPECT_TRUE(h.flag("a7"));
  EXPECT_FALSE(h.blocked());
  EXPECT_EQ(h.frame("box_mc.red"), 2);
  h.tap("box_mc.stobj32");
  EXPECT_TRUE(h.room->inBar(32));
  h.go("z6");
  EXPECT_EQ(h.frame("box_mc"), 7);
  EXPECT_FALSE(h.shown("box_mc.stobj32"));
  EXPECT_FALSE(h.shown("steel_hit"));
  h.go("bg1");
  EXPECT_EQ(h.frame("box_mc"), 4);
  EXPECT_FALSE(h.shown("box_mc.stobj32")) << "the hub's picture of item 32 goes with it";
}

TEST(Level4BoxCloseUp, AnUnlockedBoxWaitsForItsPressOnReentry) {
  Level4 h;
  h.set({"b1"});
  h.go("z6");
  EXPECT_EQ(h.frame("box_mc"), 3);
  EXPECT_EQ(h.frame("box_mc.red"), 1);
  EXPECT_TRUE(h.reaches("box_mc.box_hit"));
  EXPECT_FALSE(h.shown("steel_hit"));
}

// A panel opened and closed during the opening leaves the blocker up until the box rests;
// an opening whose view is left all the same (a clip moving the room) still opens the box.
TEST(Level4BoxCloseUp, TheOpeningKeepsItsBlockerAndOutlivesItsView) {
  for (bool leave : {false, true}) {
    Level4 h;
    h.set({"b1"});
    h.give(24);
    h.go("z6");
    h.tap("box_mc.box_hit");
    h.select(24);
    ASSERT_TRUE(h.room->panelOpen());
    h.tap("panel8.close8");
    EXPECT_TRUE(h.blocked()) << "closing the panel does not end the opening's block";
    EXPECT_FALSE(h.reaches("back_btn"));
    if (leave) h.room->goView("bg1");
    h.wait(600);
    EXPECT_TRUE(h.flag("a7"));
    EXPECT_FALSE(h.blocked());
  }
}

}  // namespace
}  // namespace level4test
