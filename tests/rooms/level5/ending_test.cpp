// Level 5's bar start, its six pages and its ending: the plates, the 1.2 s to "zoom22", the
// exit clip and the hand-off that scores and then saves the level.
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

double alpha(const Level5& g, const char* path) {
  return g.obj(path)->alpha;
}
// One of the engine's fields of the room, by its game name.
bool field(const Level5& g, const char* name) {
  auto v = g.room->readField(name);
  return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

TEST(Level5Paging, ArrowsFollowTheirPagesWithTheirOwnAlphas) {
  Level5 g;
  EXPECT_EQ(alpha(g, "next_inv"), 0.58) << "both arrows start dimmed and covered";
  EXPECT_EQ(alpha(g, "prev_inv"), 0.58);
  EXPECT_TRUE(g.shown("nhit") && g.shown("phit"));
  for (int n = 1; n <= 5; ++n) g.give(n);
  EXPECT_TRUE(g.shown("nhit"));
  g.give(6);
  EXPECT_FALSE(g.shown("nhit"));
  EXPECT_EQ(alpha(g, "next_inv"), 1);
  EXPECT_TRUE(field(g, "inVar1"));
  g.tap("next_inv");  // page 1, slot 11 empty
  EXPECT_EQ(alpha(g, "next_inv"), 0.5);
  EXPECT_EQ(alpha(g, "prev_inv"), 1);
  for (int n : {8, 9, 10, 11, 12}) g.give(n);
  EXPECT_EQ(alpha(g, "next_inv"), 1) << "slot 11 taken while page 1 shows";
  g.tap("next_inv");  // page 2, slot 16 empty
  EXPECT_EQ(alpha(g, "next_inv"), 0.58);
  for (int n : {13, 14, 15, 16, 17}) g.give(n);
  g.tap("next_inv");  // page 3, slot 21 empty: no fifth page of items
  EXPECT_EQ(alpha(g, "next_inv"), 0.58);
  EXPECT_TRUE(g.shown("nhit"));
  EXPECT_FALSE(field(g, "inVar4"));
  g.room->movenext();  // page 4, reached only past the cover: the arrow stays covered
  EXPECT_EQ(g.room->page(), 4);
  EXPECT_TRUE(g.shown("nhit"));
  EXPECT_EQ(alpha(g, "next_inv"), 0.58);
  for (int p = 4; p >= 1; --p) g.tap("prev_inv");
  EXPECT_EQ(g.room->page(), 0);
  EXPECT_EQ(alpha(g, "prev_inv"), 0.5);
  EXPECT_TRUE(g.shown("phit"));
  EXPECT_TRUE(barWhole(*g.room));
}

TEST(Level5Paging, ReenteringTheCellarStartsAgainWithoutResettingTheBar) {
  Level5 g;
  g.give(4);
  g.go("bg1");
  g.wait(20);
  EXPECT_TRUE(g.room->inBar(4));
  EXPECT_EQ(g.shell->count("startClock5"), 1);
}

struct Ending : Level5 {
  Ending() {
    for (int n : {11, 12, 6, 3}) give(n);
    go("zoom20");
    tap("zss12");
    use(11, "plate.hitstobj9");
    wait(300);
    tap("back_btn");
  }
};

TEST(Level5Ending, ThePlateOfZoom21ServesAndZoom20OffersItsTarget) {
  Ending g;
  EXPECT_EQ(g.view(), "zoom20");
  EXPECT_EQ(g.frame("plate"), 3);
  EXPECT_FALSE(g.shown("zss12"));
  EXPECT_TRUE(g.reaches("plate.hitstobj10"));
  g.go("zoom21");
  EXPECT_EQ(g.frame("plate"), 3) << "served at once on a later entry";
}

TEST(Level5Ending, FromItem12ToTheScoreScreenOnTheClock) {
  Ending g;
  g.use(12, "plate.hitstobj10");
  EXPECT_EQ(g.frame("plate"), 4);
  EXPECT_TRUE(g.shown("panel_stop_mc"));
  g.wait(300);
  EXPECT_EQ(g.frame("plate"), 5);
  g.wait(600);
  EXPECT_EQ(g.frame("plate"), 7);
  g.wait(299);
  EXPECT_EQ(g.view(), "zoom20");
  g.wait(1);
  EXPECT_EQ(g.view(), "zoom22");
  EXPECT_FALSE(g.shown("back_btn"));
  EXPECT_TRUE(g.shown("panel_stop_mc"));
  g.wait(560);  // 18 frames at 30 a second
  EXPECT_LT(g.frame("man"), 20);
  g.wait(40);
  EXPECT_EQ(g.frame("man"), 20);
  EXPECT_EQ(g.shell->count("scoreFunc5"), 0) << "the clock runs through the animation";
  for (int ms = 0; ms < 140 && g.shell->count("scoreFunc5") == 0; ++ms) g.wait(1);
  const std::vector<std::string> ended = {"scoreFunc5", "incFunc"};
  ASSERT_GE(g.shell->calls.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(g.shell->calls.end() - 2, g.shell->calls.end()), ended)
      << "the score just computed is saved";
  EXPECT_FALSE(g.shell->options()->visible);
  g.wait(499);
  EXPECT_EQ(g.shell->count("goto:scorepage"), 0);
  g.wait(1);
  EXPECT_EQ(g.shell->count("goto:scorepage"), 1);
  g.go("zoom22");
  g.wait(2000);
  EXPECT_EQ(g.shell->count("scoreFunc5"), 1) << "the level ends once";
}

TEST(Level5Ending, TheEndingRunsOnWhenItsViewIsLeftAndKeepsTheViewsCovered) {
  Ending g;
  g.use(12, "plate.hitstobj10");
  g.tap("storagedevice.stobj3");  // a close-up opened and closed during the ending
  g.wait(500);
  g.tap("panel3_mc.close3_mc");
  EXPECT_TRUE(g.shown("panel_stop_mc"));
  EXPECT_FALSE(g.reaches("back_btn"));
  g.room->goView("bg1");  // however the view is left, the ending carries on
  g.wait(100);
  EXPECT_TRUE(g.shown("panel_stop_mc")) << "a start ends no reason";
  g.wait(600);
  EXPECT_EQ(g.view(), "zoom22");
}

TEST(Level5Faults, TheKeysChainOutlivesAClose_upClosedDuringIt) {
  Level5 g;
  for (int n : {19, 1}) g.give(n);
  g.go("zoom12");
  g.use(19, "key.hitstobj4");
  g.tap("storagedevice.stobj1");
  g.wait(500);
  g.tap("panel1_mc.close1_mc");
  EXPECT_TRUE(g.shown("panel_stop_mc"));
  EXPECT_FALSE(g.reaches("back_btn")) << "the back button stays covered";
  g.wait(400);
  EXPECT_EQ(g.view(), "zoom8");
  EXPECT_TRUE(g.shown("storagedevice.stobj19"));
  EXPECT_FALSE(g.shown("panel_stop_mc"));
}

}  // namespace
}  // namespace level5test

