// Level 4's fish-tank letter lock and what it opens: the note's gate taking effect on the
// next press, 26 back to 1, the dials disarmed on success, the room's success kept when the
// player leaves, item 20 swept while its close-up is open; the tank's net, worked with the
// back button hidden, offering item 29; the drawer doors shared by the cabinet, the tank and
// the hub's copy.
#include "harness.h"

namespace level4test {
namespace {

constexpr int kTarget[] = {0, 19, 3, 1, 18, 25};  // S C A R Y

std::string dial(int k) {
  return "puzzled1.f" + std::to_string(k);
}

// Turns every dial of the lock from A onto its letter.
void spell(Level4& h) {
  for (int k = 1; k <= 5; ++k) {
    for (int taps = kTarget[k] - 1; taps > 0; --taps) h.tap(dial(k));
  }
}

TEST(Level4Letters, TheNoteGatesTheNextPressAndDialsWrap) {
  Level4 h;
  h.give(20);
  h.go("z30");
  h.wait(0);  // the dials are armed 0 ms after the lock is made
  spell(h);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(h.frame(dial(k)), kTarget[k]);
  h.wait(200);
  EXPECT_FALSE(h.flag("a16")) << "the note is still folded";
  // Unfolding the note in the close-up does not leave the lock.
  h.select(20);
  h.tap("panel3.obj20.paper_hit2");
  EXPECT_TRUE(h.flag("a30"));
  h.tap("panel3.close3");
  EXPECT_EQ(h.view(), "z30");
  // One dial round through Z back to its letter: the 26th press tests again.
  for (int i = 0; i < 25; ++i) h.tap(dial(3));
  EXPECT_EQ(h.frame(dial(3)), 26);
  EXPECT_FALSE(h.flag("a16"));
  h.tap(dial(3));
  EXPECT_EQ(h.frame(dial(3)), 1);
  EXPECT_FALSE(h.obj(dial(1))->hand) << "disarmed at once";
  h.tap(dial(1));
  EXPECT_EQ(h.frame(dial(1)), kTarget[1]) << "a disarmed dial does not turn";
  EXPECT_FALSE(h.flag("a16")) << "the tank opens 100 ms later";
  h.wait(100);
  EXPECT_TRUE(h.flag("a16"));
  EXPECT_FALSE(h.room->inBar(20));
  EXPECT_EQ(h.view(), "z29");
  EXPECT_EQ(h.frame("fish_tank"), 2);
  EXPECT_FALSE(h.shown("fish_hit"));
  EXPECT_EQ(h.shell->count("interAdFun"), 1);
  EXPECT_TRUE(barWhole(*h.room));
}

TEST(Level4Letters, SuccessOutlivesTheLockAndASweptNoteStaysGone) {
  struct Case {
    const char* what;
    bool leave, openNote;
  };
  for (const Case& c :
       {Case{"stay", false, false}, Case{"leave", true, false}, Case{"note open", false, true}}) {
    Level4 h;
    h.give(20);
    h.set({"a30"});
    h.go("z30");
    h.wait(0);
    spell(h);
    if (c.leave) h.tap("back_btn");
    if (c.openNote) h.select(20);
    h.wait(100);
    EXPECT_TRUE(h.flag("a16")) << c.what;
    EXPECT_EQ(h.view(), "z29") << c.what;
    // Also when the player went back to the tank meanwhile: it shows unlocked.
    EXPECT_EQ(h.frame("fish_tank"), 2) << c.what;
    EXPECT_FALSE(h.shown("fish_hit")) << c.what;
    EXPECT_EQ(h.shell->count("interAdFun"), 1) << c.what;
    if (c.openNote) {
      h.tap("panel3.close3");
      EXPECT_FALSE(h.shown("inventory.obj20")) << "a removed note does not come back";
    }
    EXPECT_FALSE(h.room->inBar(20)) << c.what;
    EXPECT_TRUE(barWhole(*h.room)) << c.what;
  }
}

TEST(Level4FishTank, TheNetTakesSixPressesWithoutBackThenOffersItem29) {
  Level4 h;
  h.set({"a16"});
  h.give(17);
  h.go("z29");
  EXPECT_EQ(h.frame("fish_tank"), 2);
  h.use(17, "fish_tank.net_hit");
  EXPECT_TRUE(h.flag("b19"));
  EXPECT_EQ(h.frame("fish_tank"), 3);
  EXPECT_FALSE(h.room->inBar(17));
  for (int i = 0; i < 5; ++i) h.tap("fish_tank.net_hit1");
  EXPECT_EQ(h.frame("fish_tank"), 8);
  EXPECT_FALSE(h.shown("back_btn"));
  EXPECT_FALSE(h.flag("a35"));
  h.tap("fish_tank.net_hit1");
  EXPECT_EQ(h.frame("fish_tank"), 9);
  EXPECT_TRUE(h.flag("a35"));
  EXPECT_TRUE(h.shown("back_btn"));
  h.tap("fish_tank.stobj29");
  EXPECT_TRUE(h.room->inBar(29));
  // Back again: the tank rests empty, here and on the hub.
  h.go("z29");
  EXPECT_EQ(h.frame("fish_tank"), 9);
  EXPECT_FALSE(h.shown("fish_tank.stobj29"));
  EXPECT_TRUE(h.shown("back_btn"));
  h.go("bg1");
  EXPECT_EQ(h.frame("fish_tank"), 3);
  EXPECT_FALSE(h.shown("fish_tank.stobj29"));
  EXPECT_FALSE(h.shown("hit9"));
}

// What the tank, its copy on the hub and the drawer cabinet show by the flags.
TEST(Level4FishTank, RestoredByTheFlags) {
  struct Case {
    const char* view;
    std::vector<const char*> flags;
    const char* clip;
    int frame;
    const char* hidden;  // a hotspot hidden by these flags, or nullptr
    const char* shown;   // a hotspot still shown, or nullptr
  };
  const Case cases[] = {
      {"z29", {}, "fish_tank", 1, nullptr, "fish_hit"},
      {"z29", {"a16"}, "fish_tank", 2, "fish_hit", "fish_tank.net_hit"},
      {"z29", {"a16", "b19", "a35"}, "fish_tank", 9, "fish_hit", "fish_tank.stobj29"},
      {"z29", {"a32"}, "fish_tank.door1", 2, nullptr, "fish_tank.door1.stobj8"},
      {"z29", {"a42"}, "fish_tank.door2", 2, nullptr, "fish_tank.door2.stobj5"},
      {"bg1", {}, "fish_tank", 1, nullptr, "hit9"},
      {"bg1", {"a16"}, "fish_tank", 2, "hit9", nullptr},
      {"bg1", {"a16", "b19", "a35"}, "fish_tank", 3, "hit9", "fish_tank.stobj29"},
      {"bg1", {"a32"}, "fish_tank.door1", 2, nullptr, "fish_tank.door1.stobj7"},
      {"z23", {}, "draw1_mc.door1", 1, nullptr, "pzhit1"},
      {"z23", {"a32"}, "draw1_mc.door1", 2, "pzhit1", "pzhit2"},
      {"z23", {"a42"}, "draw1_mc.door2", 2, "pzhit2", "pzhit1"},
  };
  for (const Case& c : cases) {
    Level4 h;
    for (const char* f : c.flags) h.room->flags().set(f, true);
    h.go(c.view);
    const std::string what = std::string(c.view) + " " + c.clip;
    EXPECT_EQ(h.frame(c.clip), c.frame) << what;
    if (c.hidden) {
      EXPECT_FALSE(h.shown(c.hidden)) << what;
    }
    if (c.shown) {
      EXPECT_TRUE(h.shown(c.shown)) << what;
    }
  }
}

TEST(Level4FishTank, AnOpenDoorIsOpenEverywhereAndHidesWhatWasTaken) {
  struct Case {
    const char* flag;
    const char* door;
    std::vector<int> items;
  };
  for (const Case& c : {Case{"a32", "door1", {7, 8}}, Case{"a42", "door2", {5}}}) {
    Level4 h;
    h.set({c.flag});
    const std::string cabinet = std::string("draw1_mc.") + c.door;
    const std::string tank = std::string("fish_tank.") + c.door;
    h.go("bg1");
    EXPECT_EQ(h.frame(tank), 2) << c.door;
    h.go("z23");
    EXPECT_EQ(h.frame(cabinet), 2) << c.door;
    h.tap(cabinet + ".stobj" + std::to_string(c.items[0]));
    EXPECT_TRUE(h.room->inBar(c.items[0]));
    for (const char* view : {"z29", "bg1", "z23"}) {
      h.go(view);
      const std::string door = view == std::string("z23") ? cabinet : tank;
      EXPECT_EQ(h.frame(door), 2) << view;
      EXPECT_FALSE(h.shown(door + ".stobj" + std::to_string(c.items[0]))) << view;
      if (c.items.size() > 1) {
        EXPECT_TRUE(h.shown(door + ".stobj" + std::to_string(c.items[1]))) << view;
      }
    }
  }
  // A shut door shows the card board's display and offers nothing.
  Level4 h;
  h.go("z23");
  EXPECT_EQ(h.frame("draw1_mc.door2"), 1);
  EXPECT_EQ(h.frame("draw1_mc.door2.puzl.card1"), 7) << "an empty board";
  EXPECT_EQ(h.obj("draw1_mc.door1.stobj7"), nullptr);
}

}  // namespace
}  // namespace level4test
