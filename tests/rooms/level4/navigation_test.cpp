// Level 4's load check and navigation: the hub table of both hubs, the one-off hotspots,
// fixed parents on the back stack, the start on the first entry only, pick-ups.
#include "../next_button.h"
#include "harness.h"

namespace level4test {
namespace {

TEST(Level4Load, TheRoomAsShippedHasNoProblems) {
  Level4 h;
  EXPECT_EQ(h.room->loadProblems(), std::vector<std::string>{});
}

TEST(Level4Load, NumbersOutsideTheirRangesStopTheLoadNamingTheClip) {
  rt::FakeServices fakes{};
  rt::Runtime rt(rt::makeFakeServices(&fakes));
  rt.library().loadText(R"({"symbols": {
    "level4": {"class": "level4", "frames": 2, "labels": {"bg1": 2}, "children": [
      {"name": "stobj33", "frames": "bg1", "look": []},
      {"name": "hit22", "frames": "bg1", "look": []},
      {"name": "ball9", "frames": "bg1", "look": []}]}}})",
                        "bad.json");
  std::vector<std::string> p = rooms::level4::namesProblems(rt.library());
  auto has = [&p](const std::string& s) {
    for (const auto& line : p) {
      if (line.find(s) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("stobj33: stobj number 33 is outside 1 .. 32"));
  EXPECT_TRUE(has("hit22: hit number 22 is outside 1 .. 21"));
  EXPECT_TRUE(has("ball9: ball number 9 is outside 1 .. 8"));
  EXPECT_TRUE(has("the hub view \"z1\" is missing"));
}

// A restore line naming no flag, no condition or no part of the room stops the load.
TEST(Level4Load, RestoreLinesNamingNothingOfTheRoomAreProblems) {
  Level4 h;
  const std::vector<rooms::level4::Restore> lines = {{{"a17"}, "door_mc", 2},
                                                     {{"a17x"}, "door_mc", 2},
                                                     {{"a17 =="}, "door_mc", 2},
                                                     {{"a17"}, "dor_mc", 2},
                                                     {{"a17"}, "door_mc", 0, "ky_hitt"}};
  EXPECT_EQ(
      h.room->restoreProblems("z46 restore", lines),
      (std::vector<std::string>{R"(z46 restore[1]: condition "a17x" is not a flag of the room)",
                                R"(z46 restore[2]: condition "a17 ==" is not a condition term)",
                                R"(z46 restore[3]: part "dor_mc" is not placed in the room)",
                                R"(z46 restore[4]: part "ky_hitt" is not placed in the room)"}));
}

// The back button stands on every view: hidden on the hub "bg1" and shown on every other
// view; a press on it makes it fully opaque before it steps back.
TEST(Level4Navigation, TheBackButtonIsOnEveryViewHiddenOnTheHubOnly) {
  Level4 h;
  for (const auto& [label, frame] : h.room->symbol()->labels) {
    h.go(label);
    ASSERT_NE(h.obj("back_btn"), nullptr) << label;
    EXPECT_EQ(h.shown("back_btn"), label != "bg1") << label;
  }
  h.go("bg1");
  h.tap("hit6");
  h.obj("back_btn")->alpha = 0.4;
  h.tap("back_btn");
  EXPECT_EQ(h.view(), "bg1");
  EXPECT_EQ(h.obj("back_btn")->alpha, 1);
}

// Every hub hotspot opens its view, whose back button leads to the hub again.
TEST(Level4Navigation, EachHubHotspotOpensItsViewAndBackReturns) {
  const std::vector<std::string> table = {"",    "z2",  "z3",  "z29", "z31", "z18", "z6",  "z5",
                                          "z45", "z23", "z8",  "z33", "z13", "z37", "z38", "z14",
                                          "z21", "z26", "z16", "z15", "z39", "z42"};
  Level4 h;
  EXPECT_FALSE(h.shown("back_btn"));
  for (int n = 1; n <= 21; ++n) {
    const std::string hub = n <= 10 ? "bg1" : "z1";
    h.go(hub);
    h.tap("hit" + std::to_string(n));
    EXPECT_EQ(h.view(), table[n]) << "hit" << n;
    EXPECT_TRUE(h.shown("back_btn"));
    h.tap("back_btn");
    EXPECT_EQ(h.view(), hub) << "back from " << table[n];
  }
}

// A one-off hotspot moves the room, hiding itself where it should; the view's parent is
// fixed by the view, not by the way in.
TEST(Level4Navigation, OneOffHotspotsAndFixedParents) {
  struct Case {
    const char* from;
    const char* hotspot;
    const char* to;
    bool hides;
    const char* back;
  };
  const Case cases[] = {
      {"z6", "n_hit1", "z8", true, "bg1"},      {"z16", "boad_hitt", "z17", true, "z16"},
      {"z23", "pzhit1", "z22", false, "z23"},   {"z23", "pzhit2", "z25", false, "z23"},
      {"z25", "card_hit", "z24", false, "z25"}, {"z29", "fish_hit", "z30", true, "z29"},
      {"z31", "k_hit", "z46", true, "z31"},     {"z33", "keydoor_hit", "z32", true, "z33"},
  };
  for (const Case& c : cases) {
    Level4 h;
    // The way to the card puzzle shows once all six cards lie on the board.
    if (c.hotspot == std::string("card_hit")) h.set({"k1", "k2", "k3", "k4", "k5", "k6"});
    h.go(c.from);
    h.tap(c.hotspot);
    EXPECT_EQ(h.view(), c.to) << c.hotspot;
    h.tap("back_btn");
    EXPECT_EQ(h.view(), c.back) << c.hotspot;
    if (h.view() == c.from) {
      EXPECT_TRUE(h.shown(c.hotspot)) << "back on entry: " << c.hotspot;
    }
  }
}

TEST(Level4Start, OnlyTheFirstEntryOfTheHubStartsTheClock) {
  Level4 h;
  EXPECT_EQ(h.shell->count("startClock4"), 1);
  EXPECT_FALSE(h.blocked());
  h.go("z2");
  h.go("bg1");
  EXPECT_EQ(h.shell->count("startClock4"), 1);
  EXPECT_TRUE(h.shown("next_hit"));
  EXPECT_TRUE(h.shown("prev_hit"));
}

// Item 16 lies in three views and on the second hub: taking it in one hides it in all.
TEST(Level4Pickup, ItemSixteenTakenOnceIsGoneEverywhere) {
  Level4 h;
  h.go("z37");
  h.tap("stobj16");
  EXPECT_TRUE(h.flag("temp16"));
  EXPECT_TRUE(h.room->inBar(16));
  for (const char* v : {"z38", "z42"}) {
    h.go(v);
    EXPECT_FALSE(h.shown("stobj16")) << v;
  }
  h.go("z1");
  EXPECT_FALSE(h.shown("hit21"));
}

}  // namespace
}  // namespace level4test

