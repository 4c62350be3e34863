// The wheel lock: the step button ready only once item 16 is used, one step every 300 ms
// at most, the three wheels together through 2 .. 21 and round again, the check gated on
// the clue of item 8 (read before or after the wheels are set), and what solving does.
#include "tests/rooms/level5/harness.h"

namespace level5test {
namespace {

struct WheelTest : ::testing::Test {
  Level5 g;
  void SetUp() override {
    g.set({"use3"});
    g.go("zoom7");
    g.wait(1);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      g.tap("puz.butt");
      g.wait(300);
    }
  }
  int wheel(int k) const { return g.frame("puz.s" + std::to_string(k)); }
};

TEST(Level5Wheel, TheStepButtonIsDeadBeforeItem16) {
  Level5 g;
  g.go("zoom7");
  g.wait(1);
  g.tap("puz.butt");
  EXPECT_EQ(g.frame("puz.s1"), 1);
}

TEST_F(WheelTest, WheelsStepTogetherAndWrapPastTheLastPosition) {
  const std::pair<int, int> rows[] = {{1, 2}, {16, 17}, {20, 21}, {21, 2}, {36, 17}};
  int done = 0;
  for (auto [count, frame] : rows) {
    steps(count - done);
    done = count;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(wheel(k), frame) << count << " steps";
  }
}

TEST_F(WheelTest, PressesWithin300MsOfAStepAreIgnored) {
  g.tap("puz.butt");
  g.wait(299);
  g.tap("puz.butt");
  EXPECT_EQ(wheel(1), 2);
  g.wait(1);
  g.tap("puz.butt");
  EXPECT_EQ(wheel(1), 3);
}

TEST_F(WheelTest, TheCheckOpensOnlyAt17WithTheClueRead) {
  g.give(8);
  steps(16);
  g.tap("puz.butt1");
  EXPECT_FALSE(g.flag("open2"));  // clue not read yet
  g.set({"open14"});              // read late, with the wheels already set
  g.tap("puz.butt1");
  EXPECT_TRUE(g.flag("open2"));
  EXPECT_FALSE(g.room->inBar(8));
  EXPECT_EQ(g.frame("opener"), 2);
  EXPECT_EQ(g.shell->count("interAdFun"), 1);
  g.tap("opener.thing19");
  EXPECT_TRUE(g.room->inBar(19));
  g.go("zoom7");
  g.wait(1);
  EXPECT_EQ(wheel(2), 17);
  EXPECT_FALSE(g.shown("opener.thing19"));
  EXPECT_FALSE(g.obj("puz.butt1")->hand);  // a solved lock stays inert
}

TEST_F(WheelTest, TheWrongPositionDoesNothing) {
  g.set({"open14"});
  steps(15);
  g.tap("puz.butt1");
  EXPECT_FALSE(g.flag("open2"));
}

}  // namespace
}  // namespace level5test
