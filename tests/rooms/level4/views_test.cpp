// Level 4's views restored from the flags: the hub hotspots and use targets each view hides
// once their work is done, item pictures hidden once taken, self-hiding hotspots back on
// the next entry, and the clue view's flag.
#include "../monkey.h"
#include "harness.h"

namespace level4test {
namespace {

struct HideCase {
  const char* view;
  std::vector<const char*> flags;
  const char* hidden;
};

TEST(Level4Views, EachViewHidesWhatIsDoneByTheFlags) {
  const std::vector<HideCase> cases = {
      {"bg1", {"a1"}, "hit1"},         {"bg1", {"a2"}, "hit2"},
      {"bg1", {"a46"}, "hit6"},        {"bg1", {"a16"}, "hit9"},
      {"z1", {"a43"}, "hit11"},        {"z1", {"temp16"}, "hit21"},
      {"z1", {"temp15"}, "stobj15"},   {"z1", {"temp16"}, "stobj16"},
      {"z1", {"temp19"}, "stobj19"},   {"z6", {"b1"}, "steel_hit"},
      {"z6", {"a7"}, "steel_hit"},     {"z9", {"a8"}, "stl_hit"},
      {"z18", {"a34"}, "hole_hit"},    {"z18", {"temp1"}, "stobj1"},
      {"z21", {"a25"}, "b_hit"},       {"z23", {"a32"}, "pzhit1"},
      {"z23", {"a42"}, "pzhit2"},      {"z26", {"b14"}, "b2_hit"},
      {"z29", {"a16"}, "fish_hit"},    {"z31", {"a20"}, "k_hit"},
      {"z32", {"a36"}, "ky_hit"},      {"z32", {"a37"}, "ky_hit"},
      {"z33", {"a39"}, "keydoor_hit"}, {"z33", {"temp19"}, "stobj19"},
      {"z37", {"a28"}, "bedhit1"},     {"z38", {"a27"}, "bedhit2"},
      {"z37", {"temp16"}, "stobj16"},  {"z42", {"temp16"}, "stobj16"},
      {"z39", {"b16"}, "fan_hit"},     {"z46", {"a17"}, "key_hit"},
  };
  for (const HideCase& c : cases) {
    Level4 h;
    h.go(c.view);
    ASSERT_TRUE(h.shown(c.hidden)) << c.view << " " << c.hidden << " before";
    for (const char* f : c.flags) h.room->flags().set(f, true);
    h.go(c.view);
    EXPECT_FALSE(h.shown(c.hidden)) << c.view << " " << c.hidden;
  }
}

// A hotspot that hides itself on its press is there again on the next entry.
TEST(Level4Views, SelfHidingHotspotsComeBack) {
  for (auto [from, hotspot] : {std::pair{"z6", "n_hit1"},
                               {"z16", "boad_hitt"},
                               {"z29", "fish_hit"},
                               {"z31", "k_hit"},
                               {"z33", "keydoor_hit"}}) {
    Level4 h;
    h.go(from);
    h.tap(hotspot);
    EXPECT_NE(h.view(), from);
    h.go(from);
    EXPECT_TRUE(h.reaches(hotspot)) << hotspot;
  }
}

// The ball rack: item 23 sets it going, two presses raise it, its last frame shows the
// chains pulled so far and leads to the clue view; "z9" restores it from the flags.
TEST(Level4Views, TheBallRackLeadsToTheClueAndIsRestored) {
  Level4 h;
  h.give(23);
  h.go("z9");
  h.use(23, "stl_hit");
  EXPECT_TRUE(h.flag("a8"));
  h.tap("ball_mc.s_hit");
  EXPECT_TRUE(h.flag("a9"));
  h.set({"a13"});
  h.tap("ball_mc.s_hit1");
  EXPECT_TRUE(h.flag("a10"));
  EXPECT_TRUE(h.shown("ball_mc.chan1"));
  EXPECT_FALSE(h.shown("ball_mc.chan2"));
  h.tap("ball_mc.s_hit2");
  EXPECT_EQ(h.view(), "z10");
  h.tap("back_btn");
  EXPECT_EQ(h.frame("ball_mc"), 4);
  EXPECT_FALSE(h.shown("stl_hit"));
  EXPECT_TRUE(h.reaches("ball_mc.s_hit2")) << "the clue view can be seen again";
}

// Every control a view offers on a first entry, and every control of every close-up, lies
// clear of the others: a tap at its centre reaches it.
TEST(Level4Views, EveryPressableControlCanBeReached) {
  std::vector<std::string> labels = {"bg1", "z1"};
  for (int n = 2; n <= 46; ++n) labels.push_back(std::string("z").append(std::to_string(n)));
  for (const std::string& label : labels) {
    Level4 h;
    h.go(label);
    std::vector<std::string> controls;
    roomtest::pressables(*h.room, controls, "");
    for (const std::string& c : controls) {
      if (c.rfind("inventory.", 0) == 0 || c.rfind("panel", 0) == 0) continue;
      // A disabled page button lies under its cover, which takes its presses.
      if ((c == "next_inv" && h.shown("next_hit")) || (c == "prev_inv" && h.shown("prev_hit")))
        continue;
      EXPECT_TRUE(h.reaches(c)) << label << ": " << c;
    }
  }
  for (int item : {4, 18, 20, 21, 24, 25, 29, 32}) {
    Level4 h;
    h.give(item);
    h.select(item);
    std::vector<std::string> controls;
    roomtest::pressables(*h.room, controls, "");
    const std::string open = h.openPanel() + ".";
    for (const std::string& c : controls) {
      if (c.rfind(open, 0) == 0) {
        EXPECT_TRUE(h.reaches(c)) << item << ": " << c;
      }
    }
  }
}

// Each entry pushes its view's fixed parent, however it was reached (by back too), and back
// pops one: the stack grows on every re-entry of a close-up.
TEST(Level4Views, TheBackStackGrowsOnEveryEntry) {
  Level4 h;
  h.tap("hit6");
  h.tap("n_hit1");
  EXPECT_EQ(h.view(), "z8");
  EXPECT_EQ(h.room->backStack(), (std::vector<std::string>{"bg1", "bg1"}));
  h.tap("back_btn");
  EXPECT_EQ(h.view(), "bg1");
  EXPECT_EQ(h.room->backStack(), std::vector<std::string>{"bg1"});
  h.tap("hit9");
  h.tap("pzhit1");
  h.tap("back_btn");
  h.tap("pzhit2");
  EXPECT_EQ(h.room->backStack(), (std::vector<std::string>{"bg1", "bg1", "bg1", "z23"}));
}

TEST(Level4Views, TheClueViewSetsItsFlagOnEntry) {
  Level4 h;
  EXPECT_FALSE(h.flag("a51"));
  h.go("z10");
  EXPECT_TRUE(h.flag("a51"));
  EXPECT_EQ(h.room->backStack().back(), "z9");
}

}  // namespace
}  // namespace level4test
