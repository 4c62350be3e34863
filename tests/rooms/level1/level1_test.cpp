// The level 1 room: panorama and navigation, the room start.
#include "harness.h"

namespace level1test {
namespace {

// One harness serves all rows, so each row also checks that buttons shown by the view before it
// are hidden again: "bg3" shows prev_btn, and "zoom1" right after it must not.
TEST(Navigation, EachViewShowsItsOwnButtons) {
  struct Row {
    const char* view;
    bool next, prev, back;
  };
  // The panorama has two ends and does not wrap: "bg1" has no prev_btn and "bg3" no next_btn.
  const Row rows[] = {{"bg1", true, false, false},    {"bg2", true, true, false},
                      {"bg3", false, true, false},    {"zoom1", false, false, true},
                      {"zoom6", false, false, true},  {"pzoom3", false, false, true},
                      {"czoom2", false, false, true}, {"bzoom3", false, false, true}};
  Harness h;
  for (const Row& r : rows) {
    h.go(r.view);
    EXPECT_EQ(h.shown("next_btn"), r.next) << r.view;
    EXPECT_EQ(h.shown("prev_btn"), r.prev) << r.view;
    EXPECT_EQ(h.shown("back_btn"), r.back) << r.view;
  }
}

// The parent must not depend on where the player came from. After the "pzoom3" row the room stands
// in "zoom5"; "pzoom4" is entered from there, yet back_btn must lead to "zoom1".
TEST(Navigation, BackLeadsToEachCloseUpsFixedParent) {
  const std::pair<const char*, const char*> rows[] = {
      {"zoom1", "bg1"},    {"zoom2", "bg1"},    {"zoom3", "bg1"},    {"zoom4", "bg1"},
      {"zoom5", "bg1"},    {"zoom6", "bg2"},    {"zoom7", "bg2"},    {"pzoom1", "zoom3"},
      {"pzoom2", "zoom4"}, {"pzoom3", "zoom5"}, {"pzoom4", "zoom1"}, {"czoom1", "zoom6"},
      {"czoom2", "zoom6"}, {"czoom3", "zoom6"}, {"czoom4", "zoom1"}, {"bzoom1", "bg3"},
      {"bzoom2", "bg3"},   {"bzoom3", "bg3"}};
  Harness h;
  for (const auto& [view, parent] : rows) {
    h.go(view);
    h.tap("back_btn");
    EXPECT_EQ(h.view(), parent) << view;
  }
}

TEST(Navigation, HubHotspotsAndShortcutsOpenTheirViews) {
  Harness h;
  const std::pair<const char*, const char*> bg1[] = {{"hit1", "zoom1"},
                                                     {"hit2", "zoom2"},
                                                     {"hit3", "zoom3"},
                                                     {"hit4", "zoom4"},
                                                     {"hit5", "zoom5"}};
  for (const auto& [hot, view] : bg1) {
    h.go("bg1");
    h.tap(hot);
    EXPECT_EQ(h.view(), view) << hot;
  }
  // The names hit1 and hit2 occur in both hubs with different targets, so the hub is entered anew
  // before each tap.
  for (const auto& [hot, view] : {std::pair{"hit1", "zoom6"}, std::pair{"hit2", "zoom7"}}) {
    h.go("bg2");
    h.tap(hot);
    EXPECT_EQ(h.view(), view) << hot;
  }
  const std::pair<const char*, const char*> fir[] = {
      {"fir1", "pzoom4"}, {"fir2", "zoom2"}, {"fir3", "pzoom1"}, {"fir4", "pzoom2"}};
  for (const auto& [hot, view] : fir) {
    h.go("zoom1");
    h.tap(hot);
    EXPECT_EQ(h.view(), view) << hot;
  }
  // A puzzle's close-up reached by a shortcut still returns to the view of its reward.
  h.go("zoom1");
  h.tap("fir3");
  h.tap("back_btn");
  EXPECT_EQ(h.view(), "zoom3");
}

// Apart from the starting view every move here is a tap, so each step relies on the view the last
// one left, and the order matters.
TEST(Navigation, ThePanoramaLandsOnEachNeighbourAfterCloseUpsToo) {
  Harness h;
  h.tap("next_btn");
  EXPECT_EQ(h.view(), "bg2");
  h.tap("hit1");
  h.tap("back_btn");
  h.tap("next_btn");
  EXPECT_EQ(h.view(), "bg3");
  h.tap("prev_btn");
  EXPECT_EQ(h.view(), "bg2");
  h.tap("hit2");
  h.tap("back_btn");
  h.tap("prev_btn");
  EXPECT_EQ(h.view(), "bg1");
  h.tap("hit3");
  h.tap("back_btn");
  h.tap("next_btn");
  EXPECT_EQ(h.view(), "bg2");
  // A second entry of "bg1" starts nothing again.
  h.tap("prev_btn");
  // The count runs from the harness's construction. Since then "bg1" was entered three more times:
  // twice by prev_btn and once by back_btn from "zoom3".
  EXPECT_EQ(h.shell->count("startClock1"), 1);
}

// The harness sets startMs to 0 and nothing here waits, so a start that came later would fail.
TEST(RoomStart, RunsAtOnceOnTheFirstEntryAndHidesTheOverlays) {
  Harness h;
  EXPECT_TRUE(h.room->gameStarted());
  EXPECT_EQ(h.shell->count("startClock1"), 1);
  for (const char* o : {"hom_panel_mc", "panel_stop_mc", "stop_action_mc", "name_mc"}) {
    EXPECT_FALSE(h.shown(o)) << o;
  }
}

}  // namespace
}  // namespace level1test