namespace level5test {
namespace {

TEST(Level5Faults, ARoomStartUnderAnOpenClose_upKeepsItsCovers) {
  Level5 g;
  g.give(8);
  g.go("bg2");
  g.tap("storagedevice.stobj8");
  g.room->goView("bg1");  // the start runs again 10 ms after this entry
  g.wait(50);
  EXPECT_TRUE(g.ophide());
  EXPECT_TRUE(g.shown("panel_stop_mc"));
  g.wait(500);
  g.tap("panel8_mc.close8_mc");
  EXPECT_FALSE(g.ophide());
  EXPECT_FALSE(g.shown("panel_stop_mc"));
}

// Every view entered with no flag set and with every flag set: the bar stays whole, the
// blocker is left alone and the served states show at once.
TEST(Level5Restore, EveryViewRestoresFromNoFlagsAndFromAll) {
  const char* views[] = {"bg1",    "bg2",    "zoom3",  "zoom4",  "zoom5",  "zoom6",  "zoom7",
                         "zoom8",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
                         "zoom16", "zoom17", "zoom18", "zoom19", "zoom20", "zoom21"};
  for (bool all : {false, true}) {
    Level5 g;
    g.give(4);
    if (all) {
      for (const std::string& f : g.room->fieldNames()) {
        if (g.room->flags().has(f) && !g.room->flags().isCounter(f)) g.room->flags().set(f, true);
      }
    }
    for (const char* v : views) {
      SCOPED_TRACE(v);
      g.go(v);
      g.wait(20);
      EXPECT_EQ(g.view(), v);
      EXPECT_FALSE(g.shown("panel_stop_mc"));
      EXPECT_TRUE(barWhole(*g.room));
    }
    const std::tuple<const char*, const char*, int, int> served[] = {
        {"zoom7", "opener", 1, 2}, {"zoom7", "puz.s1", 1, 17}, {"zoom21", "plate", 1, 3},
        {"zoom20", "plate", 1, 3}, {"bg2", "opener", 1, 2},    {"zoom3", "puzz", 1, 3}};
    for (auto [v, clip, none, every] : served) {
      SCOPED_TRACE(clip);
      g.go(v);
      EXPECT_EQ(g.frame(clip), all ? every : none);
    }
  }
}

}  // namespace
}  // namespace level5test