namespace level4test {
namespace {

// The sweep removes each item once, when its condition holds, and closes the bar's gap.
TEST(Level4Sweep, RowsRemoveTheirItemOnceAndTheBarStaysWhole) {
  struct Case {
    int item;
    std::vector<const char*> flags;  // the last one completes the condition
  };
  const Case cases[] = {
      {13, {"b9", "b10"}}, {15, {"b5", "b6"}}, {32, {"a3"}}, {24, {"temp31"}}, {7, {"k1"}}};
  for (const Case& c : cases) {
    Level4 h;
    h.give(30);
    h.give(c.item);
    h.give(23);
    for (std::size_t i = 0; i < c.flags.size(); ++i) {
      h.room->flags().set(c.flags[i], true);
      h.room->moveinventory();
      EXPECT_EQ(h.room->inBar(c.item), i + 1 < c.flags.size()) << c.item;
    }
    EXPECT_TRUE(h.flag("d" + std::to_string(c.item)));
    EXPECT_TRUE(barWhole(*h.room));
    EXPECT_EQ(h.room->heldCount(), 2);
    h.room->moveinventory();
    EXPECT_EQ(h.room->heldCount(), 2) << "removed once";
  }
}

// Eleven items fill three pages: both buttons start disabled, the next button follows the
// first slot of the following page, and the previous button is disabled again on page 0.
TEST(Level4Bar, TheNextButtonIsLeftAsItWasOnPagesThreeAndFour) {
  roomtest::expectNextLeftOnPagesThreeAndFour<Level4>();
}

TEST(Level4Bar, ElevenItemsPageThroughThreePages) {
  Level4 h;
  EXPECT_TRUE(h.shown("next_hit") && h.shown("prev_hit"));
  for (int n : {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13}) h.give(n);
  EXPECT_FALSE(h.shown("next_hit")) << "slot 6 holds an item";
  EXPECT_DOUBLE_EQ(h.obj("next_inv")->alpha, 1);
  h.tap("next_inv");
  EXPECT_EQ(h.room->page(), 1);
  EXPECT_FALSE(h.shown("prev_hit"));
  EXPECT_FALSE(h.shown("next_hit")) << "slot 11 holds an item";
  h.tap("next_inv");
  EXPECT_EQ(h.room->page(), 2);
  EXPECT_TRUE(h.shown("next_hit"));
  EXPECT_DOUBLE_EQ(h.obj("next_inv")->alpha, 0.58);
  EXPECT_TRUE(h.reaches("inventory.obj13"));
  EXPECT_FALSE(h.reaches("inventory.obj12"));
  h.tap("prev_inv");
  h.tap("prev_inv");
  EXPECT_EQ(h.room->page(), 0);
  EXPECT_TRUE(h.shown("prev_hit"));
  EXPECT_DOUBLE_EQ(h.obj("prev_inv")->alpha, 0.5);
  EXPECT_TRUE(h.reaches("inventory.obj1"));
  EXPECT_TRUE(barWhole(*h.room));
}

}  // namespace
}  // namespace level4test
