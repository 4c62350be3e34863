// The grid puzzle: nine choices armed 100 ms after creation dress the figure's three parts;
// every press is tested 300 ms later on the figure as the puzzle then shows it (or, once
// the puzzle is gone, as it last showed it); every passing test is a success.
#include <array>

#include "rooms/level5/puzzles/so4.h"
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

struct GridTest : ::testing::Test {
  Level5 g;
  std::shared_ptr<rt::Clip> grid;
  // The puzzle on its own, over the first view.
  void SetUp() override {
    grid = g.rt->createClass("so4");
    grid->name = "grid";
    grid->x = 400;
    grid->y = 100;
    g.room->addChild(grid);
  }
  void press(const char* choice) { g.tap(std::string("grid.") + choice); }
  void dress() {
    for (const char* c : {"d2", "r3", "c3"}) press(c);
  }
  std::array<int, 3> figure() const {
    return {g.frame("grid.man.dd"), g.frame("grid.man.rr"), g.frame("grid.man.cc")};
  }
};

TEST_F(GridTest, ChoicesAreArmed100msAfterCreation) {
  g.wait(99);
  press("d1");
  EXPECT_EQ(g.frame("grid.man.dd"), 1);
  g.wait(1);
  press("d1");
  EXPECT_EQ(g.frame("grid.man.dd"), 2);
}

TEST_F(GridTest, EachChoiceDressesItsOwnPart) {
  g.wait(100);
  const std::pair<const char*, std::array<int, 3>> rows[] = {
      {"d3", {4, 1, 1}}, {"r1", {4, 2, 1}}, {"c2", {4, 2, 3}}, {"d1", {2, 2, 3}},
      {"r3", {2, 4, 3}}, {"c1", {2, 4, 2}}, {"d2", {3, 4, 2}}, {"c3", {3, 4, 4}}};
  for (const auto& [choice, expected] : rows) {
    press(choice);
    EXPECT_EQ(figure(), expected) << choice;
  }
}

TEST_F(GridTest, TheRightFigureSolves300msAfterItsPress) {
  g.wait(100);
  press("c3");  // any order: only the test of the last press sees the whole figure
  g.wait(400);
  press("r3");
  g.wait(400);
  press("d2");
  g.wait(299);
  EXPECT_FALSE(g.flag("open4"));
  g.wait(1);
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_EQ(g.shell->count("interAdFun"), 1);
}

TEST_F(GridTest, OnlyTheFigureShown300msAfterAPressCounts) {
  g.wait(100);
  dress();
  g.wait(150);
  press("c1");  // changed before the test: no test sees the right figure
  g.wait(1000);
  EXPECT_FALSE(g.flag("open4"));
  EXPECT_EQ(g.shell->count("interAdFun"), 0);
  press("c3");
  g.wait(300);
  EXPECT_TRUE(g.flag("open4"));
}

TEST_F(GridTest, TwoPassingTestsGiveTwoSuccesses) {
  g.wait(100);
  dress();
  g.wait(100);
  press("d2");  // the figure stays right
  g.wait(1000);
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_EQ(g.shell->count("interAdFun"), 4);  // one a press that found the right figure
}

// A test still pending when its puzzle is gone reads the figure as the puzzle last showed
// it, and only does the room's part.
TEST_F(GridTest, APendingTestOfAGonePuzzleReadsItsLastFigure) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    Level5 h;
    auto p = h.rt->createClass("so4");
    p->name = "grid";
    h.room->addChild(p);
    h.wait(100);
    for (const char* c : {"d2", "r3", right ? "c3" : "c2"}) h.tap(std::string("grid.") + c);
    p->discard();
    p.reset();
    h.wait(300);
    EXPECT_EQ(h.flag("open4"), right);
    EXPECT_EQ(h.shell->count("interAdFun"), right ? 3 : 0);  // each press's test
  }
}

// The success moves close-up 3's content clip from the grid to item 6, and never back from
// a later stage (item 6 taken, the hotspot clicked) when a second test passes late.
TEST(Level5Grid, ASuccessOpensTheContentClipOnlyFromTheGrid) {
  const std::pair<int, int> rows[] = {{1, 2}, {2, 2}, {4, 4}, {5, 5}};
  for (auto [before, after] : rows) {
    SCOPED_TRACE(before);
    Level5 g;
    rt::Clip* content = g.obj("panel3_mc.puz1") ? g.obj("panel3_mc.puz1")->asClip() : nullptr;
    if (!content) {  // a stand-in until the close-up is drawn: any clip of six frames or more
      auto panel = std::make_shared<rt::Clip>();
      panel->name = "panel3_mc";
      auto puz = g.rt->create("L5Wheel");
      puz->name = "puz1";
      panel->addChild(puz);
      g.room->addChild(panel);
      content = puz.get();
    }
    content->gotoAndStop(before);
    rooms::so4::bv(*g.room, {3, 4, 4});
    EXPECT_TRUE(g.flag("open4"));
    EXPECT_EQ(content->currentFrame(), after);
    EXPECT_EQ(g.shell->count("interAdFun"), 1);
  }
}

TEST(Level5Grid, SolvedInItsCloseUpItOffersItem6) {
  Level5 g;
  g.give(3);
  g.select(3);
  g.wait(600);  // the close-up slid in; its grid armed
  for (const char* c : {"d2", "r3", "c3"}) g.tap(std::string("panel3_mc.puz1.so4.") + c);
  g.wait(300);
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_EQ(g.frame("panel3_mc.puz1"), 2);
  g.tap("panel3_mc.puz1.thing6");
  EXPECT_TRUE(g.room->inBar(6));
}

}  // namespace
}  // namespace level5test
