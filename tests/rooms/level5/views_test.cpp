// Views and navigation of level 5: the hub table, the one-off hotspots, the back stack and
// the back button, each through taps that land where a player's would.
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

// Walks level 5 by view changes and taps, and checks which view shows, which hotspots a tap can
// reach and what the bar holds. The table drives one test that taps out and back along each row;
// the later tests cover the back button, hotspots hidden by flags, pick-ups and the flags that
// items set. Table rows run on a fresh Level5 each, so flags, bar and back stack never pass from
// one row to the next.
struct Way {
  const char* from;
  const char* hotspot;
  const char* to;
};

// Every way between views that a hotspot offers, with the view the back button returns to.
const Way kWays[] = {
    {"bg1", "zss1", "zoom3"},      {"bg2", "hit1", "zoom4"},      {"bg2", "hit2", "zoom6"},
    {"bg2", "hit3", "zoom7"},      {"bg2", "hit4", "zoom8"},      {"bg2", "hit5", "zoom13"},
    {"bg2", "hit6", "zoom14"},     {"bg2", "hit7", "zoom15"},     {"bg2", "hit8", "zoom19"},
    {"zoom8", "zss4", "zoom12"},   {"zoom15", "zss9", "zoom16"},  {"zoom15", "zss10", "zoom17"},
    {"zoom15", "zss11", "zoom18"}, {"zoom20", "zss12", "zoom21"},
};

TEST(Level5Views, EveryHotspotLeadsToItsViewAndBackReturns) {
  for (const Way& w : kWays) {
    SCOPED_TRACE(w.hotspot);
    Level5 g;
    g.go(w.from);
    g.tap(w.hotspot);
    EXPECT_EQ(g.view(), w.to);
    EXPECT_TRUE(g.shown("back_btn"));
    g.tap("back_btn");
    EXPECT_EQ(g.view(), w.from);
  }
}

TEST(Level5Views, BackButtonHiddenOnFirstHubAndLastView) {
  Level5 g;
  EXPECT_EQ(g.view(), "bg1");
  EXPECT_FALSE(g.shown("back_btn"));
  g.go("bg2");
  EXPECT_TRUE(g.shown("back_btn"));
  g.go("zoom22");
  EXPECT_FALSE(g.shown("back_btn"));
}

TEST(Level5Views, HotspotsHideOnceTheirFlagIsSet) {
  const std::pair<const char*, const char*> rows[] = {
      {"use4", "zss4"}, {"open11", "zss9"}, {"use7", "zss10"}, {"use9", "zss12"}};
  const std::pair<const char*, const char*> views[] = {
      {"zss4", "zoom8"}, {"zss9", "zoom15"}, {"zss10", "zoom15"}, {"zss12", "zoom20"}};
  // The two tables pair by index: row 0 joins flag "use4" and hotspot "zss4" with its view
  // "zoom8". A new row needs an entry in both, in the same place.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].second);
    Level5 g;
    g.go(views[i].second);
    // Without this the hidden check below could pass on a hotspot that was never there.
    EXPECT_TRUE(g.reaches(rows[i].second));
    g.set({rows[i].first});
    // The flag is set directly, so the view is entered again before the hotspot is checked.
    g.go(views[i].second);
    EXPECT_FALSE(g.shown(rows[i].second));
  }
}

TEST(Level5Views, TheRoomLoadsWithoutProblems) {
  Level5 g;
  EXPECT_EQ(g.room->loadProblems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace level5test

namespace level5test {
namespace {

TEST(Level5Pickups, APickUpGoesIntoTheBarAndStaysGoneOnReturn) {
  const std::pair<const char*, int> rows[] = {{"zoom5", 4}, {"zoom8", 12}, {"zoom10", 11}};
  for (auto [label, n] : rows) {
    SCOPED_TRACE(label);
    Level5 g;
    g.go(label);
    // The item number builds both names: 12 gives the object "thing12" and the flag "th12".
    const std::string spot = "thing" + std::to_string(n);
    g.tap(spot);
    EXPECT_TRUE(g.flag("th" + std::to_string(n)));
    EXPECT_TRUE(g.room->inBar(n));
    EXPECT_TRUE(barWhole(*g.room));
    g.go(label);
    EXPECT_FALSE(g.shown(spot));
  }
}

TEST(Level5Pickups, HooksRunOnceAtTheirOwnItem) {
  Level5 g;
  g.set({"th15"});
  g.give(4);
  EXPECT_TRUE(g.flag("fr7"));
  // "th15" alone is not enough here; "fr15" follows once "th6" is set and item 11 arrives.
  EXPECT_FALSE(g.flag("fr15"));
  g.set({"th6"});
  g.give(11);
  EXPECT_TRUE(g.flag("fr15"));
}

}  // namespace
}  // namespace level5test
