// Level 3's steps that must not strand the player: the blocker held while any reason holds,
// chains resumed on entering their view, restores from no flag and every flag, and the
// ending's timeline.
#include "harness.h"

namespace level3test {
namespace {

// A chain behind the blocker keeps it up through a close-up opened and closed meanwhile.
TEST(Level3Blocker, APanelClosedDuringAChainKeepsTheViewCovered) {
  struct Case {
    const char* view;
    int item;
    const char* target;
    std::vector<const char*> flags;
    double restMs;
    const char* rest;
  };
  const std::vector<Case> cases = {
      {"z15", 5, "rod_hit", {}, 400, "a17"},
      {"z23", 20, "frame_mc1.key_hit1", {"a42"}, 300, "a43"},
      {"z14", 29, "boat_hitt", {}, 200, "b8"},
  };
  for (const Case& c : cases) {
    Level3 h;
    h.give(22);
    h.give(c.item);
    for (const char* f : c.flags) h.room->flags().set(f, true);
    h.go(c.view);
    h.use(c.item, c.target);
    ASSERT_TRUE(h.blocked()) << c.view;
    h.select(22);
    h.tap("panel1.close1");
    EXPECT_TRUE(h.blocked()) << c.view;
    EXPECT_FALSE(h.reaches("back_btn")) << c.view;
    h.wait(c.restMs);
    EXPECT_TRUE(h.flag(c.rest)) << c.view;
    EXPECT_FALSE(h.blocked()) << c.view;
  }
}

TEST(Level3Blocker, AnOpenPanelKeepsItsCoverWhenAChainRests) {
  Level3 h;
  h.give(29);
  h.give(22);
  h.go("z14");
  h.use(29, "boat_hitt");
  h.select(22);  // opened during the boat's step
  h.wait(200);
  EXPECT_TRUE(h.flag("b8"));
  EXPECT_TRUE(h.blocked());  // the panel's own reason still holds
  h.tap("panel1.close1");
  EXPECT_FALSE(h.blocked());
}

// Entering a view whose chain was started and left unfinished resumes it to its rest.
TEST(Level3Resume, ChainsLeftUnfinishedFinishOnTheNextEntry) {
  struct Case {
    std::vector<const char*> flags;
    const char* view;
    const char* clip;
    int frame;
    double ms;
    const char* rest;
  };
  const std::vector<Case> cases = {
      {{"b2"}, "z13", "tyre_mc", 2, 100, ""},
      {{"b3"}, "z15", "class_window", 2, 400, "a17"},
      {{"b3", "a17", "b5"}, "z15", "class_window", 7, 100, "a18"},
      {{"b9"}, "z9", "lock_mc", 2, 300, "a32"},
      {{"a42", "b13"}, "z23", "frame_mc1", 3, 300, "a43"},
      {{"b14", "b15", "b24", "b25", "b26", "b27"}, "z28", "fireplace", 6, 100, "c8"},
      {{"c1"}, "z18", "puzframe_mc1", 2, 1500, "a49"},
  };
  for (const Case& c : cases) {
    Level3 h;
    for (const char* f : c.flags) h.room->flags().set(f, true);
    h.go(c.view);
    EXPECT_EQ(h.frame(c.clip), c.frame) << c.view;
    h.wait(c.ms);
    if (*c.rest) {
      EXPECT_TRUE(h.flag(c.rest)) << c.view;
    }
  }
  // The tyre resumed waits for its six cuts again.
  Level3 h;
  h.set({"b2"});
  h.go("z13");
  h.wait(100);
  EXPECT_EQ(h.frame("tyre_mc"), 3);
  for (int i = 0; i < 6; ++i) h.tap("tyre_mc.knife_hit2");
  EXPECT_TRUE(h.flag("a16"));
}

TEST(Level3Resume, TheMazeLeftDuringTheBoatStillSlides) {
  Level3 h;
  h.set({"c1"});
  h.go("z18");
  EXPECT_TRUE(h.blocked());
  h.room->goView("z1");  // the view left by other means
  h.wait(2000);
  h.go("z18");
  h.wait(1600);
  EXPECT_TRUE(h.flag("a49"));
  EXPECT_FALSE(h.blocked());
}

// Every view entered with no flag and with every flag: nothing crashes, the bar stays
// whole, and the furthest states show.
TEST(Level3Restore, EveryViewWithNoFlagAndWithEveryFlag) {
  const char* labels[] = {"bg1", "z1",  "z2",  "z3",  "z4",  "z5",  "z6",  "z7",  "z8",
                          "z9",  "z10", "z11", "z12", "z13", "z14", "z15", "z16", "z17",
                          "z18", "z19", "z20", "z21", "z22", "z23", "z24", "z25", "z26",
                          "z27", "z28", "z29", "z30", "z31", "z32", "z33", "z34", "z35"};
  for (bool all : {false, true}) {
    Level3 h;
    if (all) {
      for (auto [prefix, n] : {std::pair{"a", 55}, {"b", 28}, {"c", 8}, {"temp", 36}}) {
        for (int k = 1; k <= n; ++k) h.room->flags().set(prefix + std::to_string(k), true);
      }
      h.set({"bt1", "bt2"});
    }
    for (const char* v : labels) {
      h.go(v);
      h.wait(50);
      EXPECT_TRUE(barWhole(*h.room)) << v;
    }
    if (!all) continue;
    h.go("z28");
    EXPECT_EQ(h.frame("fireplace"), 7);
    EXPECT_FALSE(h.shown("fireplace.fire_hit6"));
    h.go("z1");
    EXPECT_EQ(h.frame("fireplace"), 5);
    EXPECT_EQ(h.frame("box_mmc"), 4);
    h.go("z30");
    EXPECT_EQ(h.frame("box_mmc"), 6);
  }
}

TEST(Level3Ending, TheLeverToTheLevelCompleteScreenTakes6800Ms) {
  Level3 h;
  h.set({"b28"});
  h.go("z32");
  h.tap("handd_mc.hd_hit");
  EXPECT_TRUE(h.flag("c5"));
  h.wait(599);
  EXPECT_EQ(h.view(), "z32");
  h.wait(1);
  EXPECT_EQ(h.view(), "z33");
  EXPECT_EQ(h.frame("tv"), 2);
  h.wait(5399);
  EXPECT_EQ(h.frame("tv"), 28);
  h.wait(1);
  EXPECT_EQ(h.frame("tv"), 29);
  EXPECT_TRUE(h.blocked());
  EXPECT_FALSE(h.shown("inventory"));
  h.wait(300);
  EXPECT_EQ(h.shell->count("scoreFunc3"), 1);
  EXPECT_FALSE(h.shell->options()->visible);
  std::vector<std::string> order;
  for (const auto& c : h.shell->calls) {
    if (c == "scoreFunc3" || c == "incFunc") order.push_back(c);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"scoreFunc3", "incFunc"}));
  EXPECT_EQ(h.shell->count("goto:escapepage"), 0);
  h.wait(500);
  EXPECT_EQ(h.shell->count("goto:escapepage"), 1);
}

}  // namespace
}  // namespace level3test
