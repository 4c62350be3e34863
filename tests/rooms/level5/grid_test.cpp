// The grid puzzle: nine choices armed 100 ms after creation dress the figure's three parts;
// every press is tested 300 ms later on the figure as the puzzle then shows it (or, once
// the puzzle is gone, as it last showed it); every passing test is a success.
#include <array>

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

}  // namespace
}  // namespace level5test
